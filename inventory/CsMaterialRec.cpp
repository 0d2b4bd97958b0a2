#include "inventory/CsMaterialRec.h"

#include "inventory/InventoryArchive.h"
#include "model/ArchiveText.h"

void CsMaterialRec::Store(CArchiveWriter& ar) const {
    WriteArchiveText(ar, name);
    WriteArchiveText(ar, code);
    WriteFloat32(ar, density);
    WriteFloat32(ar, costPerKg);
    WriteFloat32(ar, minOffcutLength);
    WriteFloat32(ar, minOffcutWidth);
}

void CsMaterialRec::Load(CArchiveReader& ar) {
    name = ReadArchiveText(ar);
    code = ReadArchiveText(ar);
    density = ReadFloat32(ar);
    costPerKg = ReadFloat32(ar);
    minOffcutLength = ReadFloat32(ar);
    minOffcutWidth = ReadFloat32(ar);
}
