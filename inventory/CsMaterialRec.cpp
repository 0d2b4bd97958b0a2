#include "inventory/CsMaterialRec.h"

#include "inventory/InventoryArchive.h"

namespace {
// The stored fields in file order; `Rec` is const when storing.
template <class Rec, class Fields>
void MaterialFields(Rec& r, Fields&& f) {
    f.Field(r.name);
    f.Field(r.code);
    for (auto* v : {&r.density, &r.costPerKg, &r.minOffcutLength, &r.minOffcutWidth})
        f.Field(*v);
}
} // namespace

void CsMaterialRec::Store(CArchiveWriter& ar) const {
    MaterialFields(*this, CArchiveFieldWriter(ar));
}

void CsMaterialRec::Load(CArchiveReader& ar) {
    MaterialFields(*this, CArchiveFieldReader(ar));
}
