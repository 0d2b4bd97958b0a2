#pragma once

#include "foundation/geometry/CCSPoint2D.h"

#include <cstddef>

// The signed area of the polygon through the vertices in order, positive when
// they run counter-clockwise. Fewer than 3 vertices give false and area 0.
bool GetPolygonArea(const CCSPoint2D* vertices, std::size_t count, double& area);
