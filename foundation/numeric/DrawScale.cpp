#include "foundation/numeric/DrawScale.h"

#include <cmath>
#include <limits>

namespace {
double g_drawScale = 100.0;
}

double SetDrawScale(double scale) {
    g_drawScale = scale;
    return scale;
}

double GetDrawScale() {
    return g_drawScale;
}

// Saturates instead of overflowing: a value far off the device is still far off.
int ScaleToDevice(double x) {
    const double v = std::trunc(x * g_drawScale);
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
