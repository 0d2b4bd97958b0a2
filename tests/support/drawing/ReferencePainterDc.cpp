/*
 * Carries out device-context calls in logical units on a QPainter. Map and the two scale methods
 * turn window units into device pixels for points, pen widths, radii and text sizes. Between
 * BeginPath and EndPath, lines and circles are gathered in m_path; StrokePath or StrokeAndFillPath
 * then draws and empties it. A selected pen reaches the painter at once, with its width worked out
 * from the mapping of that moment, so set the mapping first. A selected brush is only remembered
 * until a figure is filled.
 */
#include "support/drawing/ReferencePainterDc.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

CReferencePainterDc::CReferencePainterDc(QPainter& painter, ColourValue background)
    : m_painter(painter), m_background(background) {
    ApplyPen();
}

void CReferencePainterDc::SetViewportExt(int x, int y) {
    m_viewportExt = {x, y};
}

void CReferencePainterDc::SetViewportOrg(int x, int y) {
    m_viewportOrg = {x, y};
}

void CReferencePainterDc::SetWindowExt(int x, int y) {
    m_windowExt = {x, y};
}

void CReferencePainterDc::SetWindowOrg(int x, int y) {
    m_windowOrg = {x, y};
}

double CReferencePainterDc::ScaleX() const {
    // A zero extent would mean dividing by zero. Both are checked because the isotropic mode
    // divides by both.
    if (m_mode == MapMode::Text || m_windowExt.x == 0 || m_windowExt.y == 0)
        return 1.0;
    const double sx = static_cast<double>(m_viewportExt.x) / m_windowExt.x;
    if (m_mode == MapMode::Isotropic) {
        const double sy = static_cast<double>(m_viewportExt.y) / m_windowExt.y;
        // The smaller scale serves both axes, and each keeps its own sign. A window of 1000 x 1000
        // on a viewport of 500 x -300 gives 0.5 and -0.3, so ScaleX returns 0.3 and ScaleY -0.3.
        return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
    }
    return sx;
}

double CReferencePainterDc::ScaleY() const {
    if (m_mode == MapMode::Text || m_windowExt.x == 0 || m_windowExt.y == 0)
        return 1.0;
    const double sy = static_cast<double>(m_viewportExt.y) / m_windowExt.y;
    if (m_mode == MapMode::Isotropic) {
        const double sx = static_cast<double>(m_viewportExt.x) / m_windowExt.x;
        return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
    }
    return sy;
}

// With window origin 100, scale 0.5 and viewport origin 20, x = 300 becomes (300 - 100) * 0.5 + 20
// = 120.
QPointF CReferencePainterDc::Map(int x, int y) const {
    return {(x - m_windowOrg.x) * ScaleX() + m_viewportOrg.x,
            (y - m_windowOrg.y) * ScaleY() + m_viewportOrg.y};
}

void CReferencePainterDc::ApplyPen() {
    if (m_pen.style == CDcPen::kNull) {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    // At a scale of -0.3 a pen of 10 units becomes 3 pixels wide. The horizontal scale sets the
    // width for lines in every direction.
    QPen pen(ToQColor(m_pen.colour));
    // Width 0 is the thinnest line the device draws; wider pens scale with the mapping.
    pen.setWidthF(m_pen.width <= 0 ? 0.0 : m_pen.width * std::fabs(ScaleX()));
    m_painter.setPen(pen);
}

void CReferencePainterDc::ApplyBrush(const CDcBrush& brush) {
    switch (brush.style) {
    case CDcBrush::kNull:
        m_painter.setBrush(Qt::NoBrush);
        break;
    case CDcBrush::kHatched:
        m_painter.setBrush(
            QBrush(ToQColor(brush.colour), static_cast<Qt::BrushStyle>(HatchToQtPattern(brush.hatch))));
        break;
    default:
        m_painter.setBrush(QBrush(ToQColor(brush.colour)));
        break;
    }
}

void CReferencePainterDc::MoveTo(int x, int y) {
    // The current position is kept in device pixels, so a later change of the mapping does not
    // move it.
    m_current = Map(x, y);
    if (m_inPath)
        m_path.moveTo(m_current);
}

void CReferencePainterDc::LineTo(int x, int y) {
    const QPointF p = Map(x, y);
    if (m_inPath)
        m_path.lineTo(p);
    else
        m_painter.drawLine(m_current, p);
    m_current = p;
}

// The absolute scales keep both radii positive on a flipped axis. Where the scales differ, the
// circle becomes an ellipse.
QRectF CReferencePainterDc::CircleBox(int cx, int cy, int radius) const {
    const QPointF centre = Map(cx, cy);
    const double rx = radius * std::fabs(ScaleX());
    const double ry = radius * std::fabs(ScaleY());
    return {centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry};
}

void CReferencePainterDc::Circle(int cx, int cy, int radius) {
    if (radius <= 0)
        return;
    const QRectF box = CircleBox(cx, cy, radius);
    if (m_inPath) {
        m_path.addEllipse(box);
        // The figure is closed; a later line still starts at the current position.
        m_path.moveTo(m_current);
        m_pathHasCurves = true;
        return;
    }
    // Saving and restoring keeps the antialiasing and the brush away from later drawing.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    ApplyBrush(m_brush);
    m_painter.drawEllipse(box);
    m_painter.restore();
}

void CReferencePainterDc::BeginPath() {
    // A path not yet drawn is dropped. The new one starts at the current position, so LineTo may
    // follow without a MoveTo.
    m_path = QPainterPath();
    m_path.setFillRule(Qt::OddEvenFill);
    m_path.moveTo(m_current);
    m_pathHasCurves = false;
    m_inPath = true;
}

// The gathered path stays in m_path until one of the stroke methods draws it.
void CReferencePainterDc::EndPath() {
    m_inPath = false;
}

// Paths with circles are antialiased; the plate's straight outlines keep
// their crisp single pixels.
void CReferencePainterDc::DrawPathWith(bool fill) {
    m_painter.save();
    if (m_pathHasCurves)
        m_painter.setRenderHint(QPainter::Antialiasing, true);
    // drawPath fills and outlines, while strokePath draws the outline alone. Under the odd-even
    // rule a circle inside a closed outline stays open as a hole.
    if (fill) {
        ApplyBrush(m_brush);
        m_painter.drawPath(m_path);
    } else {
        m_painter.strokePath(m_path, m_painter.pen());
    }
    m_painter.restore();
    m_path = QPainterPath();
    m_pathHasCurves = false;
}

void CReferencePainterDc::StrokePath() {
    DrawPathWith(false);
}

void CReferencePainterDc::StrokeAndFillPath() {
    DrawPathWith(true);
}

// Returns the old pen so that the caller can select it again afterwards.
CDcPen CReferencePainterDc::SelectPen(const CDcPen& pen) {
    const CDcPen old = m_pen;
    m_pen = pen;
    ApplyPen();
    return old;
}

CDcBrush CReferencePainterDc::SelectBrush(const CDcBrush& brush) {
    const CDcBrush old = m_brush;
    m_brush = brush;
    return old;
}

void CReferencePainterDc::FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) {
    // Points inside both rectangles count twice under the odd-even rule and stay unfilled, which
    // leaves the band between them. normalized() is needed because a flipped axis gives a negative
    // width or height.
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(QRectF(Map(outer.left, outer.top), Map(outer.right, outer.bottom)).normalized());
    band.addRect(QRectF(Map(inner.left, inner.top), Map(inner.right, inner.bottom)).normalized());
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    ApplyBrush(brush);
    m_painter.drawPath(band);
    m_painter.restore();
}

void CReferencePainterDc::TextOut(int x, int y, const QString& text) {
    const QPointF p = Map(x, y);
    const QFontMetricsF metrics(m_painter.font());
    m_painter.save();
    m_painter.setPen(QColor(Qt::black));
    // drawText places the baseline, while y is the top of the text, so the ascent is added.
    m_painter.drawText(QPointF(p.x(), p.y() + metrics.ascent()), text);
    m_painter.restore();
}

CDcSize CReferencePainterDc::GetTextExtent(const QString& text) {
    const QFontMetricsF metrics(m_painter.font());
    // Device sizes are divided by the scale to get logical units: 60 pixels at scale 0.5 are 120
    // units.
    return {static_cast<int>(std::lround(metrics.horizontalAdvance(text) / std::fabs(ScaleX()))),
            static_cast<int>(std::lround(metrics.height() / std::fabs(ScaleY())))};
}

void CReferencePainterDc::SetTransparentBackground(bool transparent) {
    m_painter.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

CDcRect CReferencePainterDc::LogicalToDevice(const CDcRect& r) const {
    // The corners are mapped one by one and not reordered, so on a flipped axis top can come out
    // greater than bottom.
    const QPointF a = Map(r.left, r.top);
    const QPointF b = Map(r.right, r.bottom);
    return {static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())),
            static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y()))};
}
