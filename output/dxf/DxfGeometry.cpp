/*
 * Computes end points, extents and transforms for lines, arcs and outlines made of them. A segment
 * stores an arc as centre, start angle and signed sweep, and derives its end points on demand, so
 * a transform changes only those few values. Outlines pass each operation on to their segments in
 * order, and their extents are the union of the segments' extents.
 */
#include "output/dxf/DxfGeometry.h"

#include "foundation/numeric/Angles.h"
#include "foundation/numeric/Tolerance.h"

#include <algorithm>
#include <cmath>

namespace {

// Applied to each axis separately, so two points that count as one can lie just under 0.001 apart
// along a diagonal.
constexpr double kPointClose = 0.000707;

CDxfPoint PointAt(const CDxfPoint& centre, double radius, double angle) {
    const double a = DegToRad(angle);
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// Whether the arc from `start` over `sweep` passes the direction `angle`.
bool ArcPassesAngle(double start, double sweep, double angle) {
    // A clockwise arc is measured from its far end, so both directions become one
    // counter-clockwise span. Start 30 with sweep -60 spans from -30: direction 0 lies 30 into it
    // and is passed, 270 lies 300 into it and is not.
    const double from = sweep >= 0.0 ? start : start + sweep;
    double offset = std::fmod(angle - from, 360.0);
    // fmod keeps the sign of its first argument, so a negative offset needs a full turn added
    // before the comparison.
    if (offset < 0.0)
        offset += 360.0;
    return offset <= std::fabs(sweep);
}

} // namespace

CDxfExtent::CDxfExtent(double xmin, double xmax, double ymin, double ymax)
    : m_empty(false), m_xmin(xmin), m_xmax(xmax), m_ymin(ymin), m_ymax(ymax) {}

void CDxfExtent::AddPoint(const CDxfPoint& p) {
    AddExtent(CDxfExtent(p.x, p.x, p.y, p.y));
}

void CDxfExtent::AddExtent(const CDxfExtent& other) {
    // An empty extent holds zeros, which would otherwise pull the origin into the box.
    if (other.m_empty)
        return;
    if (m_empty) {
        *this = other;
        return;
    }
    m_xmin = std::min(m_xmin, other.m_xmin);
    m_xmax = std::max(m_xmax, other.m_xmax);
    m_ymin = std::min(m_ymin, other.m_ymin);
    m_ymax = std::max(m_ymax, other.m_ymax);
}

CDxfSegment CDxfSegment::Line(const CDxfPoint& start, const CDxfPoint& end) {
    CDxfSegment s;
    s.m_kind = Kind::Line;
    s.m_a = start;
    s.m_b = end;
    return s;
}

CDxfSegment CDxfSegment::Arc(const CDxfPoint& centre, double radius, double startAngle, double sweep) {
    CDxfSegment s;
    s.m_kind = Kind::Arc;
    s.m_a = centre;
    s.m_radius = radius;
    // Only the start is normalised. The sweep keeps its sign and size, since it carries the
    // direction and marks a full circle, so start plus sweep may pass 360.
    s.m_startAngle = NormalizeAngle(startAngle);
    s.m_sweep = sweep;
    return s;
}

CDxfSegment CDxfSegment::Circle(const CDxfPoint& centre, double radius) {
    return Arc(centre, radius, 0.0, 360.0);
}

bool CDxfSegment::IsFullCircle() const {
    return m_kind == Kind::Arc && IsEqual(std::fabs(m_sweep), 360.0);
}

CDxfPoint CDxfSegment::GetStartPoint() const {
    return IsLine() ? m_a : PointAt(m_a, m_radius, m_startAngle);
}

CDxfPoint CDxfSegment::GetEndPoint() const {
    return IsLine() ? m_b : PointAt(m_a, m_radius, m_startAngle + m_sweep);
}

CDxfExtent CDxfSegment::GetExtents() const {
    CDxfExtent box;
    if (IsFullCircle()) {
        return CDxfExtent(m_a.x - m_radius, m_a.x + m_radius, m_a.y - m_radius, m_a.y + m_radius);
    }
    // With centre (0, 0), radius 10, start 45 and sweep 90 the ends reach only y = 7.07; the
    // crossing at 90 degrees raises the top to 10.
    box.AddPoint(GetStartPoint());
    box.AddPoint(GetEndPoint());
    if (!IsLine()) {
        // The arc reaches past its ends where it crosses an axis direction.
        for (double angle : {0.0, 90.0, 180.0, 270.0})
            if (ArcPassesAngle(m_startAngle, m_sweep, angle))
                box.AddPoint(PointAt(m_a, m_radius, angle));
    }
    return box;
}

// Both points are moved whatever the kind; an arc never reads m_b, so this does it no harm.
void CDxfSegment::Move(double dx, double dy) {
    m_a.x += dx;
    m_a.y += dy;
    m_b.x += dx;
    m_b.y += dy;
}

void CDxfSegment::Scale(double factor) {
    m_a.x *= factor;
    m_a.y *= factor;
    m_b.x *= factor;
    m_b.y *= factor;
    m_radius *= factor;
}

void CDxfSegment::Mirror(bool inXAxis) {
    MirrorPoint(m_a, inXAxis);
    MirrorPoint(m_b, inXAxis);
    if (IsLine() || IsFullCircle())
        return;
    // The start point mirrored is the new start; its angle is the old one
    // reflected in the axis.
    m_startAngle = NormalizeAngle(inXAxis ? -m_startAngle : 180.0 - m_startAngle);
    // Start 30 and sweep 60 mirrored in the y axis become start 150 and sweep -60, ending at 90,
    // the mirror image of the old end.
    m_sweep = -m_sweep;
}

CDxfPolyline CDxfPolyline::Rectangle(const CDxfExtent& r) {
    const CDxfPoint p0{r.GetXMin(), r.GetYMin()};
    const CDxfPoint p1{r.GetXMax(), r.GetYMin()};
    const CDxfPoint p2{r.GetXMax(), r.GetYMax()};
    const CDxfPoint p3{r.GetXMin(), r.GetYMax()};
    CDxfPolyline outline;
    outline.Append(CDxfSegment::Line(p0, p1));
    outline.Append(CDxfSegment::Line(p1, p2));
    outline.Append(CDxfSegment::Line(p2, p3));
    outline.Append(CDxfSegment::Line(p3, p0));
    return outline;
}

bool CDxfPolyline::IsClosed() const {
    if (m_segments.empty())
        return false;
    // Only the outer ends are compared, not the joints between segments. A single full circle
    // counts as closed because its end falls back on its start.
    return ArePointsClose(m_segments.back().GetEndPoint(), m_segments.front().GetStartPoint());
}

CDxfExtent CDxfPolyline::GetExtents() const {
    CDxfExtent box;
    for (const CDxfSegment& s : m_segments)
        box.AddExtent(s.GetExtents());
    return box;
}

void CDxfPolyline::Move(double dx, double dy) {
    for (CDxfSegment& s : m_segments)
        s.Move(dx, dy);
}

void CDxfPolyline::Scale(double factor) {
    for (CDxfSegment& s : m_segments)
        s.Scale(factor);
}

// Segment order stays, and each mirrored end still meets the next mirrored start, but the outline
// now runs the other way round.
void CDxfPolyline::Mirror(bool inXAxis) {
    for (CDxfSegment& s : m_segments)
        s.Mirror(inXAxis);
}

void MirrorPoint(CDxfPoint& p, bool inXAxis) {
    if (inXAxis)
        p.y = -p.y;
    else
        p.x = -p.x;
}

bool ArePointsClose(const CDxfPoint& p, const CDxfPoint& q) {
    return std::fabs(p.x - q.x) < kPointClose && std::fabs(p.y - q.y) < kPointClose;
}
