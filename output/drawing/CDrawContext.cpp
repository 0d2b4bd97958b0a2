/*
 * Holds the shared hatch range test and the rectangle helpers that back ends and callers of the
 * drawing interface use.
 */
#include "output/drawing/CDrawContext.h"

#include <algorithm>

bool IsValidHatch(int hatch) {
    return hatch >= kHatchHorizontal && hatch <= kHatchDiagCross;
}

CDcRect CDcRect::Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

bool CDcRect::Contains(CDcPoint p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

CDrawContext::~CDrawContext() = default;
