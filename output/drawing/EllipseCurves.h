#pragma once

#include <QPointF>
#include <QSizeF>
#include <array>
#include <vector>

// What the raster engine's fill and stroke of an antialiased ellipse are
// made of, known ahead from the ellipse's size (CEllipseFillOutline,
// CEllipseStrokeOutline). The engine cuts the painter's four curves of the
// ellipse into pieces and puts their ends on the device's 1/64 pixel steps;
// at another place the curves split at the same pieces and the ends move by
// the same shift, up to the last bits of the engine's sums. So the pieces are
// cut once, at the origin, and a test or a step that comes too close to call
// for those bits is not called at all.
namespace ellipsecurves {

// How far a test or a step must be from its turning point to be called
// alike wherever the ellipse lies: on coordinates of at most kMaxDevice
// pixels the engine's sums are off by less than a hundredth of it.
inline constexpr double kMargin = 1e-6;
inline constexpr double kMaxDevice = 65536.0;

struct CCubic {
    std::array<QPointF, 4> p;

    // Halves at t = 1/2; the first half stays here.
    CCubic SplitOffSecondHalf();
};

// The start and the four curves that the painter makes of the ellipse in a
// box of this size at the origin; false for a box it makes none of.
bool CurvesAtOrigin(const QSizeF& size, QPointF& start, std::array<CCubic, 4>& curves);

// The start of the ellipse in a box of this size at the origin and the ends
// of the pieces `cut` (bool(const CCubic&, std::vector<QPointF>&), appending
// the ends of one curve's pieces) makes of its four curves, in 1/64 pixels
// from the box's corner; empty where the painter makes no curves of the box
// or `cut` cannot tell.
template <typename Cut>
std::vector<QPointF> PieceEndsAtOrigin(const QSizeF& size, Cut cut) {
    QPointF start;
    std::array<CCubic, 4> curves;
    if (!CurvesAtOrigin(size, start, curves))
        return {};
    std::vector<QPointF> points{start};
    for (const CCubic& curve : curves)
        if (!cut(curve, points))
            return {};
    for (QPointF& point : points)
        point *= 64.0;
    return points;
}

// Whether `value` lies farther than the margin from `turn`, on a scale of
// `unit`; tests of the engine are called only where this holds.
bool ClearOf(double value, double turn, double unit = 1.0);

// The points at the offsets (1/64 pixels) from the box corner `corner`
// (device, 1/64 pixels), put on the engine's steps: rounded to the nearest
// (`truncated` false) or truncated, then given in painter coordinates (the
// device less `shift`, whole pixels). False where one lies too close to a
// turning point of its step.
bool PlaceOnSteps(const std::vector<QPointF>& offsets, const QPointF& corner, const QPointF& shift,
                  bool truncated, std::vector<QPointF>& points);

} // namespace ellipsecurves
