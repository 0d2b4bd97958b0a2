/*
 * Reads doubles through one finite check, with lengths range-checked on top; a refused value fails
 * the reader and becomes 0.
 */
#include "model/ArchiveNumbers.h"

#include <cmath>

namespace {

double Refused(CArchiveReader& ar) {
    ar.Fail();
    return 0.0;
}

} // namespace

double ReadArchiveLength(CArchiveReader& ar) {
    const double v = ReadArchiveNumber(ar);
    return IsJobLength(v) ? v : Refused(ar);
}

double ReadArchiveNumber(CArchiveReader& ar) {
    const double v = ar.ReadDouble();
    return std::isfinite(v) ? v : Refused(ar);
}
