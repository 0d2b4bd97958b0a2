#pragma once

#include "output/drawing/CDrawContext.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct CWriteResult;

class QFontMetricsF;

// A drawing context that writes an enhanced metafile (the layout pictures).
//
// Reference device: a 210 x 297 mm page at 10 device units per millimetre
// (254 dpi), the same for every picture whatever printer or screen is there,
// so the files do not depend on the machine. One logical unit is one device
// unit (0.1 mm) with y turned to point up: device = (x - org x, -(y - org y)).
// A layout drawn at drawing scale 1.0 (one model millimetre per logical unit)
// thus comes out at 1:10; the report scales the picture to the page anyway.
//
// A circle is one ellipse record (24 bytes) in its bounding square: inside
// a path it is one closed figure of that path, so the alternate fill mode set
// at the start leaves a ring's hole empty.
//
// Hatched bands are written as lines in the hatch colour, every
// kHatchSpacing device units, not as hatched brushes: some readers fill
// hatched brushes solid, lines look the same everywhere.
//
// Records are collected in memory behind room left for the header, whose
// bounds and frame are those of everything drawn: it is filled in when the
// file is finished, and the bytes are handed over without a copy.
class CEmfWriter : public CDrawContext {
public:
    static constexpr int kUnitsPerMm = 10;
    static constexpr int kDeviceWidthMm = 210;
    static constexpr int kDeviceHeightMm = 297;
    // Distance of hatch lines in device units, the cell of a brush pattern.
    static constexpr int kHatchSpacing = 8;
    // Device coordinates are clamped to this either way, so the frame (in
    // 0.01 mm, ten times the bounds) and every width and height of the
    // picture stay in 32 bits whatever a job's lengths are.
    static constexpr int kMaxDeviceCoordinate = 100'000'000;

    // `description` is the picture's name ("Layout-1").
    explicit CEmfWriter(const QString& description);
    ~CEmfWriter() override;

    // The font of later text: `height` logical units from the top of the
    // tallest letters to the bottom of the lowest.
    void SetFont(const QString& faceName, int height);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Circle(int cx, int cy, int radius) override;
    void BeginPath() override;
    void EndPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    CDcPen SelectPen(const CDcPen& pen) override;
    CDcBrush SelectBrush(const CDcBrush& brush) override;
    void FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) override;
    void TextOut(int x, int y, const QString& text) override;
    CDcSize GetTextExtent(const QString& text) override;
    void SetTransparentBackground(bool transparent) override;
    ColourValue GetBackgroundColour() const override { return 0xFFFFFF; }
    // The fixed mapping has no window extent; the origin shifts the drawing.
    void SetWindowExt(int x, int y) override;
    void SetWindowOrg(int x, int y) override;
    CDcRect LogicalToDevice(const CDcRect& rect) const override;

    // The whole metafile: header, records, end-of-file record. Hands the
    // bytes over: call it once, after the last drawing call.
    QByteArray Finish();
    // Finish() written through the checked writer; false (and no new file,
    // `result` saying why) on failure.
    bool SaveTo(const QString& path, CWriteResult* result = nullptr);

private:
    struct Point {
        int x;
        int y;
    };
    class Record;

    // Logical to device, clamped to kMaxDeviceCoordinate.
    Point ToDevice(long long x, long long y) const;
    void Include(Point p);
    void Include(const CDcRect& deviceRect);
    void Append(Record& record);
    void Append(Record&& record);
    QString DescriptionText() const;
    static QByteArray DescriptionBytes(const QString& text);
    void FlushPolyline();
    void WriteMoveTo(Point p);
    void WriteHatchLines(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush);
    void WriteBoundedRecord(std::uint32_t type, const CDcRect& bounds);
    std::uint32_t AllocateHandle();
    void FreeHandle(std::uint32_t handle);
    std::uint32_t CreatePen(const CDcPen& pen);
    std::uint32_t CreateBrush(const CDcBrush& brush);
    void SelectHandle(std::uint32_t handle);
    void DeleteHandle(std::uint32_t handle);
    void EnsureFont();
    std::vector<int> CharAdvances(const QString& text) const;
    CDcRect PathBounds() const;

    QString m_description;
    QByteArray m_records;
    std::uint32_t m_recordCount = 0;
    std::vector<bool> m_handlesInUse; // index 0 is reserved for the metafile itself
    std::uint32_t m_maxHandle = 0;

    CDcPen m_pen;
    CDcBrush m_brush;
    std::uint32_t m_penHandle = 0;   // 0: the stock black pen
    std::uint32_t m_brushHandle = 0; // 0: the stock white brush
    std::uint32_t m_fontHandle = 0;  // 0: no font made yet
    QString m_faceName = QStringLiteral("Arial");
    int m_fontHeight = 12;
    bool m_fontDirty = true;
    mutable std::unique_ptr<QFontMetricsF> m_metrics; // of the current font, made on first use

    CDcPoint m_windowOrg;
    Point m_current{0, 0};
    std::vector<Point> m_polyline; // pending line-to points
    bool m_inPath = false;
    CDcRect m_pathBounds;
    bool m_pathHasPoints = false;

    bool m_hasBounds = false;
    CDcRect m_bounds; // device units, edges included
};
