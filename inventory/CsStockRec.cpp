/*
 * Describes the stored layout of a stock record once, in a template that both storing and loading
 * run through, so the two directions cannot drift apart. Changing the order or adding a field
 * changes the file format and must be matched in kMinStoredBytes.
 */
#include "inventory/CsStockRec.h"

#include "inventory/InventoryArchive.h"

namespace {
// The stored fields in file order; `Rec` is const when storing.
template <class Rec, class Fields>
void StockFields(Rec& r, Fields&& f) {
    f.Field(r.id);
    f.Field(r.type);
    f.Field(r.name);
    for (auto* v : {&r.length, &r.width, &r.thickness, &r.costPerSheet})
        f.Field(*v);
    f.Field(r.quantity);
    f.Field(r.material);
    f.Field(r.location);
    f.Field(r.reorderLevel);
    f.Field(r.reorderQuantity);
    for (auto* v : {&r.leftMargin, &r.rightMargin, &r.topMargin, &r.bottomMargin, &r.density})
        f.Field(*v);
    f.Field(r.date);
    for (auto& v : r.numbers)
        f.Field(v);
    f.Field(r.remarks);
    for (auto& t : r.texts)
        f.Field(t);
}
} // namespace

void CsStockRec::Store(CArchiveWriter& ar) const {
    StockFields(*this, CArchiveFieldWriter(ar));
}

void CsStockRec::Load(CArchiveReader& ar) {
    StockFields(*this, CArchiveFieldReader(ar));
    // The flag is not among the stored fields, so a reused record would otherwise keep its earlier
    // choice.
    selected = false;
}
