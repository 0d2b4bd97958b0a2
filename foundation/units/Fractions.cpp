/*
 * Finds common divisors and reduces fractions, working in 64 bits and clamping only when a result
 * goes back to int.
 */
#include "foundation/units/Fractions.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// In 64 bits so that |INT_MIN| has a value.
long long Gcd64(long long a, long long b) {
    a = std::llabs(a);
    b = std::llabs(b);
    long long big = std::max(a, b);
    long long small = std::min(a, b);
    while (small != 0) {
        const long long r = big % small;
        big = small;
        small = r;
    }
    return big;
}

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

int GetGcd(int a, int b) {
    return ClampToInt(Gcd64(a, b));
}

bool ReduceFraction(int& numerator, int& denominator) {
    long long num = numerator;
    long long den = denominator;
    const long long g = Gcd64(num, den);
    // For 0/0 the divisor is 0, so this test also prevents a division by zero.
    const bool reduced = g > 1;
    if (reduced) {
        num /= g;
        den /= g;
    }
    // The sign is taken before both become absolute: 6/-8 is divided by 2 to 3/-4 and ends as
    // -3/4.
    const bool negative = (num < 0) != (den < 0) && num != 0 && den != 0;
    num = std::llabs(num);
    den = std::llabs(den);
    numerator = ClampToInt(negative ? -num : num);
    denominator = ClampToInt(den);
    return reduced;
}
