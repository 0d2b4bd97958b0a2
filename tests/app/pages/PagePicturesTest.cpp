/*
 * Checks the pictures and captions of the job window's pages as they appear on screen. Table pages
 * are judged by grabbing the grid's viewport and measuring how much of the free area beside the
 * columns has colours of the expected bitmap. Picture labels are found by object name and compared
 * with one another, and captions are collected from labels and group boxes. Each test activates a
 * page before looking for its widgets, because the searches start from the active page.
 */
#include "PagesTestApp.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CStockPage.h"
#include "foundation/grid/CBitmapCache.h"
#include "foundation/grid/CSGridWnd.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

namespace {

// The share of the area right of the grid's last column whose pixels are
// colours of the picture.
double PictureShareRightOfColumns(CSGridWnd& grid, const QImage& picture) {
    // Comparing against a set of colours ignores position, so the result does not depend on where
    // the picture starts or whether it is tiled.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    const QImage shot = grid.viewport()->grab().toImage();
    // This becomes the right edge of the rightmost visible column in viewport coordinates. Hidden
    // columns are passed over because they take no room on screen.
    int last = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        if (!grid.isColumnHidden(c))
            last = std::max(last, grid.columnViewportPosition(c) + grid.columnWidth(c));
    int inPicture = 0;
    int all = 0;
    // Sampling every third pixel both ways reads about a ninth of the area. The start two pixels
    // past the edge keeps the table's border out of the sample.
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = last + 2; x < shot.width(); x += 3) {
            ++all;
            inPicture += colours.contains(shot.pixel(x, y)) ? 1 : 0;
        }
    // With no room right of the columns nothing is sampled. The 0.0 then avoids a division by zero
    // and makes the caller's check fail instead of passing on no evidence.
    return all == 0 ? 0.0 : double(inPicture) / all;
}

} // namespace

TEST_F(JobViewTest, EachTablePageDrawsItsBackgroundPictureBesideTheTable) {
    // The window has to be wider than the table's columns, or there would be no free area to
    // measure.
    m_view->resize(2400, 900);
    CSSheet& sheet = m_view->GetSheet();
    struct Case {
        int page;
        int picture;
    } cases[] = {{CSSheet::kStocks, 153}, {CSSheet::kDisc, 151}, {CSSheet::kRings, 152}};
    for (const Case& c : cases) {
        ASSERT_TRUE(sheet.SetActivePage(c.page));
        CSGridWnd* grid = sheet.GetActivePage()->findChild<CSGridWnd*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetBackgroundBitmapId(), c.picture);
        const QImage& picture = SharedBitmapCache().GetBitmap(c.picture);
        ASSERT_FALSE(picture.isNull()) << c.picture;
        // The 5 percent margin leaves room for pixels that are not the picture's own, while a
        // plain background of another colour would fall far below it.
        EXPECT_GT(PictureShareRightOfColumns(*grid, picture), 0.95) << "page " << c.page;
    }
}

TEST_F(JobViewTest, PagesShowTheirPictures) {
    CSSheet& sheet = m_view->GetSheet();
    struct Case {
        int page;
        const char* label;
    } cases[] = {{CSSheet::kStocks, "PagePicture"},          {CSSheet::kDisc, "PagePicture"},
                 {CSSheet::kRings, "PagePicture"},           {CSSheet::kSetting, "AllowancePicture"},
                 {CSSheet::kSetting, "KerfPicture"},         {CSSheet::kSetting, "ConcentricPicture"},
                 {CSSheet::kSetting, "NonConcentricPicture"}};
    // Each new image is compared with those before it, so the seven cases are checked in pairs and
    // a picture used twice fails at its second appearance.
    QList<QImage> seen;
    for (const Case& c : cases) {
        ASSERT_TRUE(sheet.SetActivePage(c.page));
        // Widgets laid out into a shown page appear once the queued show has run.
        QCoreApplication::processEvents();
        auto* label = sheet.GetActivePage()->findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        const QImage image = label->pixmap().toImage();
        ASSERT_FALSE(image.isNull()) << c.label;
        EXPECT_GT(image.width(), 40);
        // Visibility is asked relative to the page, so the answer does not depend on the windows
        // around it being shown.
        EXPECT_TRUE(label->isVisibleTo(sheet.GetActivePage()));
        for (const QImage& other : seen)
            EXPECT_NE(image, other) << c.label << " repeats another page's picture";
        seen.push_back(image);
    }
}

TEST_F(JobViewTest, SettingPageLabelsAreSpelledRight) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kSetting));
    // The list holds whole captions and contains() compares whole strings, so the leading space in
    // " Additional Allowance" is part of what is checked.
    QStringList texts;
    for (const QLabel* label : sheet.GetActivePage()->findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* box : sheet.GetActivePage()->findChildren<QGroupBox*>())
        texts << box->title();
    EXPECT_TRUE(texts.contains(QStringLiteral(" Additional Allowance"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Project Details")));
}
