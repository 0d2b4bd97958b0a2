#include "model/nesting/CRmNestJob.h"

#include <algorithm>
#include <cmath>

CRmNestJob::CRmNestJob(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts,
                       const CNestParams& params)
    : m_plates(plates), m_parts(parts), m_params(params) {}

CRmNestJob::~CRmNestJob() = default;

void CRmNestJob::Prepare() {
    BuildParts();
    SortParts();
}

// A part with no outer size, or a hole as large as the part, would give
// overlapping or negative geometry: it gets no record and stays unnested.
int CRmNestJob::BuildParts() {
    m_partSizes.clear();
    const double spacing = m_params.GetSpacing();
    for (const CRmPart* part : m_parts) {
        if (part->quantity <= 0)
            continue;
        if (!(part->outerDiameter > 0.0) || !std::isfinite(part->outerDiameter) ||
            !(part->innerDiameter < part->outerDiameter))
            continue;
        const double outer = part->outerDiameter + spacing;
        double inner = part->innerDiameter - spacing;
        if (inner < 0.0)
            inner = 0.0;
        auto size = std::make_unique<CRmPpRing>(outer, inner);
        size->AddPart(part);
        m_partSizes.push_back(std::move(size));
    }
    return static_cast<int>(m_partSizes.size());
}

int CRmNestJob::SortParts() {
    SortPartSizes();
    return 0;
}

// Ascending inner diameter, then ascending outer diameter, both exact; equal
// records keep their input order.
void CRmNestJob::SortPartSizes() {
    std::stable_sort(m_partSizes.begin(), m_partSizes.end(),
                     [](const std::unique_ptr<CRmPpRing>& a, const std::unique_ptr<CRmPpRing>& b) {
                         if (a->GetInnerDiameter() != b->GetInnerDiameter())
                             return a->GetInnerDiameter() < b->GetInnerDiameter();
                         return a->GetOuterDiameter() < b->GetOuterDiameter();
                     });
}
