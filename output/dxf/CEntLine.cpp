/*
 * Draws, tests and transforms a straight line by forwarding to its one held segment; moving and
 * mirroring also refresh the entity's box.
 */
#include "output/dxf/CEntLine.h"

#include "output/dxf/CDxfWriter.h"
#include "output/dxf/DxfHitTests.h"

CEntLine::CEntLine(const CDxfPoint& start, const CDxfPoint& end)
    : CEntity(kLine), m_line(CDxfSegment::Line(start, end)) {
    // The CEntity constructor cannot reach this class's GetGeometryBox, so the box is first taken
    // here.
    RecalcBounds();
}

std::unique_ptr<CEntity> CEntLine::Clone() const {
    return std::unique_ptr<CEntity>(new CEntLine(*this));
}

void CEntLine::WriteDxf(CDxfWriter& writer) const {
    writer.WriteLine(m_line.GetStartPoint(), m_line.GetEndPoint(), GetAttributes());
}

int CEntLine::HitTest(const CDxfPoint& p) const {
    return IsPointOnSegment(m_line, p) ? 1 : 0;
}

void CEntLine::Mirror(bool inXAxis) {
    m_line.Mirror(inXAxis);
    UpdateBounds();
}

void CEntLine::Move(double dx, double dy) {
    m_line.Move(dx, dy);
    UpdateBounds();
}

void CEntLine::Scale(double factor) {
    m_line.Scale(factor);
}
