/*
 * Walks arcs as short lines on a drawing context, places bitmaps with a QPainter and reads the
 * Ctrl key. The arc code computes each point in doubles and turns it into integers last, through
 * ArcPoint and ToInt. No state is kept between calls.
 */
#include "output/drawing/DrawHelpers.h"

#include "foundation/numeric/Angles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Saturating, like ScaleToDevice: an arc far off the device stays off it.
int ToInt(double v) {
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

CDcPoint ArcPoint(int cx, int cy, int radius, double t) {
    // The offset is truncated before the centre is added, which keeps the arc symmetric: with
    // centre 100 and radius 10, 45 degrees gives x = 107 and 135 degrees gives 93, where
    // truncating the sum would give 92.
    return {ToInt(cx + std::trunc(radius * std::cos(t))), ToInt(cy - std::trunc(radius * std::sin(t)))};
}

void LineToPoint(CDrawContext& dc, CDcPoint p) {
    dc.LineTo(p.x, p.y);
}

} // namespace

int DrawArcByLines(CDrawContext& dc, int cx, int cy, int radius, double startAngle, double sweepAngle) {
    const double a0 = DegToRad(startAngle);
    const double a1 = DegToRad(startAngle + sweepAngle);
    // The loop below starts at a0 again, so the start point is sent twice. A sweep of 0 to 90
    // degrees takes 53 loop points (1.5708 / 0.03 = 52.4 steps), and the end point after the loop
    // closes the remainder.
    LineToPoint(dc, ArcPoint(cx, cy, radius, a0));
    if (sweepAngle > 0.0) {
        for (double t = a0; t <= a1; t += kArcStepRadians)
            LineToPoint(dc, ArcPoint(cx, cy, radius, t));
    } else {
        for (double t = a0; t >= a1; t -= kArcStepRadians)
            LineToPoint(dc, ArcPoint(cx, cy, radius, t));
    }
    LineToPoint(dc, ArcPoint(cx, cy, radius, a1));
    return 1;
}

void DrawBitmapInRect(QPainter* painter, const QPixmap* bitmap, EBitmapMode mode, int left, int top,
                      int right, int bottom) {
    // A null pixmap has no width or height, so without this test the tile loops would never
    // advance.
    if (painter == nullptr || bitmap == nullptr || bitmap->isNull())
        return;
    const int w = right - left;
    const int h = bottom - top;
    const int bw = bitmap->width();
    const int bh = bitmap->height();
    switch (mode) {
    case EBitmapMode::Tile:
        for (int y = 0; y < h; y += bh)
            for (int x = 0; x < w; x += bw)
                painter->drawPixmap(left + x, top + y, *bitmap, 0, 0, w, h);
        break;
    case EBitmapMode::Centre:
        // The whole bitmap centred and clipped to the rectangle, so one larger
        // than the rectangle shows its middle instead of vanishing off the device.
        painter->save();
        // Intersecting keeps a clip the caller has already set; save and restore undo only this
        // narrowing.
        painter->setClipRect(0, 0, w, h, Qt::IntersectClip);
        painter->drawPixmap((w - bw) / 2, (h - bh) / 2, *bitmap);
        painter->restore();
        break;
    case EBitmapMode::Stretch:
        painter->drawPixmap(QRect(0, 0, w, h), *bitmap);
        break;
    case EBitmapMode::AtOrigin:
        painter->drawPixmap(0, 0, *bitmap, 0, 0, w, h);
        break;
    }
}

bool IsCtrlKeyDown() {
    // Asks the window system for the keys' present state, not the state at the last event
    // received.
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
}
