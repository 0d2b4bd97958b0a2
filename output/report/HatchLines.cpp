/*
 * Cuts hatch lines to the band between two rectangles. A style selects one or two line families,
 * and for each family the code walks the multiples of the spacing that can meet the outer
 * rectangle. Each line is reduced to a parameter interval in the outer rectangle, the interval
 * covered by the inner one is taken out, and what remains is turned back into points.
 */
#include "output/report/HatchLines.h"

#include <algorithm>

namespace {

// One family of parallel lines: along x (y = c), along y (x = c), or a
// diagonal x = y + c ("\\\") or x = c - y ("///"), the diagonals taken along y.
enum class Family { Horizontal, Vertical, Falling, Rising };

CDcPoint PointOf(Family f, int c, int s) {
    switch (f) {
    case Family::Horizontal:
        return {s, c};
    case Family::Vertical:
        return {c, s};
    case Family::Falling:
        return {s + c, s};
    case Family::Rising:
        return {c - s, s};
    }
    return {};
}

// The parameter interval of line c inside the rectangle; empty when lo > hi.
void Interval(Family f, int c, const CDcRect& r, int& lo, int& hi) {
    switch (f) {
    case Family::Horizontal:
        // The interval 1 to 0 stands for a line that misses the rectangle; callers test for lo >
        // hi. Lines on the edge itself count as inside.
        lo = c >= r.top && c <= r.bottom ? r.left : 1;
        hi = c >= r.top && c <= r.bottom ? r.right : 0;
        return;
    case Family::Vertical:
        lo = c >= r.left && c <= r.right ? r.top : 1;
        hi = c >= r.left && c <= r.right ? r.bottom : 0;
        return;
    case Family::Falling:
        // From left <= s + c <= right follows left - c <= s <= right - c, cut further to top and
        // bottom.
        lo = std::max(r.top, r.left - c);
        hi = std::min(r.bottom, r.right - c);
        return;
    case Family::Rising:
        lo = std::max(r.top, c - r.right);
        hi = std::min(r.bottom, c - r.left);
        return;
    }
}

void RangeOfC(Family f, const CDcRect& r, int& first, int& last) {
    switch (f) {
    case Family::Horizontal:
        first = r.top, last = r.bottom;
        return;
    case Family::Vertical:
        first = r.left, last = r.right;
        return;
    case Family::Falling:
        // Here c is x - y, so its extremes lie at the bottom left and top right corners.
        first = r.left - r.bottom, last = r.right - r.top;
        return;
    case Family::Rising:
        first = r.left + r.top, last = r.right + r.bottom;
        return;
    }
}

int FirstMultiple(int from, int spacing) {
    // Division truncates toward zero, so only a positive start can land too low: with spacing 5, 7
    // gives 5 and moves up to 10, while -7 gives -5 at once.
    const int q = from / spacing;
    const int m = q * spacing;
    return m < from ? m + spacing : m;
}

void AddFamily(Family f, const CDcRect& outer, const CDcRect& inner, int spacing,
               std::vector<CHatchSegment>& out) {
    int first = 0;
    int last = 0;
    RangeOfC(f, outer, first, last);
    for (int c = FirstMultiple(first, spacing); c <= last; c += spacing) {
        int lo = 0;
        int hi = 0;
        Interval(f, c, outer, lo, hi);
        // Also drops a diagonal that merely touches a corner, which would have no length.
        if (lo >= hi)
            continue;
        int ilo = 0;
        int ihi = 0;
        Interval(f, c, inner, ilo, ihi);
        // The inner rectangle does not cut this line, so it stays whole.
        if (ilo > ihi || ihi <= lo || ilo >= hi) {
            out.push_back({PointOf(f, c, lo), PointOf(f, c, hi)});
            continue;
        }
        // A line from 0 to 100 with the inner part from 20 to 80 leaves 0 to 20 and 80 to 100;
        // nothing is left when the inner interval covers it all.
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
    const CDcRect o = outer.Normalized();
    const CDcRect i = inner.Normalized();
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
