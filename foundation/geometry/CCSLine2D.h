/*
 * Declares the straight kind of segment, which answers the common segment interface from two
 * stored end points. Base point and start point are the same here, and the curvature is zero.
 * Since nothing derived is stored, either end can be replaced on its own without a further update.
 */
#pragma once

#include "foundation/geometry/CCSSegment2D.h"

// A straight segment from its start point to its end point.
class CCSLine2D : public CCSSegment2D {
public:
    CCSLine2D() : CCSSegment2D(kSegmentLine) {}
    CCSLine2D(const CCSPoint2D& start, const CCSPoint2D& end)
        : CCSSegment2D(kSegmentLine), m_start(start), m_end(end) {}

    std::unique_ptr<CCSSegment2D> Clone() const override;
    CCSPoint2D GetBasePoint() const override { return m_start; }
    CCSPoint2D GetStartPoint() const override { return m_start; }
    CCSPoint2D GetEndPoint() const override { return m_end; }
    double GetLength() const override;
    double GetCurvature() const override { return 0.0; }
    void Move(double dx, double dy) override;
    int Scale(double factor) override;
    bool IsPointOn(const CCSPoint2D& p) const override;
    void Reverse() override;
    // The other end stays, so length and direction change, and parameters obtained earlier no
    // longer denote the same points.
    void SetStartPoint(const CCSPoint2D& p) override { m_start = p; }
    void SetEndPoint(const CCSPoint2D& p) override { m_end = p; }
    void Serialize(CArchiveWriter& ar) const override;
    void Serialize(CArchiveReader& ar) override;
    // The projection on the chord over the length; not clamped.
    double GetParameter(const CCSPoint2D& p) const override;
    CCSPoint2D GetClosestPoint(const CCSPoint2D& p) const override;
    CCSPoint2D GetMidPoint() const override;
    std::unique_ptr<CCSSegment2D> CreateSubSegment(double t1, double t2) const override;
    void Trim(double t1, double t2) override;
    CCSPoint2D GetPointAt(double t) const override;
    void GetExtents(CCSExtent2D& out) const override;
    // Not an override: CCSPolyLine2D::Mirror casts to the concrete class to reach it.
    void Mirror(bool inXAxis);

private:
    // Direction from start to end at unit length, computed anew on each call.
    CCSVector3D UnitChord() const;

    CCSPoint2D m_start;
    CCSPoint2D m_end;
};
