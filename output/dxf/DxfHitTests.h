#pragma once

#include "output/dxf/DxfGeometry.h"

// Whether a point lies on or inside the DXF drawing's shapes, answered by the
// plane geometry library so that the drawing and the layouts agree on what
// "on" and "inside" mean.

// On the segment within the geometry's point tolerance.
bool IsPointOnSegment(const CDxfSegment& segment, const CDxfPoint& p);
// On one of the outline's segments; false without segments.
bool IsPointOnPolyline(const CDxfPolyline& polyline, const CDxfPoint& p);
// Strictly inside a closed outline: a point on it is not inside.
bool IsPointInsidePolyline(const CDxfPolyline& polyline, const CDxfPoint& p);
