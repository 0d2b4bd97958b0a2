/*
 * Keeps a line of text as its position, height and style, and estimates its box from the character
 * count instead of font metrics. The same box answers hit tests, so Mirror and Move rebuild it
 * after changing the position. Scale leaves it as it was until UpdateBounds.
 */
#include "output/dxf/CEntText.h"

#include "foundation/numeric/Tolerance.h"
#include "output/dxf/CDxfWriter.h"

CEntText::CEntText(const QString& text, const CDxfPoint& position, double height, double angle,
                   const QString& style, double widthFactor)
    : CEntity(kText), m_text(text), m_position(position), m_height(height), m_angle(angle), m_style(style),
      m_widthFactor(widthFactor) {
    RecalcBounds();
}

std::unique_ptr<CEntity> CEntText::Clone() const {
    return std::unique_ptr<CEntity>(new CEntText(*this));
}

CDxfExtent CEntText::GetGeometryBox() const {
    // Three characters of height 2.5 at x = 10 give a box from 10 to 17.5; an empty text gives
    // width 0.
    const double width = static_cast<double>(m_text.size()) * m_height;
    return CDxfExtent(m_position.x, m_position.x + width, m_position.y, m_position.y + m_height);
}

void CEntText::WriteDxf(CDxfWriter& writer) const {
    writer.WriteText(m_position, GetAttributes().layer, m_text, m_height, m_angle, m_style, m_widthFactor);
}

int CEntText::HitTest(const CDxfPoint& p) const {
    const CDxfExtent box = GetBox();
    if (box.IsEmpty())
        return 0;
    const bool inside =
        p.x >= box.GetXMin() && p.x <= box.GetXMax() && p.y >= box.GetYMin() && p.y <= box.GetYMax();
    return inside ? 1 : 0;
}

void CEntText::Mirror(bool inXAxis) {
    MirrorPoint(m_position, inXAxis);
    UpdateBounds();
}

void CEntText::Move(double dx, double dy) {
    m_position.x += dx;
    m_position.y += dy;
    UpdateBounds();
}

void CEntText::Scale(double factor) {
    // A factor within tolerance of 1 leaves position and height at their exact values.
    if (IsEqual(factor, 1.0))
        return;
    m_position.x *= factor;
    m_position.y *= factor;
    m_height *= factor;
}
