/*
 * Adapts one arc segment to the drawing's entity interface: the segment does the geometry, the
 * writer takes the output, and Move and Mirror refresh the box while Scale leaves it to a later
 * UpdateBounds.
 */
#include "output/dxf/CEntArc.h"

#include "foundation/numeric/Angles.h"
#include "output/dxf/CDxfWriter.h"
#include "output/dxf/DxfHitTests.h"

#include <cmath>

CEntArc::CEntArc(const CDxfSegment& arc) : CEntity(kArc), m_arc(arc) {
    // Called here and not in the base constructor because the box comes from the virtual
    // GetGeometryBox, which needs m_arc already built.
    RecalcBounds();
}

std::unique_ptr<CEntity> CEntArc::Clone() const {
    return std::unique_ptr<CEntity>(new CEntArc(*this));
}

void CEntArc::WriteDxf(CDxfWriter& writer) const {
    if (m_arc.IsFullCircle()) {
        writer.WriteCircle(m_arc.GetCentre(), m_arc.GetRadius(), GetAttributes());
        return;
    }
    double start = m_arc.GetStartAngle();
    double end = start + m_arc.GetSweep();
    // A start of 90 with a sweep of -60 gives 90 and 30, exchanged to run from 30 to 90.
    if (m_arc.GetSweep() < 0.0)
        std::swap(start, end);
    writer.WriteArc(m_arc.GetCentre(), m_arc.GetRadius(), DegToRad(start), DegToRad(end), GetAttributes());
}

int CEntArc::HitTest(const CDxfPoint& p) const {
    return IsPointOnSegment(m_arc, p) ? 1 : 0;
}

int CEntArc::ContainsPoint(const CDxfPoint& p) const {
    if (!m_arc.IsFullCircle())
        return 0;
    const CDxfPoint& c = m_arc.GetCentre();
    return std::hypot(p.x - c.x, p.y - c.y) < m_arc.GetRadius() ? 1 : 0;
}

void CEntArc::Mirror(bool inXAxis) {
    m_arc.Mirror(inXAxis);
    UpdateBounds();
}

void CEntArc::Move(double dx, double dy) {
    m_arc.Move(dx, dy);
    UpdateBounds();
}

void CEntArc::Scale(double factor) {
    m_arc.Scale(factor);
}
