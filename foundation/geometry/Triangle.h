#pragma once

#include "foundation/geometry/CCSPoint2D.h"

// Heron's formula over the three side lengths; 0 when the product under the
// root is not above 0.
double GetTriangleArea(const CCSPoint2D& p1, const CCSPoint2D& p2, const CCSPoint2D& p3);
// The area is not 0 within the general tolerance.
bool IsTriangleNonDegenerate(const CCSPoint2D& p1, const CCSPoint2D& p2, const CCSPoint2D& p3);
// The centre of the circle through the three points and its radius (distance to
// p1). Always succeeds: callers make sure first that the points are not
// collinear, since the formula divides by the doubled signed area.
bool GetCircumcentre(const CCSPoint2D& p1, const CCSPoint2D& p2, const CCSPoint2D& p3, CCSPoint2D& centre,
                     double& radius);
