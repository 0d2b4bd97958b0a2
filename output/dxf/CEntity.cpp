/*
 * Gives drawing entities their shared box, attributes and selection state. RecalcBounds asks the
 * derived class for its geometry box and stores it as a corner with width and height; GetBox turns
 * that back into an extent.
 */
#include "output/dxf/CEntity.h"

namespace {

constexpr double kMinBoxSide = 2.0;

// A side below the minimum grows to it about its middle.
void Widen(double& corner, double& side) {
    if (side < kMinBoxSide) {
        corner -= (kMinBoxSide - side) / 2.0;
        side = kMinBoxSide;
    }
}

} // namespace

CEntity::CEntity(int type) : m_type(type) {}

// Written out, since a defaulted copy would carry the selection over.
CEntity::CEntity(const CEntity& other)
    : m_name(other.m_name), m_type(other.m_type), m_boxCorner(other.m_boxCorner),
      m_boxWidth(other.m_boxWidth), m_boxHeight(other.m_boxHeight), m_selected(false),
      m_attributes(other.m_attributes) {}

CEntity::~CEntity() = default;

void CEntity::UpdateBounds() {
    RecalcBounds();
}

void CEntity::RecalcBounds() {
    const CDxfExtent box = GetGeometryBox();
    if (box.IsEmpty()) {
        // Negative sides mark an entity without geometry, which GetBox reports as an empty extent.
        m_boxWidth = -1.0;
        m_boxHeight = -1.0;
        return;
    }
    m_boxCorner = {box.GetXMin(), box.GetYMin()};
    m_boxWidth = box.GetWidth();
    m_boxHeight = box.GetHeight();
    // A level line from (0, 0) to (10, 0) gets height 2 and its corner y moves to -1.
    Widen(m_boxCorner.x, m_boxWidth);
    Widen(m_boxCorner.y, m_boxHeight);
}

int CEntity::HitTest(const CDxfPoint&) const {
    return 0;
}

void CEntity::Mirror(bool) {}

void CEntity::AddUserAttribute(const QString& key, const QString& value) {
    m_attributes.userAttributes.push_back({key, value});
}

CDxfExtent CEntity::GetBox() const {
    if (m_boxWidth < 0.0 || m_boxHeight < 0.0)
        return {};
    return CDxfExtent(m_boxCorner.x, m_boxCorner.x + m_boxWidth, m_boxCorner.y, m_boxCorner.y + m_boxHeight);
}
