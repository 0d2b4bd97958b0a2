/*
 * Turns model millimetres into whole logical units, one ScaleToDevice call per coordinate, and
 * passes the results straight to the wrapped context. AngleArc ends in either Circle or
 * DrawArcByLines, and DrawRect is built from MoveTo and LineTo. Position, pen and window belong to
 * the context, so calls made on it directly mix with calls made here.
 */
#include "output/drawing/CScaleDc.h"

#include "foundation/numeric/DrawScale.h"
#include "foundation/numeric/Tolerance.h"
#include "output/drawing/DrawHelpers.h"

#include <cmath>

CDcRect ModelRectToDevice(const CCSExtent2D& rect) {
    return {ScaleToDevice(rect.xmin), ScaleToDevice(rect.ymin), ScaleToDevice(rect.xmax),
            ScaleToDevice(rect.ymax)};
}

void CScaleDc::MoveTo(double x, double y) {
    m_dc.MoveTo(ScaleToDevice(x), ScaleToDevice(y));
}

void CScaleDc::LineTo(double x, double y) {
    m_dc.LineTo(ScaleToDevice(x), ScaleToDevice(y));
}

void CScaleDc::AngleArc(double cx, double cy, double radius, double startAngle, double sweepAngle) {
    // Only one full turn matches: 360 and -360 ignore startAngle, while 720 is walked as line
    // steps.
    if (IsEqual(std::fabs(sweepAngle), 360.0)) {
        Circle(cx, cy, radius);
        return;
    }
    DrawArcByLines(m_dc, ScaleToDevice(cx), ScaleToDevice(cy), ScaleToDevice(radius), startAngle, sweepAngle);
}

void CScaleDc::Circle(double cx, double cy, double radius) {
    m_dc.Circle(ScaleToDevice(cx), ScaleToDevice(cy), ScaleToDevice(radius));
}

void CScaleDc::TextOut(double x, double y, const QString& text) {
    m_dc.TextOut(ScaleToDevice(x), ScaleToDevice(y), text);
}

int CScaleDc::HatchBetweenRects(const CCSExtent2D& outer, const CCSExtent2D& inner, int hatch,
                                ColourValue colour) {
    if (hatch == kHatchNone)
        return 1;
    CDcBrush brush;
    brush.style = CDcBrush::kHatched;
    brush.colour = colour;
    brush.hatch = hatch;
    // The brush goes along with the call, so the selected one needs no saving; sides given in
    // reverse order are sorted first.
    m_dc.FillRectBand(ModelRectToDevice(outer).Normalized(), ModelRectToDevice(inner).Normalized(), brush);
    return 1;
}

int CScaleDc::DrawRect(const CCSExtent2D& rect, ColourValue colour) {
    CDcPen pen;
    pen.width = ScaleToDevice(0.0);
    pen.colour = colour;
    // Held until the outline is closed; the current position is not put back and ends at (xmin,
    // ymin).
    const CDcPen old = m_dc.SelectPen(pen);
    MoveTo(rect.xmin, rect.ymin);
    LineTo(rect.xmax, rect.ymin);
    LineTo(rect.xmax, rect.ymax);
    LineTo(rect.xmin, rect.ymax);
    LineTo(rect.xmin, rect.ymin);
    m_dc.SelectPen(old);
    return 1;
}

void CScaleDc::SetWindowExt(double x, double y) {
    m_dc.SetWindowExt(ScaleToDevice(x), ScaleToDevice(y));
}

void CScaleDc::SetWindowOrg(double x, double y) {
    m_dc.SetWindowOrg(ScaleToDevice(x), ScaleToDevice(y));
}
