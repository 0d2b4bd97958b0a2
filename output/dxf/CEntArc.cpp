#include "output/dxf/CEntArc.h"

#include "foundation/util/Angles.h"
#include "output/dxf/CDxfWriter.h"

CEntArc::CEntArc(const CDxfSegment& arc) : CEntity(kArc), m_arc(arc) {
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
    if (m_arc.GetSweep() < 0.0)
        std::swap(start, end);
    writer.WriteArc(m_arc.GetCentre(), m_arc.GetRadius(), DegToRad(start), DegToRad(end), GetAttributes());
}

void CEntArc::Move(double dx, double dy) {
    m_arc.Move(dx, dy);
    UpdateBounds();
}

void CEntArc::Scale(double factor) {
    m_arc.Scale(factor);
}
