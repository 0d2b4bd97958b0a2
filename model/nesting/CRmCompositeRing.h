#pragma once

#include "model/nesting/CRmPlacedCompRing.h"
#include "model/nesting/CRmPlacedPpRing.h"

#include <cstdint>
#include <memory>
#include <vector>

class CRmPpRing;

// A ring together with everything in its hole, at any depth, placed as one
// circle of the ring's effective outer radius. The first placed part is the
// ring itself at (R, R); the others follow in the order they were added.
class CRmCompositeRing {
public:
    CRmCompositeRing(const CRmPpRing* part, std::int32_t count);

    // Copies every part of each listed composite into this ring's frame.
    void AddInnerParts(const std::vector<std::unique_ptr<CRmPlacedCompRing>>& inner);

    const std::vector<CRmPlacedPpRing>& GetPlacedParts() const { return m_placed; }
    double GetOuterRadius() const { return m_outerRadius; }
    double GetDiameter() const { return 2.0 * m_outerRadius; }
    double GetFilledArea() const { return m_filledArea; }
    // filled area / (pi R^2) x 100
    double GetFillPercentage() const;

    std::int32_t count;
    std::int32_t scratch = -1;

private:
    std::vector<CRmPlacedPpRing> m_placed;
    double m_outerRadius;
    double m_filledArea;
};

// Descending diameter, then descending fill percentage, both exact.
bool IsPlacedBefore(const CRmCompositeRing& a, const CRmCompositeRing& b);
