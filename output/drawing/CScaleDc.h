#pragma once

#include "foundation/geometry/CCSExtent2D.h"
#include "output/drawing/CDrawContext.h"

#include <QString>

// Model rectangle (millimetres) to logical units through the drawing scale:
// left/right from xmin/xmax, top/bottom from ymin/ymax, unsorted.
CDcRect ModelRectToDevice(const CCSExtent2D& rect);

// A thin wrapper that takes model coordinates (millimetres, y up) and hands
// the context integer logical coordinates through ScaleToDevice. It neither
// saves nor restores the context's state.
class CScaleDc {
public:
    explicit CScaleDc(CDrawContext& dc) : m_dc(dc) {}
    virtual ~CScaleDc() = default;
    CScaleDc(const CScaleDc&) = delete;
    CScaleDc& operator=(const CScaleDc&) = delete;

    CDrawContext& Context() { return m_dc; }

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    // Angles in degrees. A full turn (either way) is the context's circle;
    // a partial arc a chain of line steps (DrawArcByLines) that starts with
    // a line from the current position.
    void AngleArc(double cx, double cy, double radius, double startAngle, double sweepAngle);
    // The context's circle at the scaled centre and radius.
    void Circle(double cx, double cy, double radius);
    void TextOut(double x, double y, const QString& text);
    // The band between the rectangles in the hatch style and colour; nothing
    // for kHatchNone.
    int HatchBetweenRects(const CCSExtent2D& outer, const CCSExtent2D& inner, int hatch, ColourValue colour);
    // The outline with the thinnest solid pen in the colour; the previous pen
    // is put back.
    int DrawRect(const CCSExtent2D& rect, ColourValue colour);

    virtual void SetWindowExt(double x, double y);
    virtual void SetWindowOrg(double x, double y);

private:
    CDrawContext& m_dc;
};
