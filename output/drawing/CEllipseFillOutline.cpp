#include "output/drawing/CEllipseFillOutline.h"

#include "output/drawing/EllipseCurves.h"

#include <cmath>

using ellipsecurves::CCubic;
using ellipsecurves::ClearOf;

namespace {

// The engine's rule for fills: flat when the control points lie within a
// quarter pixel of the chord (a Manhattan measure, and a plainer one for
// chords under a pixel), nine halvings at most, first halves first.
constexpr double kFlatness = 0.25;
constexpr int kMaxDepth = 9;

// Appends the ends of the pieces; false when a test comes too close to call.
bool Flatten(const CCubic& curve, std::vector<QPointF>& points) {
    struct CPiece {
        CCubic curve;
        int depthLeft;
    };
    std::vector<CPiece> stack{{curve, kMaxDepth}};
    while (!stack.empty()) {
        CPiece& piece = stack.back();
        const auto& p = piece.curve.p;
        const QPointF chord = p[3] - p[0];
        double length = std::fabs(chord.x()) + std::fabs(chord.y());
        if (!ClearOf(length, 1.0))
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
        if (piece.depthLeft > 0 && !ClearOf(deviation, kFlatness * length, length))
            return false;
        if (piece.depthLeft == 0 || deviation < kFlatness * length) {
            points.push_back(p[3]);
            stack.pop_back();
            continue;
        }
        const int depthLeft = piece.depthLeft - 1;
        const CCubic second = piece.curve.SplitOffSecondHalf();
        const CCubic first = piece.curve;
        stack.back() = {second, depthLeft};
        stack.push_back({first, depthLeft});
    }
    return true;
}

} // namespace

CEllipseFillOutline::CEllipseFillOutline(const QSizeF& size)
    : m_size(size), m_offsets(ellipsecurves::PieceEndsAtOrigin(size, Flatten)) {}

// The engine flattens where the painter has the ellipse, moves the points
// onto the device and rounds them to the nearest 1/64 pixel.
bool CEllipseFillOutline::PointsAt(const QPointF& topLeft, const QPointF& shift,
                                   std::vector<QPointF>& points) const {
    return ellipsecurves::PlaceOnSteps(m_offsets, (topLeft + shift) * 64.0, shift, false, points);
}
