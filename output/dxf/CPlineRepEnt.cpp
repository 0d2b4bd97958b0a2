/*
 * Serves entities drawn as an outline, whether handed in at construction or built by
 * CreatePolyLine. Moving, mirroring and scaling work on the held outline, and the hit tests and
 * the writer read it; without one there is nothing to change or write and the hit tests answer 0.
 */
#include "output/dxf/CPlineRepEnt.h"

#include "output/dxf/CDxfWriter.h"
#include "output/dxf/DxfHitTests.h"

CPlineRepEnt::CPlineRepEnt() : CEntity(kPolyline) {}

CPlineRepEnt::CPlineRepEnt(std::unique_ptr<CDxfPolyline> polyline)
    : CEntity(kPolyline), m_polyline(std::move(polyline)) {
    RecalcBounds();
}

// A unique_ptr cannot be copied, so the outline is duplicated; a missing one stays missing in the
// copy.
CPlineRepEnt::CPlineRepEnt(const CPlineRepEnt& other)
    : CEntity(other),
      m_polyline(other.m_polyline ? std::make_unique<CDxfPolyline>(*other.m_polyline) : nullptr) {}

CPlineRepEnt::~CPlineRepEnt() = default;

void CPlineRepEnt::UpdateBounds() {
    // An outline that cannot be made again is kept.
    if (std::unique_ptr<CDxfPolyline> rebuilt = CreatePolyLine())
        m_polyline = std::move(rebuilt);
    RecalcBounds();
}

std::unique_ptr<CDxfPolyline> CPlineRepEnt::CreatePolyLine() const {
    return nullptr;
}

const CDxfPolyline* CPlineRepEnt::GetPolyLine() {
    // Only the outline is filled in here; the box stays as it was until the next update.
    if (!m_polyline)
        m_polyline = CreatePolyLine();
    return m_polyline.get();
}

int CPlineRepEnt::HitTest(const CDxfPoint& p) const {
    return m_polyline && IsPointOnPolyline(*m_polyline, p) ? 1 : 0;
}

int CPlineRepEnt::ContainsPoint(const CDxfPoint& p) const {
    // A point on the edge of a closed outline gives 0 here although HitTest gives 1.
    if (m_polyline && m_polyline->IsClosed())
        return IsPointInsidePolyline(*m_polyline, p) ? 1 : 0;
    return HitTest(p);
}

void CPlineRepEnt::Mirror(bool inXAxis) {
    if (m_polyline)
        m_polyline->Mirror(inXAxis);
    // RecalcBounds and not UpdateBounds: rebuilding from the kind's own data would replace the
    // outline just mirrored.
    RecalcBounds();
}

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
