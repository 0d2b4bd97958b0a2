/*
 * Checks how the sheet of pages follows the state of the job. Result pages carry "-x" on their
 * tabs and cannot be entered until an optimisation gives layouts; an edit that drops the result
 * marks them again. Optimising from the view first takes in what the active page holds, and a page
 * with an incomplete row stops it. Tests that put parts or plates straight into m_doc call
 * MakeView afterwards and only then take the sheet, so the pages start from the filled document.
 */
#include "PagesTestApp.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "foundation/grid/CSGridWnd.h"

#include <QCoreApplication>
#include <QTabBar>

namespace {
// Compared character for character, including the spaces around the hyphen.
const QString kNoLayouts = QStringLiteral("Results do not exist. Please re - optimize");
const QString kResultMissing = QStringLiteral("Result does not exist");
} // namespace

TEST_F(JobViewTest, NewSheetHasResultPagesUnavailable) {
    CSSheet& sheet = m_view->GetSheet();
    EXPECT_EQ(sheet.GetTabText(CSSheet::kStocks), "Stocks");
    EXPECT_EQ(sheet.GetTabText(CSSheet::kSummary), "Summary-x");
    EXPECT_EQ(sheet.GetTabText(CSSheet::kDetails), "Details-x");
    EXPECT_EQ(sheet.TabBar().tabToolTip(CSSheet::kRings), "Rings Details");
    EXPECT_EQ(sheet.GetActiveIndex(), CSSheet::kStocks);
}

// The mark must depend on the state and not on the number of calls: disabling a page that is
// already unavailable must not give "Summary-x-x", and enabling it twice must not cut into the
// name.
TEST_F(JobViewTest, EnablingTwiceAndDisablingTwiceMarkOnce) {
    CSSheet& sheet = m_view->GetSheet();
    sheet.EnablePage(CSSheet::kSummary, false);
    EXPECT_EQ(sheet.GetTabText(CSSheet::kSummary), "Summary-x");
    sheet.EnablePage(CSSheet::kSummary, true);
    sheet.EnablePage(CSSheet::kSummary, true);
    EXPECT_EQ(sheet.GetTabText(CSSheet::kSummary), "Summary");
    EXPECT_FALSE(sheet.IsPageUnavailable(CSSheet::kSummary));
}

TEST_F(JobViewTest, OptimizeWithoutLayoutsSaysSoAndKeepsTabs) {
    m_view->OnOptimizeJob();
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{kNoLayouts});
    // The job is empty, so there is nothing to lay out; the sheet moves from the stocks page to
    // the settings page and the result pages stay unavailable.
    EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kSetting);
    EXPECT_TRUE(m_view->GetSheet().IsPageUnavailable(CSSheet::kSummary));
}

TEST_F(JobViewTest, OptimizeRefusedWhileDiscPageHoldsRowWithoutName) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
    CSGridWnd& grid = *sheet.DiscPage().Grid();
    Type(grid, 1, CPartPage::kName, QStringLiteral("D1"));
    Type(grid, 1, CPartPage::kOd, QStringLiteral("100"));
    // Row 2 gets a diameter but no name, which makes the page refuse to be left.
    Type(grid, 2, CPartPage::kOd, QStringLiteral("50"));
    m_view->OnOptimizeJob();
    EXPECT_EQ(sheet.GetActiveIndex(), CSSheet::kDisc);
    EXPECT_EQ(m_ui->messages.size(), 1u);
    EXPECT_FALSE(m_doc.HasResults());
    // Row 1 is complete, yet it is not stored either: the page hands over all its rows or none.
    EXPECT_EQ(m_doc.GetRingCount(), 0);
}

TEST_F(JobViewTest, SuccessfulOptimizeShowsSummaryAndNextEditHidesResults) {
    AddPlate(QStringLiteral("P1"), 1000, 1000, 1);
    MakeView();
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
    CSGridWnd& grid = *sheet.DiscPage().Grid();
    Type(grid, 1, CPartPage::kName, QStringLiteral("D1"));
    Type(grid, 1, CPartPage::kOd, QStringLiteral("100"));
    Type(grid, 1, CPartPage::kQty, QStringLiteral("3"));
    // The disc typed above is still only on the page, so optimising has to store it first to find
    // any part to place.
    m_view->OnOptimizeJob();
    ASSERT_TRUE(m_doc.HasResults()) << m_ui->MessageTexts().join("|").toStdString();
    EXPECT_EQ(sheet.GetActiveIndex(), CSSheet::kSummary);
    EXPECT_EQ(sheet.GetTabText(CSSheet::kSummary), "Summary");
    EXPECT_EQ(sheet.GetTabText(CSSheet::kDetails), "Details");

    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
    Type(grid, 1, CPartPage::kQty, QStringLiteral("2"));
    // The new quantity is checked after leaving the disc page; by then the result is gone and both
    // result tabs are marked again.
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kStocks));
    EXPECT_FALSE(m_doc.HasResults());
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(sheet.GetTabText(CSSheet::kSummary), "Summary-x");
    EXPECT_EQ(sheet.GetTabText(CSSheet::kDetails), "Details-x");
}

TEST_F(JobViewTest, JobOpenedWithResultKeepsFirstPageActive) {
    AddPlate(QStringLiteral("P1"), 1000, 1000, 1);
    m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 100.0, 0.0, 2, m_doc.GetDefaultMaterial(),
                                          m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                          EPartKind::Disc, 0));
    // Optimised through the document and not through the view, so nothing switches to the summary
    // page; the result tabs are available but the stocks page stays in front.
    ASSERT_GT(m_doc.Optimize(), 0);
    MakeView();
    CSSheet& sheet = m_view->GetSheet();
    EXPECT_EQ(sheet.GetActiveIndex(), CSSheet::kStocks);
    EXPECT_FALSE(sheet.IsPageUnavailable(CSSheet::kSummary));
    EXPECT_FALSE(sheet.IsPageUnavailable(CSSheet::kDetails));
    EXPECT_TRUE(m_doc.HasResults());
}

TEST_F(JobViewTest, ClickOnUnavailablePageReturnsToPrevious) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kRings));
    // Changes the tab as a click would, instead of asking the sheet through SetActivePage.
    sheet.TabBar().setCurrentIndex(CSSheet::kDetails);
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{kResultMissing});
    // The message is there at once, but the return to the earlier page is checked only after
    // pending events have run. Both the active page and the tab bar must go back, or they would
    // disagree.
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.GetActiveIndex(), CSSheet::kRings);
    EXPECT_EQ(sheet.TabBar().currentIndex(), CSSheet::kRings);
}

TEST_F(JobViewTest, ExportWithoutResultSaysSo) {
    m_view->OnExportDxfFiles();
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{kResultMissing});
}

TEST_F(JobViewTest, VisitingEveryPageWithoutChangesKeepsResult) {
    AddPlate(QStringLiteral("P1"), 1000, 1000, 1);
    m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 100.0, 0.0, 2, m_doc.GetDefaultMaterial(),
                                          m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                          EPartKind::Disc, 0));
    m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("R1"), 300.0, 200.0, 1, m_doc.GetDefaultMaterial(),
                                          m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                          EPartKind::Ring, 0));
    ASSERT_GT(m_doc.Optimize(), 0);
    // Cleared before the visits, so that a page storing unchanged values as if they were new shows
    // up in the last checks.
    m_doc.SetModifiedFlag(false);
    MakeView();
    CSSheet& sheet = m_view->GetSheet();
    // The sheet starts on the stocks page, so each of these six pages is left at least once, which
    // is when fields are stored.
    for (int page : {CSSheet::kDisc, CSSheet::kRings, CSSheet::kSetting, CSSheet::kSummary, CSSheet::kDetails,
                     CSSheet::kStocks, CSSheet::kDisc})
        ASSERT_TRUE(sheet.SetActivePage(page)) << page;
    EXPECT_TRUE(m_doc.HasResults());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_ui->messages.empty()) << m_ui->MessageTexts().join("|").toStdString();
    // The disc and the ring share one list in the document, so storing the disc page must not drop
    // the ring, nor the rings page the disc.
    EXPECT_EQ(m_doc.GetRingCount(), 2);
}
