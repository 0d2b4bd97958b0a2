/*
 * Fills a drawing in memory with the items the settings switch on, then writes it as one DXF file.
 * An item's name is both its switch and its layer, so without a layer record of that name the
 * writer puts its entities on layer "0". SetAutoTextHeight has to run before AddText, which fixes
 * each text's height as it is added, and Write comes last.
 */
#include "output/dxf/CDxfExport.h"

#include "foundation/numeric/Tolerance.h"
#include "output/dxf/CDxfWriter.h"

#include <cmath>

namespace {

constexpr double kInchPerMm = 0.03937007874015748;

} // namespace

// The settings return the height without its sign, so the sign is put back here: positive for
// automatic, negative for fixed.
CDxfExport::CDxfExport(const QString& fileName, const CDxfSettings& settings)
    : m_fileName(fileName), m_settings(settings),
      m_textHeight(settings.IsTextHeightAutomatic() ? settings.GetTextHeight() : -settings.GetTextHeight()) {}

void CDxfExport::AddLayers(const std::vector<CLayer>& layers) {
    for (const CLayer& layer : layers)
        m_drawing.AddLayer(layer.name, layer.colour);
}

void CDxfExport::AddSegment(const CDxfSegment& segment, const QString& item) {
    if (!IsOn(item))
        return;
    if (segment.IsLine())
        m_drawing.AddLine(segment.GetStartPoint(), segment.GetEndPoint(), item);
    else
        m_drawing.AddArc(segment, item);
}

void CDxfExport::AddText(const CDxfPoint& position, const QString& text, const QString& item, double angle) {
    if (!IsOn(item))
        return;
    m_drawing.AddText(text, position, angle, GetTextHeight(), item, QStringLiteral("STANDARD"), 1.0);
}

void CDxfExport::AddStockOutline(const CDxfExtent& rect) {
    const QString item = QStringLiteral("Stock");
    if (IsOn(item))
        m_drawing.AddOutline(rect, item);
}

void CDxfExport::SetAutoTextHeight(double /*plateLength*/, double plateWidth) {
    if (m_textHeight <= 0.0)
        return;
    // A width of 1500 gives 25; a width of 30 would give 0.5 and is raised to 1.
    const double h = plateWidth * 50.0 / 3000.0;
    m_textHeight = IsLessOrEqual(h, 1.0) ? 1.0 : h;
}

bool CDxfExport::Write(bool inchUnit, QString* error) {
    if (inchUnit) {
        // The held drawing itself is scaled, 254 becoming 10, so nothing in millimetres can be
        // added afterwards.
        m_drawing.ScaleEntities(kInchPerMm);
        // The header extents come from the boxes: they follow the scaling.
        m_drawing.UpdateBounds();
    }
    CDxfWriter writer;
    writer.SetTimestamp(m_timestamp);
    const bool written = writer.CreateDrawing() && WriteDxfDrawing(m_drawing, m_fileName, writer);
    if (!written && error)
        *error = writer.GetError();
    return written;
}
