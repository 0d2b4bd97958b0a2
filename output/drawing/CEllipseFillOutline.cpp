#include "output/drawing/CEllipseFillOutline.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// How far a flatness test or a rounding must be from its turning point to
// be called alike wherever the ellipse lies: the engine's own sums, on
// coordinates of at most kMaxDevice pixels, are off by less than 1e-8 of
// either (a hundredth of this).
constexpr double kMargin = 1e-6;
constexpr double kMaxDevice = 65536.0;

// The engine's flatness rule: a quarter pixel of its chord, its depth limit and its order.
constexpr double kFlatness = 0.25;
constexpr int kMaxDepth = 9;

struct CCubic {
    std::array<QPointF, 4> p;

    // Halves at t = 1/2; the first half replaces this one.
    CCubic SplitOffSecondHalf() {
        const QPointF a = (p[0] + p[1]) * 0.5;
        const QPointF mid = (p[1] + p[2]) * 0.5;
        const QPointF c = (p[2] + p[3]) * 0.5;
        const QPointF ab = (a + mid) * 0.5;
        const QPointF bc = (mid + c) * 0.5;
        const QPointF centre = (ab + bc) * 0.5;
        const CCubic second{{centre, bc, c, p[3]}};
        p = {p[0], a, ab, centre};
        return second;
    }
};

// Appends the ends of the pieces the engine cuts the curve into; false when
// one of its tests comes too close to call.
bool Flatten(const CCubic& curve, std::vector<QPointF>& points) {
    struct CPiece {
        CCubic curve;
        int depthLeft;
    };
    std::vector<CPiece> stack{{curve, kMaxDepth}};
    while (!stack.empty()) {
        CPiece& piece = stack.back();
        const std::array<QPointF, 4>& p = piece.curve.p;
        const QPointF chord = p[3] - p[0];
        double length = std::fabs(chord.x()) + std::fabs(chord.y());
        if (std::fabs(length - 1.0) < kMargin)
            return false;
        double deviation = 0.0;
        if (length > 1.0) {
            for (const QPointF& control : {p[1], p[2]}) {
                const QPointF off = p[0] - control;
                deviation += std::fabs(chord.x() * off.y() - chord.y() * off.x());
            }
        } else {
            for (const QPointF& control : {p[1], p[2]})
                deviation += std::fabs(p[0].x() - control.x()) + std::fabs(p[0].y() - control.y());
            length = 1.0;
        }
        if (piece.depthLeft == 0 || deviation < kFlatness * length) {
            if (piece.depthLeft > 0 && std::fabs(deviation - kFlatness * length) < kMargin * length)
                return false;
            points.push_back(p[3]);
            stack.pop_back();
            continue;
        }
        if (std::fabs(deviation - kFlatness * length) < kMargin * length)
            return false;
        const int depthLeft = piece.depthLeft - 1;
        CCubic second = piece.curve.SplitOffSecondHalf();
        CCubic first = piece.curve;
        stack.back() = {second, depthLeft};
        stack.push_back({first, depthLeft});
    }
    return true;
}

// Adding and taking away 1.5 x 2^52 leaves the nearest whole number: the
// engine's rounding wherever a value is not about half way between two.
constexpr double kRounder = 6755399441055744.0;

} // namespace

// The painter's own ellipse curves of a box of this size at the origin.
CEllipseFillOutline::CEllipseFillOutline(const QSizeF& size) : m_size(size) {
    if (!(size.width() > 0.0 && size.height() > 0.0 && size.width() < kMaxDevice &&
          size.height() < kMaxDevice))
        return;
    QPainterPath path;
    path.addEllipse(QRectF(QPointF(0.0, 0.0), size));
    if (path.elementCount() != 13)
        return;
    std::vector<QPointF> points{path.elementAt(0)};
    for (int i = 1; i + 2 < path.elementCount(); i += 3) {
        const CCubic curve{{points.back(), path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2)}};
        if (!Flatten(curve, points))
            return;
    }
    for (QPointF& point : points)
        point *= 64.0;
    m_offsets = std::move(points);
}

bool CEllipseFillOutline::PointsAt(const QPointF& topLeft, const QPointF& shift,
                                   std::vector<QPointF>& points) const {
    if (!IsKnown())
        return false;
    // Inside the device's positive quarter, where the steps fit the integers and the margins hold.
    const QPointF corner = (topLeft + shift) * 64.0;
    const double reach = 64.0 * kMaxDevice;
    if (!(corner.x() > 64.0 && corner.y() > 64.0 && corner.x() + 64.0 * m_size.width() < reach &&
          corner.y() + 64.0 * m_size.height() < reach))
        return false;
    points.resize(m_offsets.size());
    double farthest = 0.0;
    for (std::size_t i = 0; i < m_offsets.size(); ++i) {
        const double x = corner.x() + m_offsets[i].x();
        const double y = corner.y() + m_offsets[i].y();
        const double stepX = (x + kRounder) - kRounder;
        const double stepY = (y + kRounder) - kRounder;
        farthest = std::max({farthest, std::fabs(x - stepX), std::fabs(y - stepY)});
        points[i] = QPointF(stepX / 64.0 - shift.x(), stepY / 64.0 - shift.y());
    }
    if (farthest > 0.5 - kMargin)
        return false;
    return true;
}
