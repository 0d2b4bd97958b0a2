#include "output/drawing/CEllipseStrokeOutline.h"

#include "output/drawing/EllipseCurves.h"

#include <cmath>

using ellipsecurves::CCubic;
using ellipsecurves::ClearOf;

namespace {

// The engine's rule for thin strokes: a piece is split while either control
// point lies at least a quarter of the chord's Manhattan length (times the
// chord) off it, six halvings at most, first halves first.
constexpr int kMaxDepth = 6;

bool Cut(const CCubic& curve, int depthLeft, std::vector<QPointF>& points) {
    if (depthLeft > 0) {
        const auto& p = curve.p;
        const QPointF chord = p[3] - p[0];
        const double length = 0.25 * (std::fabs(chord.x()) + std::fabs(chord.y()));
        bool split = false;
        for (const QPointF& control : {p[1], p[2]}) {
            const QPointF off = p[3] - control;
            const double deviation = std::fabs(chord.x() * off.y() - chord.y() * off.x());
            if (!ClearOf(deviation, length, length))
                return false;
            split = split || deviation >= length;
        }
        if (split) {
            CCubic first = curve;
            const CCubic second = first.SplitOffSecondHalf();
            return Cut(first, depthLeft - 1, points) && Cut(second, depthLeft - 1, points);
        }
    }
    points.push_back(curve.p[3]);
    return true;
}

} // namespace

CEllipseStrokeOutline::CEllipseStrokeOutline(const QSizeF& size)
    : m_size(size),
      m_offsets(ellipsecurves::PieceEndsAtOrigin(size, [](const CCubic& curve, std::vector<QPointF>& points) {
          return Cut(curve, kMaxDepth, points);
      })) {}

// The ellipse's last point is its centre plus (a cos 360°, -b sin 360°) in
// the painter's coordinates, and sin 360° is not quite 0: the path ends on
// its start, and is stroked without caps, only where the centre's y is large
// enough to swallow b sin 360°, by far where it is 64 b.
bool CEllipseStrokeOutline::PointsAt(const QPointF& topLeft, const QPointF& shift, const QRectF& device,
                                     std::vector<QPointF>& points) const {
    if (!IsKnown() || std::fabs(topLeft.y() + m_size.height() / 2) < 32.0 * m_size.height())
        return false;
    const QPointF corner = topLeft + shift;
    if (!device.adjusted(3.0, 3.0, -3.0, -3.0).contains(QRectF(corner, m_size)))
        return false;
    return ellipsecurves::PlaceOnSteps(m_offsets, corner * 64.0, shift, true, points);
}
