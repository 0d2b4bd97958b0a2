#pragma once

#include "output/drawing/CDrawContext.h"
#include "output/drawing/CEllipseFillOutline.h"
#include "output/drawing/CEllipseStrokeOutline.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QFontMetricsF;

// The QPainter back end of the drawing context (screen, images, printing).
// Logical coordinates are mapped to the painter's device pixels the way a
// window/viewport mapping does it: device = (logical - window origin) x
// viewport extent / window extent + viewport origin; the isotropic mode keeps
// one scale for both axes (the smaller one) and keeps the signs, so a negative
// y extent makes y point up. Text is drawn in the painter's font at its pixel
// size, so labels stay readable at every zoom. Circles are true ellipses at
// the mapped (fractional) device position and drawn antialiased, so they stay
// round and smooth at every zoom; straight lines are drawn as they are.
//
// A drawing of many parts calls it thousands of times, so on the raster
// engine it sets the painter's pen, brush and antialiasing only when a call
// needs others than the last one left, and it lays out and measures each text
// once while the font stays; a filled circle's fill is drawn as the polygon
// the engine would have flattened it into, where that is certain
// (CEllipseFillOutline), and its outline after it, as the polyline the engine
// would have cut it into (CEllipseStrokeOutline). Every call still draws
// exactly the pixels it always drew; at its end the context leaves the
// painter as a drawing always left it. While it draws, the painter is the
// context's alone.
class CPainterDc : public CDrawContext {
public:
    enum class MapMode { Text, Isotropic };

    explicit CPainterDc(QPainter& painter, ColourValue background = 0xFFFFFF);
    ~CPainterDc() override;
    CPainterDc(const CPainterDc&) = delete;
    CPainterDc& operator=(const CPainterDc&) = delete;

    void SetMapMode(MapMode mode);
    void SetViewportExt(int x, int y);
    void SetViewportOrg(int x, int y);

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
    ColourValue GetBackgroundColour() const override { return m_background; }
    void SetWindowExt(int x, int y) override;
    void SetWindowOrg(int x, int y) override;
    CDcRect LogicalToDevice(const CDcRect& rect) const override;

    QPointF Map(int x, int y) const;

private:
    // The pen a call draws with: the selected one, black for text, or none.
    enum class EPainterPen { Selected, Text, None };
    // Around a call that sets the painter up: saves and restores the painter
    // where its state does not stay.
    class CCallScope {
    public:
        explicit CCallScope(CPainterDc& dc);
        ~CCallScope();
        CCallScope(const CCallScope&) = delete;
        CCallScope& operator=(const CCallScope&) = delete;

    private:
        CPainterDc& m_dc;
    };
    // A text's measures in the painter's font, in pixels, and for texts the
    // raster engine draws alike either way its glyphs laid out once.
    struct CTextMeasure {
        double advance = 0.0;
        double height = 0.0;
        bool shaped = false;
        QStaticText glyphs;
    };

    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    void UpdateScales();
    void ApplyPen();
    QBrush QtBrush(const CDcBrush& brush) const;
    QRectF CircleBox(int cx, int cy, int radius) const;
    void DrawPathWith(bool fill);
    QPainterPath& Path();
    void AddEllipseToPath(const QRectF& box);
    void PutPendingEllipse();
    // The circle in the box, antialiased, filled with the painter's brush and
    // outlined with its pen.
    void DrawEllipse(const QRectF& box);
    bool DrawEllipseAsPolygons(const QRectF& box);
    // What the engine would make of a circle of one size.
    struct CCircleOutlines {
        explicit CCircleOutlines(const QSizeF& size) : fill(size), stroke(size) {}
        CEllipseFillOutline fill;
        CEllipseStrokeOutline stroke;
    };
    const CCircleOutlines& OutlinesOf(const QSizeF& size);
    // The device pixels the engine draws lines in without cutting them.
    const QRectF& LineArea();
    void UsePen(EPainterPen pen);
    void UseBrush(const CDcBrush& brush);
    // On: antialiased; off: the caller's own render hints.
    void UseAntialiasing(bool on);
    const QFont& TextFont();
    const CTextMeasure& MeasureOf(const QString& text);
    bool CanDrawShaped(const QString& text, const QFontMetricsF& metrics) const;
    void DrawShaped(const QStaticText& glyphs, const QPointF& topLeft);

    QPainter& m_painter;
    ColourValue m_background;
    MapMode m_mode = MapMode::Text;
    CDcPoint m_windowExt{1, 1};
    CDcPoint m_windowOrg;
    CDcPoint m_viewportExt{1, 1};
    CDcPoint m_viewportOrg;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    CDcPen m_pen;
    CDcBrush m_brush;
    QPointF m_current;
    bool m_inPath = false;
    bool m_pathHasCurves = false;
    bool m_pathIsEmpty = true;
    std::optional<QRectF> m_pendingEllipse;
    // Made when a figure first needs it: most paths of a drawing are one circle.
    std::optional<QPainterPath> m_path;
    QPointF m_pathStart;

    // The painter as the caller handed it over, and what this context has set on it since.
    const QPainter::RenderHints m_callerHints;
    const QBrush m_callerBrush;
    // On the raster engine the painter's state stays from call to call, and
    // laid-out glyphs come out as drawn text does.
    const bool m_keepsState;
    QPen m_selectedPen;
    // Glyphs take only the colour of the pen: a solid black pen writes text as the text pen does.
    bool m_selectedPenWritesText = false;
    EPainterPen m_painterPen = EPainterPen::Selected;
    bool m_painterAntialiased = false;
    bool m_painterBrushSet = false;
    CDcBrush m_painterBrush;
    const QPen m_noPen{Qt::NoPen};
    const QBrush m_noBrush{Qt::NoBrush};
    CDcBrush m_madeBrushKey{CDcBrush::kNull, 0, 0};
    QBrush m_madeBrush{Qt::NoBrush};
    // Text measures, valid while the painter's font is m_textFont.
    bool m_textFontKnown = false;
    bool m_fontDrawsShaped = false;
    QFont m_textFont;
    double m_textAscent = 0.0;
    QHash<QString, CTextMeasure> m_textMeasures;
    // The last texts measured, held so that their characters stay where they
    // are: a label's texts come round again and again, and are then known by
    // their address without hashing them.
    struct CRecentText {
        QString text;
        const CTextMeasure* measure = nullptr;
    };
    CRecentText m_recentTexts[2];
    int m_nextRecent = 0;
    // The outlines of the circle sizes drawn so far (map nodes stay put).
    std::map<std::pair<double, double>, CCircleOutlines> m_outlines;
    const CCircleOutlines* m_lastOutlines = nullptr;
    std::optional<QRectF> m_lineArea;
    std::vector<QPointF> m_outlinePoints;
};

// The Qt colour of a colour value.
class QColor;
QColor ToQColor(ColourValue colour);
// The Qt brush pattern of a hatch style number.
int HatchToQtPattern(int hatch);
