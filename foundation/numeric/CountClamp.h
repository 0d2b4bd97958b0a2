#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Counts are summed in 64 bits (times to cut are 32-bit and placed parts are
// bounded by memory, so such a sum cannot leave that range); a narrower field
// that has to hold one (a 32-bit count of the job file, a 16-bit quantity of
// the inventory) gets the nearest value it can hold instead of a wrapped one.
template <typename Narrow>
constexpr Narrow ClampCount(std::int64_t value) {
    constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<Narrow>::min());
    constexpr auto hi = static_cast<std::int64_t>(std::numeric_limits<Narrow>::max());
    return static_cast<Narrow>(std::clamp(value, lo, hi));
}
