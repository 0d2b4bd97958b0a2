/*
 * Builds composites from the inside out: a ring starts alone, takes over the parts of the
 * composites put in its hole, and is then ranked by size and fill.
 */
#include "model/nesting/CRmCompositeRing.h"

#include "foundation/numeric/Angles.h"
#include "model/nesting/CRmPpRing.h"

CRmCompositeRing::CRmCompositeRing(const CRmPpRing* part, std::int32_t count_)
    : count(count_), m_outerRadius(part->GetOuterDiameter() * 0.5), m_filledArea(part->GetArea()) {
    m_placed.emplace_back(m_outerRadius, m_outerRadius, part);
}

// Each inner composite is shifted so that its own ring lands on the recorded centre: with the ring
// at (5, 5) and a record at (20, 30), all its parts move by (15, 25).
void CRmCompositeRing::AddInnerParts(const std::vector<std::unique_ptr<CRmPlacedCompRing>>& inner) {
    for (const auto& record : inner) {
        const CRmCompositeRing& other = *record->composite;
        const double dx = record->x - other.m_placed.front().x;
        const double dy = record->y - other.m_placed.front().y;
        for (const CRmPlacedPpRing& part : other.m_placed) {
            m_placed.emplace_back(part.x + dx, part.y + dy, part.part);
            m_filledArea += part.part->GetArea();
        }
    }
}

double CRmCompositeRing::GetFillPercentage() const {
    return m_filledArea / (kPi * m_outerRadius * m_outerRadius) * 100.0;
}

// Exact comparison keeps the order consistent for sorting; a tolerance could make a equal b and b
// equal c but not a equal c.
bool IsPlacedBefore(const CRmCompositeRing& a, const CRmCompositeRing& b) {
    if (a.GetDiameter() != b.GetDiameter())
        return a.GetDiameter() > b.GetDiameter();
    return a.GetFillPercentage() > b.GetFillPercentage();
}
