/*
 * Turns points about the origin by degrees; the in-place variants turn first and shift afterwards,
 * so the shift itself is not turned.
 */
#include "foundation/geometry/PointRotation.h"

#include "foundation/numeric/Angles.h"

#include <cmath>

CCSPoint2D RotatePoint(const CCSPoint2D& p, double angle) {
    const double a = DegToRad(angle);
    // Turning (1, 0) by 90 gives (0, 1), up to rounding.
    const double c = std::cos(a);
    const double s = std::sin(a);
    return CCSPoint2D(p.x * c - p.y * s, p.x * s + p.y * c);
}

void RotateMovePoint(CCSPoint2D& p, double angle, double dx, double dy) {
    p = RotatePoint(p, angle);
    p.x += dx;
    p.y += dy;
}

void OffsetPointRot90(CCSPoint2D& p, double a, double b, double c, bool turn) {
    if (turn)
        p = RotatePoint(p, 90.0);
    p.x = p.x + a + c;
    p.y = p.y + b;
}
