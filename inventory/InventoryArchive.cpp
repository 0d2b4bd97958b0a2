#include "inventory/InventoryArchive.h"

#include <bit>

void WriteFloat32(CArchiveWriter& ar, float v) {
    ar.WriteDword(std::bit_cast<std::uint32_t>(v));
}

float ReadFloat32(CArchiveReader& ar) {
    return std::bit_cast<float>(ar.ReadDword());
}

void WriteOleDate(CArchiveWriter& ar, const COleDate& date) {
    ar.WriteInt32(static_cast<std::int32_t>(date.GetStatus()));
    ar.WriteDouble(date.GetDays());
}

COleDate ReadOleDate(CArchiveReader& ar) {
    // Any status other than valid or null is taken as invalid, as a date
    // of unknown status cannot be trusted.
    const std::int32_t status = ar.ReadInt32();
    const double days = ar.ReadDouble();
    COleDate::EStatus s = COleDate::EStatus::Invalid;
    if (status == 0)
        s = COleDate::EStatus::Valid;
    else if (status == 2)
        s = COleDate::EStatus::Null;
    return COleDate(days, s);
}
