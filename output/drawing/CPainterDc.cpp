#include "output/drawing/CPainterDc.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Far beyond any device, so that the sums and differences the drawing makes
// of a few such values stay in 32 bits however far off a part lies.
constexpr double kMaxDeviceValue = 1 << 28;

// Below this many points the engine flattens a circle about as fast as the
// polygon's fill and the outline's stroke need their pens and brushes changed.
constexpr std::size_t kMinOutlinePoints = 16;

int RoundClamped(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::lround(std::clamp(v, -kMaxDeviceValue, kMaxDeviceValue)));
}

} // namespace

QColor ToQColor(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Style numbers 2 and 3 are the diagonals "\\\" and "///".
int HatchToQtPattern(int hatch) {
    switch (hatch) {
    case kHatchHorizontal:
        return Qt::HorPattern;
    case kHatchVertical:
        return Qt::VerPattern;
    case kHatchFDiagonal:
        return Qt::FDiagPattern;
    case kHatchBDiagonal:
        return Qt::BDiagPattern;
    case kHatchCross:
        return Qt::CrossPattern;
    case kHatchDiagCross:
        return Qt::DiagCrossPattern;
    // Numbers outside 0 to 5, kHatchNone among them, give no brush and so fill nothing.
    default:
        return Qt::NoBrush;
    }
}

CPainterDc::CPainterDc(QPainter& painter, ColourValue background)
    : m_painter(painter), m_background(background), m_callerHints(painter.renderHints()),
      m_callerBrush(painter.brush()),
      m_keepsState(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
    ApplyPen();
}

// Engines other than the raster engine (printers, pictures) record every
// change of the painter and play it back their own way: there each call sets
// the painter up and puts it back itself, exactly as it always did.
CPainterDc::CCallScope::CCallScope(CPainterDc& dc) : m_dc(dc) {
    if (!m_dc.m_keepsState)
        m_dc.m_painter.save();
}

CPainterDc::CCallScope::~CCallScope() {
    if (!m_dc.m_keepsState)
        m_dc.m_painter.restore();
}

// What a drawing always left: the selected pen, and the caller's brush and hints.
CPainterDc::~CPainterDc() {
    UsePen(EPainterPen::Selected);
    UseAntialiasing(false);
    if (m_painterBrushSet)
        m_painter.setBrush(m_callerBrush);
}

void CPainterDc::UsePen(EPainterPen pen) {
    if (!m_keepsState) {
        if (pen == EPainterPen::Text)
            m_painter.setPen(QColor(Qt::black));
        else if (pen == EPainterPen::None)
            m_painter.setPen(Qt::NoPen);
        return;
    }
    if (m_painterPen == pen)
        return;
    if (pen == EPainterPen::Text && m_painterPen == EPainterPen::Selected && m_selectedPenWritesText)
        return;
    m_painterPen = pen;
    switch (pen) {
    case EPainterPen::Selected:
        m_painter.setPen(m_selectedPen);
        break;
    case EPainterPen::Text:
        m_painter.setPen(QColor(Qt::black));
        break;
    case EPainterPen::None:
        m_painter.setPen(m_noPen);
        break;
    }
}

void CPainterDc::UseBrush(const CDcBrush& brush) {
    if (!m_keepsState) {
        m_painter.setBrush(QtBrush(brush));
        return;
    }
    if (m_painterBrushSet && m_painterBrush == brush)
        return;
    // A filled circle's polygon and outline take turns with the part's brush
    // and none: the brush is made once, not at every turn.
    if (!(m_madeBrushKey == brush)) {
        m_madeBrush = QtBrush(brush);
        m_madeBrushKey = brush;
    }
    m_painter.setBrush(brush.style == CDcBrush::kNull ? m_noBrush : m_madeBrush);
    m_painterBrush = brush;
    m_painterBrushSet = true;
}

void CPainterDc::UseAntialiasing(bool on) {
    if (!m_keepsState) {
        if (on)
            m_painter.setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    if (m_painterAntialiased == on)
        return;
    m_painterAntialiased = on;
    m_painter.setRenderHint(QPainter::Antialiasing, on || m_callerHints.testFlag(QPainter::Antialiasing));
}

void CPainterDc::SetViewportExt(int x, int y) {
    m_viewportExt = {x, y};
    UpdateScales();
}

void CPainterDc::SetViewportOrg(int x, int y) {
    m_viewportOrg = {x, y};
}

void CPainterDc::SetWindowExt(int x, int y) {
    m_windowExt = {x, y};
    UpdateScales();
}

void CPainterDc::SetWindowOrg(int x, int y) {
    m_windowOrg = {x, y};
}

void CPainterDc::SetMapMode(MapMode mode) {
    m_mode = mode;
    UpdateScales();
}

// The isotropic mode takes the smaller of the two scales for both axes and keeps each axis' sign.
void CPainterDc::UpdateScales() {
    m_scaleX = 1.0;
    m_scaleY = 1.0;
    if (m_mode == MapMode::Text || m_windowExt.x == 0 || m_windowExt.y == 0)
        return;
    const double sx = static_cast<double>(m_viewportExt.x) / m_windowExt.x;
    const double sy = static_cast<double>(m_viewportExt.y) / m_windowExt.y;
    m_scaleX = sx;
    m_scaleY = sy;
    if (m_mode == MapMode::Isotropic) {
        const double both = std::min(std::fabs(sx), std::fabs(sy));
        m_scaleX = std::copysign(both, sx);
        m_scaleY = std::copysign(both, sy);
    }
}

QPointF CPainterDc::Map(int x, int y) const {
    return {(static_cast<double>(x) - m_windowOrg.x) * ScaleX() + m_viewportOrg.x,
            (static_cast<double>(y) - m_windowOrg.y) * ScaleY() + m_viewportOrg.y};
}

void CPainterDc::ApplyPen() {
    m_selectedPenWritesText = m_pen.style == CDcPen::kSolid && m_pen.colour == 0;
    if (m_pen.style == CDcPen::kNull) {
        m_selectedPen = QPen(Qt::NoPen);
    } else {
        m_selectedPen = QPen(ToQColor(m_pen.colour));
        // Width 0 is the thinnest line the device draws; wider pens scale with the mapping.
        m_selectedPen.setWidthF(m_pen.width <= 0 ? 0.0 : m_pen.width * std::fabs(ScaleX()));
    }
    m_painter.setPen(m_selectedPen);
    m_painterPen = EPainterPen::Selected;
}

QBrush CPainterDc::QtBrush(const CDcBrush& brush) const {
    switch (brush.style) {
    case CDcBrush::kNull:
        return QBrush(Qt::NoBrush);
    case CDcBrush::kHatched:
        return QBrush(ToQColor(brush.colour), static_cast<Qt::BrushStyle>(HatchToQtPattern(brush.hatch)));
    default:
        return QBrush(ToQColor(brush.colour));
    }
}

void CPainterDc::MoveTo(int x, int y) {
    if (m_inPath)
        PutPendingEllipse();
    m_current = Map(x, y);
    if (m_inPath)
        Path().moveTo(m_current);
}

void CPainterDc::LineTo(int x, int y) {
    const QPointF p = Map(x, y);
    if (m_inPath) {
        PutPendingEllipse();
        Path().lineTo(p);
    } else {
        UsePen(EPainterPen::Selected);
        UseAntialiasing(false);
        m_painter.drawLine(m_current, p);
    }
    m_current = p;
}

QRectF CPainterDc::CircleBox(int cx, int cy, int radius) const {
    const QPointF centre = Map(cx, cy);
    // The absolute scale keeps the box's width and height positive when y points up; radius 50 at
    // scale -0.6 still gives 30.
    const double rx = radius * std::fabs(ScaleX());
    const double ry = radius * std::fabs(ScaleY());
    return {centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry};
}

void CPainterDc::Circle(int cx, int cy, int radius) {
    if (radius <= 0)
        return;
    const QRectF box = CircleBox(cx, cy, radius);
    if (m_inPath) {
        if (m_pathIsEmpty) {
            m_pendingEllipse = box;
        } else {
            PutPendingEllipse();
            AddEllipseToPath(box);
        }
        m_pathIsEmpty = false;
        m_pathHasCurves = true;
        return;
    }
    const CCallScope call(*this);
    UsePen(EPainterPen::Selected);
    UseAntialiasing(true);
    UseBrush(m_brush);
    DrawEllipse(box);
}

void CPainterDc::DrawEllipse(const QRectF& box) {
    if (!DrawEllipseAsPolygons(box))
        m_painter.drawEllipse(box);
}

// The engine cuts a small circle into many short edges to fill it and into
// pieces to stroke it, and that is most of the time a drawing takes. Where
// the outline it would fill is known for certain, it is filled as a polygon,
// without the pen; the circle is then outlined, as the polyline the engine
// would have stroked where that is certain too, else as the engine's own
// ellipse without the brush. The fill comes before the outline either way.
bool CPainterDc::DrawEllipseAsPolygons(const QRectF& box) {
    if (!m_keepsState || !m_painterBrushSet || m_painterBrush.style != CDcBrush::kSolid ||
        !m_painter.testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform& device = m_painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::trunc(device.dx()) ||
        device.dy() != std::trunc(device.dy()))
        return false;
    const QPointF shift(device.dx(), device.dy());
    const CCircleOutlines& outlines = OutlinesOf(box.size());
    if (outlines.fill.PointCount() < kMinOutlinePoints ||
        !outlines.fill.PointsAt(box.topLeft(), shift, m_outlinePoints))
        return false;
    UsePen(EPainterPen::None);
    m_painter.drawPolygon(m_outlinePoints.data(), static_cast<int>(m_outlinePoints.size()), Qt::OddEvenFill);
    if (m_pen.style == CDcPen::kNull)
        return true;
    UsePen(EPainterPen::Selected);
    // A pen of width 0 is the engine's thin pen, the only one that strokes lines as it strokes curves.
    if (m_pen.width <= 0 && outlines.stroke.PointsAt(box.topLeft(), shift, LineArea(), m_outlinePoints)) {
        m_painter.drawPolyline(m_outlinePoints.data(), static_cast<int>(m_outlinePoints.size()));
        return true;
    }
    UseBrush(CDcBrush{CDcBrush::kNull, 0, 0});
    m_painter.drawEllipse(box);
    return true;
}

// Sizes are told apart exactly (QSizeF's own comparison is a fuzzy one).
const CPainterDc::CCircleOutlines& CPainterDc::OutlinesOf(const QSizeF& size) {
    if (m_lastOutlines && m_lastOutlines->fill.Size().width() == size.width() &&
        m_lastOutlines->fill.Size().height() == size.height())
        return *m_lastOutlines;
    auto it = m_outlines.find({size.width(), size.height()});
    if (it == m_outlines.end())
        it = m_outlines.emplace(std::pair{size.width(), size.height()}, size).first;
    m_lastOutlines = &it->second;
    return it->second;
}

// The engine's device rectangle: the device, or the part of it the system
// (the window's repaint) gives this paint.
const QRectF& CPainterDc::LineArea() {
    if (!m_lineArea) {
        QPaintEngine* engine = m_painter.paintEngine();
        const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
        QRect area = device ? QRect(0, 0, device->width(), device->height()) : QRect();
        if (engine && !engine->systemClip().isEmpty())
            area &= engine->systemClip().boundingRect();
        m_lineArea = QRectF(area);
    }
    return *m_lineArea;
}

// The path as it always began: in the alternate rule, at the position where the bracket opened.
QPainterPath& CPainterDc::Path() {
    if (!m_path) {
        m_path.emplace();
        m_path->setFillRule(Qt::OddEvenFill);
        m_path->moveTo(m_pathStart);
    }
    return *m_path;
}

void CPainterDc::AddEllipseToPath(const QRectF& box) {
    QPainterPath& path = Path();
    path.addEllipse(box);
    // The figure is closed; a later line still starts at the current position.
    path.moveTo(m_current);
}

// A path of one circle alone is kept as its box until something else joins it.
void CPainterDc::PutPendingEllipse() {
    m_pathIsEmpty = false;
    if (!m_pendingEllipse)
        return;
    AddEllipseToPath(*m_pendingEllipse);
    m_pendingEllipse.reset();
}

void CPainterDc::BeginPath() {
    m_path.reset();
    m_pathStart = m_current;
    m_pathHasCurves = false;
    m_pathIsEmpty = true;
    m_pendingEllipse.reset();
    m_inPath = true;
}

void CPainterDc::EndPath() {
    // The path itself is kept, for StrokePath or StrokeAndFillPath to draw.
    m_inPath = false;
}

// Paths with circles are antialiased; the plate's straight outlines keep
// their crisp single pixels. A filled path of one circle is the painter's
// ellipse: the same curves from the same points, without the path around them.
void CPainterDc::DrawPathWith(bool fill) {
    const CCallScope call(*this);
    UseAntialiasing(m_pathHasCurves);
    if (fill) {
        UsePen(EPainterPen::Selected);
        UseBrush(m_brush);
        if (m_pendingEllipse && m_keepsState) {
            DrawEllipse(*m_pendingEllipse);
        } else {
            PutPendingEllipse();
            m_painter.drawPath(Path());
        }
    } else {
        PutPendingEllipse();
        m_painter.strokePath(Path(), m_selectedPen);
    }
    m_path.reset();
    m_pathHasCurves = false;
    m_pathIsEmpty = true;
    m_pendingEllipse.reset();
}

void CPainterDc::StrokePath() {
    DrawPathWith(false);
}

void CPainterDc::StrokeAndFillPath() {
    DrawPathWith(true);
}

CDcPen CPainterDc::SelectPen(const CDcPen& pen) {
    const CDcPen old = m_pen;
    m_pen = pen;
    ApplyPen();
    return old;
}

CDcBrush CPainterDc::SelectBrush(const CDcBrush& brush) {
    const CDcBrush old = m_brush;
    m_brush = brush;
    return old;
}

void CPainterDc::FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) {
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(QRectF(Map(outer.left, outer.top), Map(outer.right, outer.bottom)).normalized());
    band.addRect(QRectF(Map(inner.left, inner.top), Map(inner.right, inner.bottom)).normalized());
    const CCallScope call(*this);
    UsePen(EPainterPen::None);
    UseAntialiasing(false);
    UseBrush(brush);
    m_painter.drawPath(band);
}

// The measures a drawing takes are those of the painter's font of the moment.
const QFont& CPainterDc::TextFont() {
    const QFont& font = m_painter.font();
    if (!m_textFontKnown || !(font == m_textFont)) {
        m_textMeasures.clear();
        for (CRecentText& recent : m_recentTexts)
            recent = CRecentText();
        m_textFont = font;
        m_textAscent = QFontMetricsF(font).ascent();
        // The laid-out glyphs are placed by the baseline in 1/64 pixels, and
        // decorations and spacing are drawn their own way by each path.
        const double base = m_textAscent * 64.0;
        m_fontDrawsShaped = base == std::trunc(base) && !font.underline() && !font.overline() &&
                            !font.strikeOut() && font.letterSpacing() == 0.0 && font.wordSpacing() == 0.0 &&
                            font.capitalization() == QFont::MixedCase;
        m_textFontKnown = true;
    }
    return m_textFont;
}

// Left-to-right letters and signs of the font itself, short of any script
// that shapes or orders its letters by their neighbours, come out of a text
// laid out once exactly as out of one laid out at every call, as long as the
// laid-out line hangs from the font's own ascent (a fallback font's glyphs
// may set a taller line).
bool CPainterDc::CanDrawShaped(const QString& text, const QFontMetricsF& metrics) const {
    if (!m_fontDrawsShaped || text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u >= 0x0590 || !metrics.inFont(c))
            return false;
    }
    QTextLayout layout(text, m_textFont);
    layout.setTextOption(QTextOption(Qt::AlignLeft));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    const bool oneLine = line.isValid();
    if (oneLine)
        line.setLeadingIncluded(true);
    const bool secondLine = layout.createLine().isValid();
    layout.endLayout();
    return oneLine && !secondLine && line.ascent() == m_textAscent;
}

const CPainterDc::CTextMeasure& CPainterDc::MeasureOf(const QString& text) {
    const QFont& font = TextFont();
    for (const CRecentText& recent : m_recentTexts)
        if (recent.measure && recent.text.constData() == text.constData() &&
            recent.text.size() == text.size())
            return *recent.measure;
    auto it = m_textMeasures.constFind(text);
    if (it == m_textMeasures.constEnd()) {
        // Inserting may move every measure kept.
        for (CRecentText& recent : m_recentTexts)
            recent = CRecentText();
        const QFontMetricsF metrics(font);
        CTextMeasure measure;
        measure.advance = metrics.horizontalAdvance(text);
        measure.height = metrics.height();
        if (m_keepsState && CanDrawShaped(text, metrics)) {
            measure.shaped = true;
            measure.glyphs.setText(text);
            measure.glyphs.setTextFormat(Qt::PlainText);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            measure.glyphs.setTextOption(option);
            measure.glyphs.prepare(QTransform(), font);
        }
        it = m_textMeasures.insert(text, measure);
    }
    // Only texts that own their characters (counted, not static or raw) are
    // known by address: a copy held here keeps those characters where they
    // are, which it cannot do for characters the text only points at.
    if (!text.isEmpty() && text.data_ptr().isMutable()) {
        CRecentText& recent = m_recentTexts[m_nextRecent];
        recent.text = text;
        recent.measure = &*it;
        m_nextRecent = 1 - m_nextRecent;
    }
    return *it;
}

// The text drawn with its top-left corner at the point puts its first glyph
// at the baseline's point truncated to 1/64 pixel after the device's shift
// (whole pixels); laid-out glyphs hang from their top, so the top goes where
// that baseline comes out exactly.
void CPainterDc::DrawShaped(const QStaticText& glyphs, const QPointF& topLeft) {
    const QTransform& device = m_painter.deviceTransform();
    const double x = static_cast<int>(topLeft.x() * 64.0) / 64.0;
    const int baseline = static_cast<int>((device.dy() + (topLeft.y() + m_textAscent)) * 64.0);
    const int ascent = static_cast<int>(m_textAscent * 64.0);
    m_painter.drawStaticText(QPointF(x, (baseline - ascent) / 64.0 - device.dy()), glyphs);
}

void CPainterDc::TextOut(int x, int y, const QString& text) {
    const QPointF p = Map(x, y);
    const CTextMeasure& measure = MeasureOf(text);
    const CCallScope call(*this);
    UsePen(EPainterPen::Text);
    UseAntialiasing(false);
    // Far outside any device the 1/64 pixel steps no longer fit their numbers.
    constexpr double kNear = 1.0e6;
    const QTransform& device = m_painter.deviceTransform();
    if (measure.shaped && std::fabs(p.x()) < kNear && std::fabs(p.y()) < kNear &&
        device.type() <= QTransform::TxTranslate && device.dx() == std::trunc(device.dx()) &&
        device.dy() == std::trunc(device.dy()) && m_painter.layoutDirection() == Qt::LeftToRight)
        DrawShaped(measure.glyphs, p);
    else
        m_painter.drawText(QPointF(p.x(), p.y() + m_textAscent), text);
}

CDcSize CPainterDc::GetTextExtent(const QString& text) {
    const CTextMeasure& measure = MeasureOf(text);
    return {RoundClamped(measure.advance / std::fabs(ScaleX())),
            RoundClamped(measure.height / std::fabs(ScaleY()))};
}

void CPainterDc::SetTransparentBackground(bool transparent) {
    m_painter.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

CDcRect CPainterDc::LogicalToDevice(const CDcRect& r) const {
    const QPointF a = Map(r.left, r.top);
    const QPointF b = Map(r.right, r.bottom);
    return {RoundClamped(a.x()), RoundClamped(a.y()), RoundClamped(b.x()), RoundClamped(b.y())};
}
