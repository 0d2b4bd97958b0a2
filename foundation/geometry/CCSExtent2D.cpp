/*
 * Builds, merges and measures axis-parallel rectangles held as four plain bounds.
 */
#include "foundation/geometry/CCSExtent2D.h"

#include <algorithm>
#include <cmath>

void CCSExtent2D::Set(double xMin, double yMin, double xMax, double yMax) {
    xmin = xMin;
    xmax = xMax;
    ymin = yMin;
    ymax = yMax;
}

// Sorts the coordinates, so the points may be any two opposite corners in either order.
void CCSExtent2D::SetFromPoints(const CCSPoint2D& p, const CCSPoint2D& q) {
    Set(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
}

// Grows this rectangle in place. A default one would draw in the origin, so start from a filled
// one.
void CCSExtent2D::Union(const CCSExtent2D& other) {
    xmin = std::min(xmin, other.xmin);
    xmax = std::max(xmax, other.xmax);
    ymin = std::min(ymin, other.ymin);
    ymax = std::max(ymax, other.ymax);
}

bool CCSExtent2D::ContainsPoint(const CCSPoint2D& p) const {
    return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax;
}

double CCSExtent2D::GetWidth() const {
    return std::fabs(xmax - xmin);
}

double CCSExtent2D::GetHeight() const {
    return std::fabs(ymax - ymin);
}
