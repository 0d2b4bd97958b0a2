#pragma once

#include <cstdint>
#include <vector>

class CRmPart;

// A part size with the spacing applied: the effective outer diameter is the
// part's plus the spacing, the effective inner one the part's less the spacing
// (never below 0, so a small hole turns the ring into a disc).
class CRmPpRing {
public:
    CRmPpRing(double outerDiameter, double innerDiameter);

    // Appends a part record of a non-zero quantity and adds that quantity.
    void AddPart(const CRmPart* part);

    double GetOuterDiameter() const { return m_outer; }
    double GetInnerDiameter() const { return m_inner; }
    double GetOuterRadius() const { return m_outer * 0.5; }
    double GetInnerRadius() const { return m_inner * 0.5; }
    double GetArea() const { return m_area; }
    std::int32_t GetTotalCount() const { return m_totalCount; }
    const CRmPart* GetFirstPart() const { return m_parts.front(); }

private:
    double m_outer;
    double m_inner;
    std::int32_t m_totalCount = 0;
    double m_area;
    std::vector<const CRmPart*> m_parts;
};
