/*
 * Prints numbers without consulting the process locale. Doubles go through std::to_chars into a
 * buffer sized for the largest double and are then padded with blanks; integers go through
 * std::to_string and are padded with zeros.
 */
#include "foundation/numeric/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Printf prints "inf", "-inf", "nan" and "-nan"; so does this.
std::string NonFinite(double x) {
    std::string s = std::signbit(x) ? "-" : "";
    return s + (std::isnan(x) ? "nan" : "inf");
}

} // namespace

std::string FormatFixedC(double x, int width, int decimals) {
    // The buffer below grows with this count, so it is bounded: -1 prints as 0 decimals, 1000 as
    // 340.
    decimals = std::clamp(decimals, 0, 340);
    std::string digits;
    if (!std::isfinite(x)) {
        digits = NonFinite(x);
    } else {
        // 309 integer digits at most, a sign, a point and the decimals.
        std::string buf(static_cast<std::size_t>(decimals) + 320, '\0');
        const auto res =
            std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
        digits.assign(buf.data(), res.ptr);
    }
    if (width > 0 && digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

std::string FormatIntC(long long n, int width) {
    std::string s = std::to_string(n);
    // Zeros go in front of the whole text, sign included: -5 at width 4 becomes "00-5".
    if (width != -1 && width > 0 && s.size() < static_cast<std::size_t>(width))
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}
