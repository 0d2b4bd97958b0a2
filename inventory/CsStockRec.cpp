#include "inventory/CsStockRec.h"

#include "inventory/InventoryArchive.h"
#include "model/ArchiveText.h"

void CsStockRec::Store(CArchiveWriter& ar) const {
    ar.WriteInt32(id);
    ar.WriteWord(type);
    WriteArchiveText(ar, name);
    for (float v : {length, width, thickness, costPerSheet})
        WriteFloat32(ar, v);
    ar.WriteWord(quantity);
    WriteArchiveText(ar, material);
    WriteArchiveText(ar, location);
    ar.WriteWord(reorderLevel);
    ar.WriteWord(reorderQuantity);
    for (float v : {leftMargin, rightMargin, topMargin, bottomMargin, density})
        WriteFloat32(ar, v);
    WriteOleDate(ar, date);
    for (float v : numbers)
        WriteFloat32(ar, v);
    WriteArchiveText(ar, remarks);
    for (const QString& t : texts)
        WriteArchiveText(ar, t);
}

void CsStockRec::Load(CArchiveReader& ar) {
    id = ar.ReadInt32();
    type = ar.ReadWord();
    name = ReadArchiveText(ar);
    for (float* v : {&length, &width, &thickness, &costPerSheet})
        *v = ReadFloat32(ar);
    quantity = ar.ReadWord();
    material = ReadArchiveText(ar);
    location = ReadArchiveText(ar);
    reorderLevel = ar.ReadWord();
    reorderQuantity = ar.ReadWord();
    for (float* v : {&leftMargin, &rightMargin, &topMargin, &bottomMargin, &density})
        *v = ReadFloat32(ar);
    date = ReadOleDate(ar);
    for (float& v : numbers)
        v = ReadFloat32(ar);
    remarks = ReadArchiveText(ar);
    for (QString& t : texts)
        t = ReadArchiveText(ar);
    selected = false;
}
