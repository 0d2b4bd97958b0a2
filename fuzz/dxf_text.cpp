// Feeds arbitrary profile values to the DXF settings parser and arbitrary
// user texts to the DXF text conversion: a converted text must never carry a
// line break or control character, which would split the DXF group it is in.
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/DxfText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t maxBytes = data[0];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    int first = 0;
    int second = 0;
    ParseIntPair(text, first, second);

    const std::string dxf = ToDxfText(text, maxBytes);
    if (dxf.size() > maxBytes)
        __builtin_trap();
    for (char c : dxf) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            __builtin_trap();
    }
    return 0;
}
