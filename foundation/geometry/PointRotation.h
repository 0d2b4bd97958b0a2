#pragma once

#include "foundation/geometry/CCSPoint2D.h"

// Turns about the origin, counter-clockwise for positive angles in degrees.
CCSPoint2D RotatePoint(const CCSPoint2D& p, double angle);
// In place: turned, then moved by (dx, dy).
void RotateMovePoint(CCSPoint2D& p, double angle, double dx, double dy);
// In place: turned by 90 degrees first when `turn` is set, then x += a + c and
// y += b (the DXF writer's placement arguments).
void OffsetPointRot90(CCSPoint2D& p, double a, double b, double c, bool turn);
