/*
 * Forwards both touch queries to the plane geometry's intersection routines, which fill the
 * caller's two-point array, and returns how many points were found.
 */
#include "model/nesting/TouchPoints.h"

#include "foundation/geometry/Intersections.h"

int TouchCircles(const CCSPoint2D& c1, double r1, const CCSPoint2D& c2, double r2, CCSPoint2D out[2]) {
    int count = 0;
    IntersectCircles(c1, r1, c2, r2, out, count);
    return count;
}

int TouchLineCircle(const CCSPoint2D& start, const CCSPoint2D& end, const CCSPoint2D& centre, double radius,
                    CCSPoint2D out[2]) {
    return IntersectLineArc(CCSLine2D(start, end), CCSArc2D(centre, radius), out);
}
