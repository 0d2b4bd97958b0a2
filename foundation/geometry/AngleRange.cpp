#include "foundation/geometry/AngleRange.h"

#include "foundation/numeric/Tolerance.h"

#include <algorithm>
#include <cmath>

bool IsDirectionInRange(double direction, double from, double to) {
    const double lo = std::min(from, to);
    const double width = std::fabs(to - from);
    if (IsGreaterOrEqual(width, 360.0))
        return true;
    double offset = std::fmod(direction - lo, 360.0);
    if (offset < 0.0)
        offset += 360.0;
    // An offset just below a whole turn is the lower bound reached from below.
    return IsLessOrEqual(offset, width) || IsEqual(offset, 360.0);
}
