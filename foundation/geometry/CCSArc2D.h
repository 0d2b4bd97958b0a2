#pragma once

#include "foundation/geometry/CCSSegment2D.h"

// A circular arc or a full circle. The start angle is in degrees; the sweep is
// signed (positive counter-clockwise) and an absolute sweep of 360 within the
// general tolerance is a full circle. The point at angle a is
// centre + radius (cos a, sin a).
class CCSArc2D : public CCSSegment2D {
public:
    CCSArc2D() : CCSSegment2D(kSegmentArc) {}
    CCSArc2D(const CCSArc2D& other) = default;
    // A full circle: start 0, sweep 360.
    CCSArc2D(const CCSPoint2D& centre, double radius);
    CCSArc2D(const CCSPoint2D& centre, double radius, double startAngle, double sweep);
    // The arc from `start` through `middle` to `end`. Collinear points give the
    // full circle of radius 1 about `start`.
    CCSArc2D(const CCSPoint2D& start, const CCSPoint2D& middle, const CCSPoint2D& end);
    CCSArc2D& operator=(const CCSArc2D& other) = default;

    bool IsClosed() const override { return IsFullCircle(); }
    std::unique_ptr<CCSSegment2D> Clone() const override;
    CCSPoint2D GetBasePoint() const override { return m_centre; }
    CCSPoint2D GetStartPoint() const override { return GetPointAtAngle(m_start); }
    CCSPoint2D GetEndPoint() const override { return GetPointAtAngle(GetEndAngle()); }
    double GetLength() const override;
    double GetCurvature() const override;
    void Move(double dx, double dy) override;
    int Scale(double factor) override;
    bool IsPointOn(const CCSPoint2D& p) const override;
    void Reverse() override;
    CCSVector3D GetTangentAtPoint(const CCSPoint2D& p) const override;
    CCSVector3D GetEndTangent(bool atStart) const override;
    // Moves the start to p and keeps the end angle. The new start angle is kept
    // as computed, not brought into 0..360.
    void SetStartPoint(const CCSPoint2D& p) override;
    // Moves the end to p and keeps the start.
    void SetEndPoint(const CCSPoint2D& p) override;
    // Centre, radius, start angle, sweep.
    void Serialize(CArchiveWriter& ar) const override;
    void Serialize(CArchiveReader& ar) override;
    double GetParameter(const CCSPoint2D& p) const override;
    CCSPoint2D GetClosestPoint(const CCSPoint2D& p) const override;
    CCSPoint2D GetMidPoint() const override;
    std::unique_ptr<CCSSegment2D> CreateSubSegment(double t1, double t2) const override;
    void Trim(double t1, double t2) override;
    CCSPoint2D GetPointAt(double t) const override;
    void GetExtents(CCSExtent2D& out) const override;
    // Set: mirror in the x axis; clear: in the y axis. The sweep changes sign.
    void Mirror(bool inXAxis);

    const CCSPoint2D& GetCentre() const { return m_centre; }
    void SetCentre(const CCSPoint2D& centre) { m_centre = centre; }
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius) { m_radius = radius; }
    double GetStartAngle() const { return m_start; }
    // Whole turns come off and the angle is brought into 0..360.
    void SetStartAngle(double angle);
    double GetSweepAngle() const { return m_sweep; }
    void SetSweepAngle(double sweep) { m_sweep = sweep; }
    double GetEndAngle() const { return m_start + m_sweep; }
    bool IsClockwise() const { return m_sweep < 0.0; }
    bool IsFullCircle() const;
    CCSPoint2D GetPointAtAngle(double angle) const;

    // The extents of the arc as if it were partial: the rectangle of its ends,
    // widened by every axis direction that the arc sweeps through.
    void GetArcExtents(CCSExtent2D& out) const;
    // The area between the arc and its chord, negative for a clockwise arc;
    // pi r^2 for a full circle.
    double GetSegmentArea() const;

private:
    CCSPoint2D m_centre;
    double m_radius = 0.0;
    double m_start = 0.0;
    double m_sweep = 0.0;
};
