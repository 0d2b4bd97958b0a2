/*
 * Moves, mirrors, compares and stores plain coordinate pairs, and measures the distance between
 * two of them.
 */
#include "foundation/geometry/CCSPoint2D.h"

#include "foundation/geometry/CCSVector3D.h"
#include "foundation/numeric/Archive.h"
#include "foundation/numeric/Tolerance.h"

#include <cmath>

void CCSPoint2D::Set(double px, double py) {
    x = px;
    y = py;
}

void CCSPoint2D::Offset(double dx, double dy) {
    x += dx;
    y += dy;
}

void CCSPoint2D::Move(const CCSVector3D& v) {
    x += v.x;
    y += v.y;
}

void CCSPoint2D::Mirror(bool inXAxis) {
    if (inXAxis)
        y = -y;
    else
        x = -x;
}

bool CCSPoint2D::IsEqual(const CCSPoint2D& p) const {
    // The leading :: is needed, since the member of the same name hides the free function for
    // doubles.
    return ::IsEqual(x, p.x) && ::IsEqual(y, p.y);
}

void CCSPoint2D::Serialize(CArchiveWriter& ar) const {
    ar.WriteDouble(x);
    ar.WriteDouble(y);
}

void CCSPoint2D::Serialize(CArchiveReader& ar) {
    x = ar.ReadDouble();
    y = ar.ReadDouble();
}

bool ArePointsClose(const CCSPoint2D& a, const CCSPoint2D& b) {
    // The test is a square, not a circle: points 0.0007 apart in both x and y are close although
    // their distance is about 0.00099.
    return std::fabs(a.x - b.x) < kPointCloseX && std::fabs(a.y - b.y) < kPointCloseY;
}

// Enough for comparing distances, as it grows with the distance and needs no square root.
double GetPointDistanceSq(const CCSPoint2D& a, const CCSPoint2D& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

double GetPointDistance(const CCSPoint2D& a, const CCSPoint2D& b) {
    return std::sqrt(GetPointDistanceSq(a, b));
}
