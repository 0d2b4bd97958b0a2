/*
 * Prepares an ellipse's outline once at the origin and later places it anywhere on the 1/64 pixel
 * grid. CurvesAtOrigin supplies the four curves, SplitOffSecondHalf cuts them finer, and
 * PlaceOnSteps moves the resulting piece ends to a device position. A false result means the
 * outcome could not be settled with certainty.
 */
#include "output/drawing/EllipseCurves.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace ellipsecurves {

namespace {

// Adding and taking away 1.5 x 2^52 leaves the nearest whole number.
constexpr double kRounder = 6755399441055744.0;

} // namespace

CCubic CCubic::SplitOffSecondHalf() {
    // Repeated midpoints: x values 0, 0, 8, 8 split at 4 into 0, 0, 2, 4 and 4, 6, 8, 8. The
    // second half is built first because p[3] is overwritten afterwards.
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

// The painter's path of an ellipse holds the very curves drawEllipse strokes and fills.
bool CurvesAtOrigin(const QSizeF& size, QPointF& start, std::array<CCubic, 4>& curves) {
    // Written as a negated test so that NaN sizes are refused too.
    if (!(size.width() > 0.0 && size.height() > 0.0 && size.width() < kMaxDevice &&
          size.height() < kMaxDevice))
        return false;
    QPainterPath path;
    path.addEllipse(QRectF(QPointF(0.0, 0.0), size));
    // One move-to and four curves of three points each make 13 elements; curve i starts at element
    // 1 + 3i and shares its first point with the end of the one before.
    if (path.elementCount() != 13)
        return false;
    start = path.elementAt(0);
    QPointF from = start;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const int first = 1 + 3 * static_cast<int>(i);
        curves[i] =
            CCubic{{from, path.elementAt(first), path.elementAt(first + 1), path.elementAt(first + 2)}};
        from = curves[i].p[3];
    }
    return true;
}

bool ClearOf(double value, double turn, double unit) {
    return std::fabs(value - turn) >= kMargin * unit;
}

// Whole pixels of the device only, inside its positive quarter, where the
// steps fit the integers and the margins hold.
bool PlaceOnSteps(const std::vector<QPointF>& offsets, const QPointF& corner, const QPointF& shift,
                  bool truncated, std::vector<QPointF>& points) {
    const double reach = 64.0 * kMaxDevice;
    if (offsets.empty() ||
        !(corner.x() > 64.0 && corner.y() > 64.0 && corner.x() < reach && corner.y() < reach))
        return false;
    // Taking away a half turns rounding into truncation for positive values: 10.7 becomes 10.2 and
    // rounds to 10.
    const double bias = truncated ? 0.5 : 0.0;
    points.resize(offsets.size());
    double farthest = 0.0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const double x = corner.x() + offsets[i].x() - bias;
        const double y = corner.y() + offsets[i].y() - bias;
        if (!(x < reach && y < reach))
            return false;
        const double stepX = (x + kRounder) - kRounder;
        const double stepY = (y + kRounder) - kRounder;
        farthest = std::max({farthest, std::fabs(x - stepX), std::fabs(y - stepY)});
        points[i] = QPointF(stepX / 64.0 - shift.x(), stepY / 64.0 - shift.y());
    }
    // One doubtful point rejects the whole set, and points has been overwritten by then, so its
    // contents count only when the result is true.
    return farthest <= 0.5 - kMargin;
}

} // namespace ellipsecurves
