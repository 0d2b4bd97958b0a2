/*
 * Checks by pixel colour that a background picture covers the space beyond the cells but not the
 * cells, and that an id without a bitmap gives a null picture and a grid that can still be
 * painted.
 */
#include "GridTestApp.h"
#include "foundation/grid/CBitmapCache.h"

#include <QHeaderView>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// Bitmap 901 of the test resources is plain red.
QColor PixelOf(CSGridWnd& grid, const QPoint& p) {
    const QImage shot = grid.viewport()->grab().toImage();
    return shot.pixelColor(p);
}

TEST(GridBackground, PictureFillsTheAreaRightOfTheLastColumnAndBelowTheLastRow) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.SetColWidth(1, 60);
    grid.SetColWidth(2, 60);
    // Qt's column 1 is grid column 2, so with both columns 60 wide the point lies at 60 + 60 + 20
    // = 140, past the last cell.
    const QPoint right(grid.columnViewportPosition(1) + 60 + 20, 5);
    const QPoint below(10, grid.rowViewportPosition(1) + grid.rowHeight(1) + 20);
    // Sampled before the bitmap is set, to prove that the red found later comes from the picture.
    const QColor before = PixelOf(grid, right);
    EXPECT_NE(before, QColor(Qt::red));
    grid.SetBackgroundBitmap(901, EBitmapMode::Tile);
    EXPECT_EQ(PixelOf(grid, right), QColor(Qt::red));
    EXPECT_EQ(PixelOf(grid, below), QColor(Qt::red));
    // The cells themselves are not painted over.
    EXPECT_NE(PixelOf(grid, grid.visualRect(grid.Model().IndexOf(1, 1)).center()), QColor(Qt::red));
}

TEST(GridBackground, AMissingBitmapIsCachedEmptyAndDrawsNothing) {
    EXPECT_TRUE(SharedBitmapCache().GetBitmap(4242).isNull());
    EXPECT_FALSE(SharedBitmapCache().GetBitmap(901).isNull());
    CSGridWnd grid;
    FillGrid(grid, 1, 1);
    grid.SetBackgroundBitmap(4242, EBitmapMode::Stretch);
    EXPECT_EQ(grid.GetBackgroundBitmapId(), 4242);
    grid.viewport()->grab(); // paints without a picture
}
} // namespace
