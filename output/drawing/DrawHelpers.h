#pragma once

#include "foundation/util/BitmapMode.h"
#include "output/drawing/CDrawContext.h"

class QPainter;
class QPixmap;

// The step of DrawArcByLines: 0.03 radian as single precision holds it, so
// that arcs have exactly the points the stored drawings were made with.
inline constexpr double kArcStepRadians = static_cast<double>(0.03f);

// An arc as a chain of line-to steps in logical units: first a line from the
// current position to the start point, then every step from the start angle
// towards start + sweep, last the end point. The point of angle t is
// (cx + trunc(r cos t), cy - trunc(r sin t)). Angles in degrees. Returns 1.
int DrawArcByLines(CDrawContext& dc, int cx, int cy, int radius, double startAngle, double sweepAngle);

// Copies the bitmap into the rectangle: tiled from its corner, centred (and
// clipped to the rectangle's size), stretched, or once at the origin. Only the
// tiled mode is offset by left and top, the others place relative to the
// origin.
void DrawBitmapInRect(QPainter* painter, const QPixmap* bitmap, EBitmapMode mode, int left, int top,
                      int right, int bottom);

// True while a Ctrl key is held down.
bool IsCtrlKeyDown();
