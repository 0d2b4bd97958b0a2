// Reads arbitrary bytes as a material library or a stock inventory file (the
// first byte chooses). Whatever is accepted must store and read back to the
// same bytes; whatever is refused must leave the document as it was.
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <class Doc>
void Check(const std::vector<std::uint8_t>& bytes) {
    Doc doc;
    const auto initial = doc.StoreBytes();
    QString reason;
    if (!doc.LoadBytes(bytes, reason)) {
        if (doc.StoreBytes() != initial || reason.isEmpty())
            std::abort();
        return;
    }
    const auto stored = doc.StoreBytes();
    Doc again;
    if (!again.LoadBytes(stored, reason) || again.StoreBytes() != stored)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1)
        Check<CsStockDb>(bytes);
    else
        Check<CsMateDb>(bytes);
    return 0;
}
