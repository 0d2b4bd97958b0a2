/*
 * Measures triangles from their corner points: the area from the side lengths, and the
 * circumscribed circle from determinants of the coordinates.
 */
#include "foundation/geometry/Triangle.h"

#include "foundation/numeric/Tolerance.h"

#include <cmath>

double GetTriangleArea(const CCSPoint2D& p1, const CCSPoint2D& p2, const CCSPoint2D& p3) {
    const double a = GetPointDistance(p1, p2);
    const double b = GetPointDistance(p2, p3);
    const double c = GetPointDistance(p3, p1);
    const double s = (a + b + c) / 2.0;
    // Sides 3, 4 and 5 give s = 6 and 6 * 3 * 2 * 1 = 36, so area 6. For nearly collinear points
    // rounding can push the product below 0, where the root would be NaN.
    const double product = s * (s - a) * (s - b) * (s - c);
    return product > 0.0 ? std::sqrt(product) : 0.0;
}

bool IsTriangleNonDegenerate(const CCSPoint2D& p1, const CCSPoint2D& p2, const CCSPoint2D& p3) {
    return !IsZero(GetTriangleArea(p1, p2, p3));
}

namespace {

double Det3(double a1, double b1, double c1, double a2, double b2, double c2, double a3, double b3,
            double c3) {
    return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

} // namespace

bool GetCircumcentre(const CCSPoint2D& p1, const CCSPoint2D& p2, const CCSPoint2D& p3, CCSPoint2D& centre,
                     double& radius) {
    const double s1 = p1.x * p1.x + p1.y * p1.y;
    const double s2 = p2.x * p2.x + p2.y * p2.y;
    const double s3 = p3.x * p3.x + p3.y * p3.y;
    // For (0,0), (2,0), (0,2) d is 8 and both numerators are 8, so the centre is (1,1).
    const double d = 2.0 * Det3(p1.x, p1.y, 1.0, p2.x, p2.y, 1.0, p3.x, p3.y, 1.0);
    centre.x = Det3(s1, p1.y, 1.0, s2, p2.y, 1.0, s3, p3.y, 1.0) / d;
    centre.y = Det3(p1.x, s1, 1.0, p2.x, s2, 1.0, p3.x, s3, 1.0) / d;
    radius = GetPointDistance(centre, p1);
    return true;
}
