#pragma once

#include "output/dxf/CDxfDrawing.h"
#include "output/dxf/CDxfSettings.h"

#include <QDateTime>
#include <QString>
#include <cmath>

// One DXF file being built: the drawing in memory, filled item by item. An
// item that the settings switch off adds nothing; the item's name is also the
// layer its entities go on.
class CDxfExport {
public:
    CDxfExport(const QString& fileName, const CDxfSettings& settings);

    void AddLayers(const std::vector<CLayer>& layers);
    void AddSegment(const CDxfSegment& segment, const QString& item);
    // Angle in degrees; the current text height, style "STANDARD", width 1.
    void AddText(const CDxfPoint& position, const QString& text, const QString& item, double angle);
    // A closed rectangle on "Stock".
    void AddStockOutline(const CDxfExtent& rect);

    // With an automatic text height: width x 50 / 3000 of the plate, at least 1.
    void SetAutoTextHeight(double plateLength, double plateWidth);
    double GetTextHeight() const { return std::fabs(m_textHeight); }

    // Inch jobs are scaled by 1/25.4 about the origin first (text contents
    // stay). False when the file could not be written; `error` says why.
    bool Write(bool inchUnit, QString* error = nullptr);

    void SetTimestamp(const QDateTime& when) { m_timestamp = when; }

private:
    bool IsOn(const QString& item) const { return m_settings.GetItemOutput(item) != 0; }

    QString m_fileName;
    const CDxfSettings& m_settings;
    double m_textHeight;
    CDxfDrawing m_drawing;
    QDateTime m_timestamp;
};
