#include "model/nesting/CRmPartPreparation.h"

#include <algorithm>
#include <cmath>

CRmPartPreparation::CRmPartPreparation(const std::vector<CRmPart*>& parts,
                                       const std::vector<CRmStock*>& plates, const CNestParams& params)
    : m_parts(parts), m_plates(plates), m_params(params) {}

CRmPartPreparation::~CRmPartPreparation() = default;

void CRmPartPreparation::Prepare() {
    BuildParts();
    SortParts();
}

// A part with no outer size, a hole as large as the part, or a spacing that
// leaves no outer size would give overlapping or negative geometry (circles
// of no size all stack on one point): it gets no record and stays unnested.
int CRmPartPreparation::BuildParts() {
    m_partSizes.clear();
    const double spacing = m_params.GetSpacing();
    for (const CRmPart* part : m_parts) {
        if (part->quantity <= 0)
            continue;
        if (!(part->outerDiameter > 0.0) || !std::isfinite(part->outerDiameter) ||
            !(part->innerDiameter < part->outerDiameter))
            continue;
        const double outer = part->outerDiameter + spacing;
        if (!(outer > 0.0))
            continue;
        double inner = part->innerDiameter - spacing;
        if (inner < 0.0)
            inner = 0.0;
        auto size = std::make_unique<CRmPpRing>(outer, inner);
        size->AddPart(part);
        m_partSizes.push_back(std::move(size));
    }
    return static_cast<int>(m_partSizes.size());
}

int CRmPartPreparation::SortParts() {
    SortPartSizes();
    BuildComposites();
    SortComposites();
    return static_cast<int>(m_composites.size());
}

// Ascending inner diameter, then ascending outer diameter, both exact; equal
// records keep their input order. Every part that fits a hole is so handled,
// its own hole filled, before the ring around it.
void CRmPartPreparation::SortPartSizes() {
    std::stable_sort(m_partSizes.begin(), m_partSizes.end(),
                     [](const std::unique_ptr<CRmPpRing>& a, const std::unique_ptr<CRmPpRing>& b) {
                         if (a->GetInnerDiameter() != b->GetInnerDiameter())
                             return a->GetInnerDiameter() < b->GetInnerDiameter();
                         return a->GetOuterDiameter() < b->GetOuterDiameter();
                     });
}

// Largest first, the fuller of equal sizes first; equal ones keep the order
// of their creation.
void CRmPartPreparation::SortComposites() {
    std::stable_sort(m_composites.begin(), m_composites.end(),
                     [](const std::unique_ptr<CRmCompositeRing>& a,
                        const std::unique_ptr<CRmCompositeRing>& b) { return IsPlacedBefore(*a, *b); });
}
