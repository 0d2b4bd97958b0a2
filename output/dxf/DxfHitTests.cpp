/*
 * Converts DXF shapes into those of the plane geometry library and lets that library decide
 * whether a point is on or inside them. The shapes are built anew for each question, so nothing is
 * kept between calls.
 */
#include "output/dxf/DxfHitTests.h"

#include "foundation/geometry/CCSArc2D.h"
#include "foundation/geometry/CCSLine2D.h"
#include "foundation/geometry/CCSPolyLine2D.h"

namespace {

CCSPoint2D ToPoint(const CDxfPoint& p) {
    return CCSPoint2D(p.x, p.y);
}

std::unique_ptr<CCSSegment2D> ToSegment(const CDxfSegment& s) {
    if (s.IsLine())
        return std::make_unique<CCSLine2D>(ToPoint(s.GetStartPoint()), ToPoint(s.GetEndPoint()));
    return std::make_unique<CCSArc2D>(ToPoint(s.GetCentre()), s.GetRadius(), s.GetStartAngle(), s.GetSweep());
}

CCSPolyLine2D ToPolyLine(const CDxfPolyline& polyline) {
    CCSPolyLine2D outline;
    for (const CDxfSegment& s : polyline.GetSegments())
        outline.AddSegment(ToSegment(s));
    outline.RecalcExtents();
    return outline;
}

} // namespace

bool IsPointOnSegment(const CDxfSegment& segment, const CDxfPoint& p) {
    return ToSegment(segment)->IsPointOn(ToPoint(p));
}

bool IsPointOnPolyline(const CDxfPolyline& polyline, const CDxfPoint& p) {
    for (const CDxfSegment& s : polyline.GetSegments())
        if (IsPointOnSegment(s, p))
            return true;
    return false;
}

bool IsPointInsidePolyline(const CDxfPolyline& polyline, const CDxfPoint& p) {
    // An open outline has no inside, so it is refused before any conversion.
    if (!polyline.IsClosed())
        return false;
    // Only the answer 1 counts as inside; any other result gives false.
    return ToPolyLine(polyline).ContainsPoint(ToPoint(p)) == 1;
}
