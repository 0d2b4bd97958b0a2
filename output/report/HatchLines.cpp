#include "output/report/HatchLines.h"

#include <algorithm>
#include <cstdint>

namespace {

// Device coordinates are 32-bit, but the diagonals' line numbers (x - y,
// x + y) and the steps between lines reach past that range: computed wide.
using Wide = std::int64_t;

// One family of parallel lines: along x (y = c), along y (x = c), or a
// diagonal x = y + c ("\\\") or x = c - y ("///"), the diagonals taken along y.
enum class Family { Horizontal, Vertical, Falling, Rising };

struct WideRect {
    Wide left, top, right, bottom;
    explicit WideRect(const CDcRect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
};

// Every point of a line lies in the outer rectangle, so it fits the device.
CDcPoint PointOf(Family f, Wide c, Wide s) {
    const auto p = [](Wide x, Wide y) { return CDcPoint{static_cast<int>(x), static_cast<int>(y)}; };
    switch (f) {
    case Family::Horizontal:
        return p(s, c);
    case Family::Vertical:
        return p(c, s);
    case Family::Falling:
        return p(s + c, s);
    case Family::Rising:
        return p(c - s, s);
    }
    return {};
}

// The parameter interval of line c inside the rectangle; empty when lo > hi.
void Interval(Family f, Wide c, const WideRect& r, Wide& lo, Wide& hi) {
    switch (f) {
    case Family::Horizontal:
        lo = c >= r.top && c <= r.bottom ? r.left : 1;
        hi = c >= r.top && c <= r.bottom ? r.right : 0;
        return;
    case Family::Vertical:
        lo = c >= r.left && c <= r.right ? r.top : 1;
        hi = c >= r.left && c <= r.right ? r.bottom : 0;
        return;
    case Family::Falling:
        lo = std::max(r.top, r.left - c);
        hi = std::min(r.bottom, r.right - c);
        return;
    case Family::Rising:
        lo = std::max(r.top, c - r.right);
        hi = std::min(r.bottom, c - r.left);
        return;
    }
}

void RangeOfC(Family f, const WideRect& r, Wide& first, Wide& last) {
    switch (f) {
    case Family::Horizontal:
        first = r.top, last = r.bottom;
        return;
    case Family::Vertical:
        first = r.left, last = r.right;
        return;
    case Family::Falling:
        first = r.left - r.bottom, last = r.right - r.top;
        return;
    case Family::Rising:
        first = r.left + r.top, last = r.right + r.bottom;
        return;
    }
}

Wide FirstMultiple(Wide from, Wide spacing) {
    const Wide m = from / spacing * spacing;
    return m < from ? m + spacing : m;
}

// A band wider than the lines a picture can show at once gets every k-th
// line only, so that a huge plate costs no more than a large one; the lines
// stay on multiples of the spacing.
Wide FamilySpacing(Wide first, Wide last, Wide spacing) {
    const Wide lines = (last - first) / spacing + 1;
    if (lines <= kMaxHatchLinesPerFamily)
        return spacing;
    const Wide every = (lines + kMaxHatchLinesPerFamily - 1) / kMaxHatchLinesPerFamily;
    return spacing * every;
}

void AddFamily(Family f, const WideRect& outer, const WideRect& inner, Wide spacing,
               std::vector<CHatchSegment>& out) {
    Wide first = 0;
    Wide last = 0;
    RangeOfC(f, outer, first, last);
    if (last < first)
        return;
    const Wide step = FamilySpacing(first, last, spacing);
    for (Wide c = FirstMultiple(first, step); c <= last; c += step) {
        Wide lo = 0;
        Wide hi = 0;
        Interval(f, c, outer, lo, hi);
        if (lo >= hi)
            continue;
        Wide ilo = 0;
        Wide ihi = 0;
        Interval(f, c, inner, ilo, ihi);
        if (ilo > ihi || ihi <= lo || ilo >= hi) {
            out.push_back({PointOf(f, c, lo), PointOf(f, c, hi)});
            continue;
        }
        if (ilo > lo)
            out.push_back({PointOf(f, c, lo), PointOf(f, c, ilo)});
        if (ihi < hi)
            out.push_back({PointOf(f, c, ihi), PointOf(f, c, hi)});
    }
}

} // namespace

std::vector<CHatchSegment> HatchBandSegments(const CDcRect& outer, const CDcRect& inner, int hatch,
                                             int spacing) {
    std::vector<CHatchSegment> out;
    if (spacing <= 0)
        return out;
    const WideRect o(outer.Normalized());
    const WideRect i(inner.Normalized());
    const auto add = [&](Family f) { AddFamily(f, o, i, spacing, out); };
    switch (hatch) {
    case kHatchHorizontal:
        add(Family::Horizontal);
        break;
    case kHatchVertical:
        add(Family::Vertical);
        break;
    case kHatchFDiagonal:
        add(Family::Falling);
        break;
    case kHatchBDiagonal:
        add(Family::Rising);
        break;
    case kHatchCross:
        add(Family::Horizontal);
        add(Family::Vertical);
        break;
    case kHatchDiagCross:
        add(Family::Falling);
        add(Family::Rising);
        break;
    default:
        break;
    }
    return out;
}
