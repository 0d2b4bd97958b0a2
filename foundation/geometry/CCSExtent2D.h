#pragma once

#include "foundation/geometry/CCSPoint2D.h"

// An axis-parallel rectangle. Nothing keeps min <= max; the callers fill it so.
class CCSExtent2D {
public:
    CCSExtent2D() = default;

    // The two minima come first.
    void Set(double xMin, double yMin, double xMax, double yMax);
    void SetFromPoints(const CCSPoint2D& p, const CCSPoint2D& q);
    void Union(const CCSExtent2D& other);
    // Edges included, no tolerance.
    bool ContainsPoint(const CCSPoint2D& p) const;
    double GetWidth() const;
    double GetHeight() const;
    CCSPoint2D GetMinPoint() const { return CCSPoint2D(xmin, ymin); }

    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
};
