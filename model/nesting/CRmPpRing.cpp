/*
 * Fixes a ring's area at construction and sums copies as part records are added.
 */
#include "model/nesting/CRmPpRing.h"

#include "foundation/numeric/Angles.h"
#include "model/nesting/CRmPart.h"

CRmPpRing::CRmPpRing(double outerDiameter, double innerDiameter)
    : m_outer(outerDiameter), m_inner(innerDiameter),
      m_area(kPi * 0.25 * (outerDiameter * outerDiameter - innerDiameter * innerDiameter)) {}

void CRmPpRing::AddPart(const CRmPart* part) {
    // Zero-quantity records stay out of the list GetFirstPart reads.
    if (part->quantity == 0)
        return;
    m_parts.push_back(part);
    m_totalCount += part->quantity;
}
