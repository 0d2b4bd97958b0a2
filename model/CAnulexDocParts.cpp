// Combining equal part entries and the job's material choice.
#include "foundation/numeric/Tolerance.h"
#include "model/CAnulexDoc.h"

#include <algorithm>

namespace {

// Kind, name, quantity and remarks are not compared, so callers must check the kind themselves.
// The material must match exactly, while the sizes go through IsEqual.
bool IsSamePart(const CRing& a, const CRing& b) {
    return a.GetMaterial() == b.GetMaterial() && IsEqual(a.GetThickness(), b.GetThickness()) &&
           IsEqual(a.GetOuterDiameter(), b.GetOuterDiameter()) &&
           IsEqual(a.GetInnerDiameter(), b.GetInnerDiameter());
}

// Gives the name and quantity of an entry as a short trace for the remarks: name A with quantity 2
// becomes "A-2".
QString MergeNote(const CRing& ring, std::int32_t quantity) {
    return QStringLiteral("%1-%2").arg(ring.GetName()).arg(quantity);
}

} // namespace

// Compares each pair once and stops at the first match. A list with fewer than two entries has no
// pair and gives false.
bool CAnulexDoc::HasEqualParts(EPartKind kind) const {
    const CRingArray& rings = m_job.GetRings();
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (std::size_t j = i + 1; j < rings.size(); ++j)
            if (rings[i]->GetKind() == kind && rings[j]->GetKind() == kind &&
                IsSamePart(*rings[i], *rings[j]))
                return true;
    return false;
}

// Folds each later equal entry of this kind into the first one, adding its quantity and remarks.
// For A with quantity 2 and remarks "x", then B with quantity 3 and remarks "y", A ends with
// quantity 5 and remarks "x y[B-3] [A-2]".
bool CAnulexDoc::CombineParts(EPartKind kind) {
    // Nothing to merge: the entries keep their order, and the layouts that
    // refer to them by index stay valid.
    if (!HasEqualParts(kind))
        return false;
    // Merging changes the entry indexes that placed parts refer to. This must also come before the
    // loop, because ClearResults visits every entry and the loop leaves null pointers behind in
    // the array.
    ClearResults();
    CRingArray& rings = m_job.GetRings();
    const std::size_t before = rings.size();
    CRingArray retained, setAside;
    std::vector<std::int32_t> startQuantities;
    for (auto& e : rings) {
        if (e->GetKind() != kind) {
            // Entries of the other kinds are moved out untouched, to be put back behind the
            // combined ones.
            setAside.push_back(std::move(e));
            continue;
        }
        const auto match =
            std::find_if(retained.begin(), retained.end(), [&](const auto& f) { return IsSamePart(*f, *e); });
        if (match == retained.end()) {
            // Runs parallel to retained, so that index i gives the quantity an entry had before
            // anything was added to it.
            startQuantities.push_back(e->GetQuantity());
            retained.push_back(std::move(e));
            continue;
        }
        CRing& f = **match;
        f.SetQuantity(f.GetQuantity() + e->GetQuantity());
        f.SetRemarks(f.GetRemarks() + QLatin1Char(' ') + e->GetRemarks() + QLatin1Char('[') +
                     MergeNote(*e, e->GetQuantity()) + QLatin1Char(']'));
    }
    // The entry's own original share is noted last, once all merges into it are done. An unchanged
    // quantity gets no note.
    for (std::size_t i = 0; i < retained.size(); ++i)
        if (retained[i]->GetQuantity() != startQuantities[i])
            retained[i]->SetRemarks(retained[i]->GetRemarks() + QStringLiteral(" [") +
                                    MergeNote(*retained[i], startQuantities[i]) + QLatin1Char(']'));
    for (auto& e : setAside)
        retained.push_back(std::move(e));
    // Replacing the array also destroys the entries that were merged and are still owned by the
    // old one.
    rings = std::move(retained);
    m_modified = true;
    return rings.size() < before;
}

void CAnulexDoc::SetAllStocksMaterial(const QString& material, double thickness) {
    for (const auto& s : m_job.GetStocks()) {
        s->SetMaterial(material);
        s->SetThickness(thickness);
    }
}

void CAnulexDoc::SetAllRingsMaterial(const QString& material, double thickness) {
    for (const auto& r : m_job.GetRings()) {
        r->SetMaterial(material);
        r->SetThickness(thickness);
    }
}

// Returns true when the choice differs or the library changed, but a library change alone neither
// touches the job nor marks it modified.
bool CAnulexDoc::ApplyDefaultMaterialChoice(const QString& material, double thickness, bool perStock,
                                            bool libraryChanged) {
    const bool differs = material != GetDefaultMaterial() || !IsEqual(thickness, GetDefaultThickness()) ||
                         perStock != IsMaterialPerStock();
    if (differs) {
        SetDefaultMaterial(material);
        SetDefaultThickness(thickness);
        SetMaterialPerStock(perStock);
        // With one material for the whole job, every part and plate takes it over. With material
        // per plate, they keep their own values.
        if (!perStock) {
            SetAllRingsMaterial(material, thickness);
            SetAllStocksMaterial(material, thickness);
        }
        m_modified = true;
    }
    return differs || libraryChanged;
}

// Lists each part group once, in entry order, with material and thickness taken from its first
// entry. The lists that are passed run parallel to each other; a null pointer means that list is
// not wanted.
void CAnulexDoc::CollectMaterialThicknesses(QStringList* keys, QStringList* materials,
                                            std::vector<double>* thicknesses) const {
    // Kept apart from the keys output because the caller may pass null for that.
    QStringList seen;
    if (keys)
        keys->clear();
    if (materials)
        materials->clear();
    if (thicknesses)
        thicknesses->clear();
    for (const auto& r : m_job.GetRings()) {
        const QString key = r->GetGroupKey();
        if (seen.contains(key))
            continue;
        seen.append(key);
        if (keys)
            keys->append(key);
        if (materials)
            materials->append(r->GetMaterial());
        if (thicknesses)
            thicknesses->push_back(r->GetThickness());
    }
}
