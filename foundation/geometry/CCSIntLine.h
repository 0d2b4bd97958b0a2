#pragma once

#include "foundation/geometry/CCSPoint2D.h"
#include "foundation/geometry/CCSVector3D.h"

// An unbounded line: a base point and a unit direction.
class CCSIntLine {
public:
    // The direction is normalised here (the zero vector stays zero).
    CCSIntLine(const CCSPoint2D& base, const CCSVector3D& direction) : m_base(base) {
        NormalizeVector(m_direction, direction);
    }

    const CCSPoint2D& GetBasePoint() const { return m_base; }
    const CCSVector3D& GetDirection() const { return m_direction; }

private:
    CCSPoint2D m_base;
    CCSVector3D m_direction;
};
