#include "output/dxf/CPlineRepEnt.h"

#include "output/dxf/CDxfWriter.h"

CPlineRepEnt::CPlineRepEnt() : CEntity(kPolyline) {}

CPlineRepEnt::CPlineRepEnt(std::unique_ptr<CDxfPolyline> polyline)
    : CEntity(kPolyline), m_polyline(std::move(polyline)) {
    RecalcBounds();
}

CPlineRepEnt::CPlineRepEnt(const CPlineRepEnt& other)
    : CEntity(other),
      m_polyline(other.m_polyline ? std::make_unique<CDxfPolyline>(*other.m_polyline) : nullptr) {}

CPlineRepEnt::~CPlineRepEnt() = default;

CDxfPoint CPlineRepEnt::GetRefPoint() const {
    if (!m_polyline || m_polyline->GetSegments().empty())
        return {};
    return m_polyline->GetSegments().front().GetStartPoint();
}

CDxfExtent CPlineRepEnt::GetGeometryBox() const {
    return m_polyline ? m_polyline->GetExtents() : CDxfExtent();
}

void CPlineRepEnt::WriteDxf(CDxfWriter& writer) const {
    if (m_polyline)
        writer.WritePolyline(*m_polyline, 0.0, 0.0, 0.0, false, GetAttributes());
}

void CPlineRepEnt::Move(double dx, double dy) {
    if (m_polyline)
        m_polyline->Move(dx, dy);
    RecalcBounds();
}

void CPlineRepEnt::Scale(double factor) {
    if (m_polyline)
        m_polyline->Scale(factor);
}
