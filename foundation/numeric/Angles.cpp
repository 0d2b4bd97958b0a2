#include "foundation/numeric/Angles.h"

#include "foundation/numeric/Tolerance.h"

#include <cmath>

// Whole turns come off with fmod, which is exact, so the result equals that of
// adding or subtracting 360 one turn at a time, also for huge angles.
double NormalizeAngle(double x) {
    if (!std::isfinite(x))
        return x;
    if (x < 0.0) {
        x = std::fmod(x, 360.0) + 0.0;
        return x < 0.0 ? x + 360.0 : x;
    }
    if (x > 360.0) {
        x = std::fmod(x, 360.0);
        return x == 0.0 ? 360.0 : x;
    }
    return x;
}

double DegToRad(double x) {
    return x * kPi / 180.0;
}

double RadToDeg(double x) {
    return x * 180.0 / kPi;
}

bool IsAngleBetween(double a, double p, double q) {
    const double turns = std::trunc(a / 360.0);
    const double f = a - 360.0 * turns;
    return IsBetween(f, p, q) || IsBetween(f + 360.0, p, q);
}

bool IsSameAngle(double a, double b) {
    return std::fabs(NormalizeAngle(a) - NormalizeAngle(b)) < kTolerance;
}
