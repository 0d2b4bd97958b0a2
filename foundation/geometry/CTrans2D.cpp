/*
 * Stores the record and reads it back in the same field order; reading goes through locals, so the
 * members change only after all three values have arrived.
 */
#include "foundation/geometry/CTrans2D.h"

#include "foundation/numeric/Archive.h"

void CTrans2D::Serialize(CArchiveWriter& ar) const {
    ar.WriteInt32(value);
    ar.WriteDouble(first);
    ar.WriteDouble(second);
}

void CTrans2D::Serialize(CArchiveReader& ar) {
    const std::int32_t v = ar.ReadInt32();
    const double a = ar.ReadDouble();
    const double b = ar.ReadDouble();
    // A short record leaves the values as they were.
    if (ar.Failed())
        return;
    value = v;
    first = a;
    second = b;
}
