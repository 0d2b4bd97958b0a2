#pragma once

#include "output/drawing/CDrawContext.h"
#include "output/drawing/CPainterDc.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// The QPainter drawing context as it was before it kept texts and painter
// state between calls: every call sets up the painter afresh and shapes its
// text anew. Kept for the tests as the measure of the pictures the faster
// context must draw pixel for pixel.
// Logical coordinates are mapped to the painter's device pixels the way a
// window/viewport mapping does it: device = (logical - window origin) x
// viewport extent / window extent + viewport origin; the isotropic mode keeps
// one scale for both axes (the smaller one) and keeps the signs, so a negative
// y extent makes y point up. Text is drawn in the painter's font at its pixel
// size, so labels stay readable at every zoom. Circles are true ellipses at
// the mapped (fractional) device position and drawn antialiased, so they stay
// round and smooth at every zoom; straight lines are drawn as they are.
class CReferencePainterDc : public CDrawContext {
public:
    enum class MapMode { Text, Isotropic };

    explicit CReferencePainterDc(QPainter& painter, ColourValue background = 0xFFFFFF);

    void SetMapMode(MapMode mode) { m_mode = mode; }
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
    double ScaleX() const;
    double ScaleY() const;
    void ApplyPen();
    void ApplyBrush(const CDcBrush& brush);
    QRectF CircleBox(int cx, int cy, int radius) const;
    void DrawPathWith(bool fill);

    QPainter& m_painter;
    ColourValue m_background;
    MapMode m_mode = MapMode::Text;
    CDcPoint m_windowExt{1, 1};
    CDcPoint m_windowOrg;
    CDcPoint m_viewportExt{1, 1};
    CDcPoint m_viewportOrg;
    CDcPen m_pen;
    CDcBrush m_brush;
    QPointF m_current;
    bool m_inPath = false;
    bool m_pathHasCurves = false;
    QPainterPath m_path;
};
