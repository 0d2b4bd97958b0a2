#pragma once

#include "foundation/geometry/CCSPoint2D.h"

// Positions where a new circle touches what is already there, taken from the
// plane geometry's intersections so that every caller sees the same points in
// the same order.

// Intersections of the circle about c1 with radius r1 and the circle about c2
// with radius r2: first the point on the left of the direction from c1 to c2.
// Coincident circles give none.
int TouchCircles(const CCSPoint2D& c1, double r1, const CCSPoint2D& c2, double r2, CCSPoint2D out[2]);

// Intersections of the line segment from start to end with the full circle
// about centre, in the order of their position along the line; only points on
// both count.
int TouchLineCircle(const CCSPoint2D& start, const CCSPoint2D& end, const CCSPoint2D& centre, double radius,
                    CCSPoint2D out[2]);
