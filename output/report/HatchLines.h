#pragma once

#include "output/drawing/CDrawContext.h"

#include <vector>

struct CHatchSegment {
    CDcPoint from;
    CDcPoint to;
};

// The lines of a hatch style between two rectangles (the outer one less the
// inner one), in device coordinates with y pointing down: style 0 horizontal,
// 1 vertical, 2 "\\\", 3 "///", 4 both straight ones, 5 both diagonals. Lines
// lie on multiples of `spacing` from the device origin, as brush patterns do,
// so neighbouring bands line up. Nothing for any other style. A family with
// more than kMaxHatchLinesPerFamily lines across the band keeps every k-th
// line only (still on multiples of `spacing`), which bounds the lines of any
// band, however large.
inline constexpr long long kMaxHatchLinesPerFamily = 16384;

std::vector<CHatchSegment> HatchBandSegments(const CDcRect& outer, const CDcRect& inner, int hatch,
                                             int spacing);
