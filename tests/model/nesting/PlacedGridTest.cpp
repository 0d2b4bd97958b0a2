/*
 * Checks which circles CPlacedGrid reports for a query box, on ordinary plates and on sizes that
 * cannot be divided into cells.
 */
#include "model/nesting/CPlacedGrid.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

std::vector<int> Found(const CPlacedGrid& grid, double x0, double x1, double y0, double y1) {
    std::vector<int> out;
    grid.ForEachInBox(x0, x1, y0, y1, [&out](int index) { out.push_back(index); });
    std::sort(out.begin(), out.end());
    // A circle that spans several cells may be reported more than once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

TEST(PlacedGrid, FindsEveryCircleWhoseSquareMeetsTheBox) {
    CPlacedGrid grid(1000, 500, 20);
    grid.Insert(0, 100, 100, 10);
    grid.Insert(1, 500, 250, 200); // spans many cells
    grid.Insert(2, 995, 495, 10);  // reaches past the plate's corner
    EXPECT_EQ(Found(grid, 105, 106, 95, 96), (std::vector<int>{0}));
    // The point (690, 400) is about 242 from the centre, outside the radius of 200 but inside the
    // bounding square, so it must be found.
    EXPECT_EQ(Found(grid, 690, 691, 400, 401), (std::vector<int>{1}));
    EXPECT_EQ(Found(grid, 1003, 1004, 503, 504), (std::vector<int>{2}));
    EXPECT_TRUE(Found(grid, 300, 301, 20, 21).empty());
}

TEST(PlacedGrid, OddPlateSizesGiveOneCell) {
    for (double size : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        CPlacedGrid grid(size, size, 10);
        grid.Insert(0, 1, 1, 1);
        // The circle is nowhere near this box: with one cell a query returns everything, so hits
        // are candidates only.
        EXPECT_EQ(Found(grid, 50, 60, 50, 60), (std::vector<int>{0}));
    }
    CPlacedGrid tiny(1e9, 1e9, 1e-6);
    tiny.Insert(0, 5e8, 5e8, 1);
    EXPECT_EQ(Found(tiny, 5e8, 5e8, 5e8, 5e8), (std::vector<int>{0}));
}
