/*
 * Holds a line entity as one segment, from which the reference point, the box and the written ends
 * are read.
 */
#pragma once

#include "output/dxf/CEntity.h"

// A straight line.
class CEntLine : public CEntity {
public:
    CEntLine(const CDxfPoint& start, const CDxfPoint& end);

    std::unique_ptr<CEntity> Clone() const override;
    CDxfPoint GetRefPoint() const override { return m_line.GetStartPoint(); }
    int HitTest(const CDxfPoint& p) const override;
    void WriteDxf(CDxfWriter& writer) const override;
    void Mirror(bool inXAxis) override;
    void Move(double dx, double dy) override;
    void Scale(double factor) override;

    const CDxfSegment& GetLine() const { return m_line; }

protected:
    // Protected so that outside code copies through Clone, which yields a whole CEntLine.
    CEntLine(const CEntLine& other) = default;
    CDxfExtent GetGeometryBox() const override { return m_line.GetExtents(); }

private:
    CDxfSegment m_line;
};
