// Reads arbitrary bytes as a stream of archive texts, counts and numbers.
#include "foundation/numeric/Archive.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CArchiveReader r(data, size);
    while (!r.Failed() && !r.AtEnd()) {
        switch (r.ReadByte() % 5) {
        case 0:
            r.ReadText();
            break;
        case 1:
            r.ReadCount(1);
            break;
        case 2:
            r.ReadDouble();
            break;
        case 3:
            r.ReadDword();
            break;
        default:
            r.ReadWord();
            break;
        }
    }
    return 0;
}
