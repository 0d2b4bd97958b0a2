#pragma once

#include <vector>

// The few plane shapes the DXF drawing is built from: points, extents, line
// and arc segments and outlines of them. Millimetres, angles in degrees,
// counter-clockwise positive. Kept with the DXF output so that it depends on
// nothing but the numeric core.

struct CDxfPoint {
    double x = 0.0;
    double y = 0.0;
};

// An axis-aligned rectangle; empty until the first point or box is added.
class CDxfExtent {
public:
    CDxfExtent() = default;
    CDxfExtent(double xmin, double xmax, double ymin, double ymax);

    bool IsEmpty() const { return m_empty; }
    double GetXMin() const { return m_xmin; }
    double GetXMax() const { return m_xmax; }
    double GetYMin() const { return m_ymin; }
    double GetYMax() const { return m_ymax; }
    double GetWidth() const { return m_xmax - m_xmin; }
    double GetHeight() const { return m_ymax - m_ymin; }

    void AddPoint(const CDxfPoint& p);
    void AddExtent(const CDxfExtent& other);

private:
    bool m_empty = true;
    double m_xmin = 0.0;
    double m_xmax = 0.0;
    double m_ymin = 0.0;
    double m_ymax = 0.0;
};

// A straight line from start to end, or an arc about a centre from a start
// angle over a signed sweep (an absolute sweep of 360 is a full circle).
class CDxfSegment {
public:
    enum class Kind { Line = 1, Arc = 2 };

    static CDxfSegment Line(const CDxfPoint& start, const CDxfPoint& end);
    static CDxfSegment Arc(const CDxfPoint& centre, double radius, double startAngle, double sweep);
    static CDxfSegment Circle(const CDxfPoint& centre, double radius);

    bool IsLine() const { return m_kind == Kind::Line; }
    bool IsFullCircle() const;

    CDxfPoint GetStartPoint() const;
    CDxfPoint GetEndPoint() const;
    const CDxfPoint& GetCentre() const { return m_a; }
    double GetRadius() const { return m_radius; }
    double GetStartAngle() const { return m_startAngle; }
    double GetSweep() const { return m_sweep; }
    CDxfExtent GetExtents() const;

    void Move(double dx, double dy);
    // About the origin: points and the radius times the factor.
    void Scale(double factor);
    // Set: in the x axis (y = -y); clear: in the y axis (x = -x). An arc runs
    // the other way round afterwards; a full circle keeps its start.
    void Mirror(bool inXAxis);

private:
    Kind m_kind = Kind::Line;
    CDxfPoint m_a; // line start, arc centre
    CDxfPoint m_b; // line end
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_sweep = 0.0;
};

// Segments joined end to end.
class CDxfPolyline {
public:
    CDxfPolyline() = default;
    // The rectangle as four lines, counter-clockwise from (xmin, ymin).
    static CDxfPolyline Rectangle(const CDxfExtent& rect);

    void Append(const CDxfSegment& segment) { m_segments.push_back(segment); }
    const std::vector<CDxfSegment>& GetSegments() const { return m_segments; }
    // The last segment ends where the first starts (points closer than
    // 0.000707 on both axes).
    bool IsClosed() const;
    CDxfExtent GetExtents() const;

    void Move(double dx, double dy);
    void Scale(double factor);
    void Mirror(bool inXAxis);

private:
    std::vector<CDxfSegment> m_segments;
};

// Points closer than 0.000707 in x and in y count as one.
bool ArePointsClose(const CDxfPoint& p, const CDxfPoint& q);
// Set: in the x axis (y = -y); clear: in the y axis (x = -x).
void MirrorPoint(CDxfPoint& p, bool inXAxis);
