/*
 * Compares doubles either exactly or within an absolute tolerance, without keeping any state.
 */
#include "foundation/numeric/Tolerance.h"

#include <cmath>
#include <utility>

bool IsZero(double x) {
    return std::fabs(x) < kTolerance;
}

bool IsEqual(double a, double b) {
    return std::fabs(a - b) < kTolerance;
}

bool IsEqualTol(double a, double b, double tol) {
    return std::fabs(a - b) < tol;
}

bool IsGreater(double a, double b) {
    return a > b;
}

bool IsLess(double a, double b) {
    return a < b;
}

// The tolerance only widens the exact test: 4.999995 passes against 5, 4.9 does not.
bool IsGreaterOrEqual(double a, double b) {
    return std::fabs(a - b) < kTolerance || a >= b;
}

bool IsLessOrEqual(double a, double b) {
    return std::fabs(b - a) < kTolerance || a <= b;
}

// The bounds may come in either order: 10 and 2 give lo 2 and hi 10.
bool IsBetween(double x, double p, double q) {
    const double lo = p < q ? p : q;
    const double hi = p < q ? q : p;
    return (std::fabs(x - lo) < kTolerance || lo <= x) && (std::fabs(hi - x) < kTolerance || hi >= x);
}

// A NaN on either side fails both tests and so gives 0.
int CompareDoubles(double a, double b) {
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}

void SwapDoubles(double& a, double& b) {
    std::swap(a, b);
}
