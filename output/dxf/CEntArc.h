#pragma once

#include "output/dxf/CEntity.h"

// An arc or a full circle.
class CEntArc : public CEntity {
public:
    explicit CEntArc(const CDxfSegment& arc);

    std::unique_ptr<CEntity> Clone() const override;
    CDxfPoint GetRefPoint() const override { return m_arc.GetCentre(); }
    int HitTest(const CDxfPoint& p) const override;
    // A full circle covers what lies nearer its centre than the radius; an
    // arc encloses nothing.
    int ContainsPoint(const CDxfPoint& p) const override;
    void Mirror(bool inXAxis) override;
    // A full circle goes out as a circle; any other arc counter-clockwise, so
    // a clockwise one has its start and end exchanged.
    void WriteDxf(CDxfWriter& writer) const override;
    void Move(double dx, double dy) override;
    void Scale(double factor) override;

    const CDxfSegment& GetArc() const { return m_arc; }

protected:
    CEntArc(const CEntArc& other) = default;
    CDxfExtent GetGeometryBox() const override { return m_arc.GetExtents(); }

private:
    CDxfSegment m_arc;
};
