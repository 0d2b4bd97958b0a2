/*
 * Runs the summary and details pages of a job view on a job that has been optimized, and compares
 * what they show with the document behind them. The fixture fills and optimizes the document
 * before the base set-up runs, then Summary() and Details() bring a page to the front and hand it
 * out. Tests act on a page through its handlers, its buttons or its grids' notifications, then
 * read fields, cell styles and the result itself. Messages to the user are collected in m_ui. Grid
 * rows count from 1 and layouts in the result from 0, so row 1 stands for GetLayoutAt(0).
 */
#include "PagesTestApp.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/controls/CColorButton.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/install/MissingService.h"
#include "inventory/CsInventory.h"
#include "inventory/JobInventory.h"
#include "output/dialogs/CSPatternWnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// Two material groups, so the result has two layouts: plate P1 of steel with
// disc D1 (two of them), plate P2 of alu with ring R2 (one, with one left).
class ResultPagesTest : public JobViewTest {
protected:
    // Fills and optimizes the job first and calls the base set-up last, so the pages start out
    // with a finished result.
    void SetUp() override {
        m_doc.SetMaterialPerStock(true);
        m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("P1"), 1000, 1000, 5, QString(), QString(),
                                                10.0, QStringLiteral("steel"), QStringList(), -1.0, 0, 0, 0,
                                                0, 0));
        // One plate of 300 x 300 has room for a single ring of 250, so of the two R2 wanted one
        // stays uncut.
        m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("P2"), 300, 300, 1, QString(), QString(), 5.0,
                                                QStringLiteral("alu"), QStringList(), -1.0, 0, 0, 0, 0, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 100.0, 0.0, 2, QStringLiteral("steel"),
                                              10.0, QString(), QStringList(), 0.0, EPartKind::Disc, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("R2"), 250.0, 100.0, 2, QStringLiteral("alu"),
                                              5.0, QString(), QStringList(), 0.0, EPartKind::Ring, 0));
        // Two layouts are what the tests below count on. A fatal failure in SetUp keeps the test
        // body from running, so none of them indexes a missing layout.
        ASSERT_EQ(m_doc.Optimize(), 2);
        JobViewTest::SetUp();
    }
    // Switches to the page before returning it. EXPECT is used because ASSERT needs a function
    // returning void, and the static_cast relies on kSummary being the index of a CSummaryPage.
    CSummaryPage& Summary() {
        EXPECT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSummary));
        return static_cast<CSummaryPage&>(*m_view->GetSheet().GetPage(CSSheet::kSummary));
    }
    CDetailsPage& Details() {
        EXPECT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kDetails));
        return static_cast<CDetailsPage&>(*m_view->GetSheet().GetPage(CSSheet::kDetails));
    }
};
} // namespace

TEST_F(ResultPagesTest, SummaryListsLayoutsPartsAndPlates) {
    CSummaryPage& page = Summary();
    EXPECT_EQ(page.LayoutGrid()->GetRowCount(), 2);
    EXPECT_EQ(page.LayoutGrid()->GetValueRowCol(1, CSummaryPage::kLayoutStock), "P1");
    EXPECT_EQ(page.LayoutGrid()->GetValueRowCol(1, CSummaryPage::kLayoutConfirm), "1");
    EXPECT_EQ(page.TotalField(CSummaryPage::kSheets)->text(), "2");
    EXPECT_EQ(page.TotalField(CSummaryPage::kPartsLeft)->text(), "1");
    CSGridWnd& rings = *page.RingGrid();
    // Column 3 of the ring grid is the count still uncut: both D1 are placed, 2 - 2 = 0, and one
    // of two R2 is, 2 - 1 = 1. The text colour differs between a finished and an unfinished part.
    EXPECT_EQ(rings.GetValueRowCol(1, 3), "0");
    EXPECT_EQ(rings.GetValueRowCol(2, 3), "1");
    EXPECT_EQ(rings.GetStyleRowCol(1, 3).textColour.value_or(0), GridRgb(128, 0, 128));
    EXPECT_EQ(rings.GetStyleRowCol(2, 3).textColour.value_or(0), GridRgb(255, 24, 24));
    // Column 3 of the stock grid counts plates used, not plates left: one P1 of the five is cut.
    EXPECT_EQ(page.StockGrid()->GetValueRowCol(1, 3), "1");
}

TEST_F(ResultPagesTest, ClearingConfirmDropsLayoutFromTotalsButKeepsItListed) {
    CSummaryPage& page = Summary();
    // Read before the layout is dropped, for the comparison at the end.
    const QString partsArea = page.TotalField(CSummaryPage::kPartsArea)->text();
    // The cell gets its new value first and the handler runs after it, the order in which a ticked
    // box would reach the page.
    page.LayoutGrid()->SetValueRange(CGridRange::Cell(1, CSummaryPage::kLayoutConfirm), QStringLiteral("0"));
    page.OnLayoutCellButton(1, CSummaryPage::kLayoutConfirm);
    EXPECT_FALSE(m_doc.GetJob().GetResult().GetLayoutAt(0)->IsAccepted());
    EXPECT_EQ(page.LayoutGrid()->GetRowCount(), 2);
    // Without the P1 layout the sheets go from 2 to 1, both D1 count as uncut again (0 to 2) and
    // the P1 plate is no longer used (1 to 0). The layout keeps its row, so it can be confirmed
    // again.
    EXPECT_EQ(page.TotalField(CSummaryPage::kSheets)->text(), "1");
    EXPECT_EQ(page.RingGrid()->GetValueRowCol(1, 3), "2");
    EXPECT_EQ(page.StockGrid()->GetValueRowCol(1, 3), "0");
    // The parts area does not follow the confirm box, unlike the sheet count.
    EXPECT_EQ(page.TotalField(CSummaryPage::kPartsArea)->text(), partsArea);
}

TEST_F(ResultPagesTest, SelectingLayoutRowHighlightsItsParts) {
    CSummaryPage& page = Summary();
    // Row 2 is the P2 layout, which holds R2 alone, so ring row 2 turns cyan and ring row 1 stays
    // grey.
    page.LayoutGrid()->SetCurrentCell(2, 1);
    page.OnLayoutRowChanged();
    EXPECT_EQ(page.RingGrid()->GetStyleRowCol(1, 1).interior.value_or(0), kGridReadOnlyGrey);
    EXPECT_EQ(page.RingGrid()->GetStyleRowCol(2, 1).interior.value_or(0), GridRgb(0, 255, 255));
    // The same link the other way: choosing D1 marks the P1 layout, and the mark on layout row 2
    // is gone.
    page.RingGrid()->SetCurrentCell(1, 1);
    page.OnRingRowChanged();
    EXPECT_EQ(page.LayoutGrid()->GetStyleRowCol(1, 1).interior.value_or(0), GridRgb(0, 255, 255));
    EXPECT_EQ(page.LayoutGrid()->GetStyleRowCol(2, 1).interior.value_or(0), kGridReadOnlyGrey);
}

// The tests above call the page's handlers; here the grids' own
// notifications reach them. Each move is made silently first, so that only
// the named notification can have changed the page.
TEST_F(ResultPagesTest, TheSummaryGridsNotificationsReachThePage) {
    CSummaryPage& page = Summary();
    CSGridWnd& layouts = *page.LayoutGrid();
    CSGridWnd& rings = *page.RingGrid();
    const quint32 marked = GridRgb(0, 255, 255);
    {
        // The blocker must end with its block, since a blocked grid would also swallow the Notify
        // that follows.
        const QSignalBlocker silent(&layouts);
        layouts.SetCurrentCell(2, 1);
    }
    // Proves that the silent move left the page alone; without this check the next one could pass
    // for the wrong reason.
    EXPECT_NE(rings.GetStyleRowCol(2, 1).interior.value_or(0), marked);
    layouts.Notify(EGridNotify::RowChanged);
    EXPECT_EQ(rings.GetStyleRowCol(2, 1).interior.value_or(0), marked);
    {
        const QSignalBlocker silent(&rings);
        rings.SetCurrentCell(1, 1);
    }
    EXPECT_NE(layouts.GetStyleRowCol(1, 1).interior.value_or(0), marked);
    rings.Notify(EGridNotify::RowChanged);
    EXPECT_EQ(layouts.GetStyleRowCol(1, 1).interior.value_or(0), marked);
    {
        const QSignalBlocker silent(&layouts);
        // Notify is given the kind of event but no cell, so the current cell is put on the confirm
        // box of row 1 beforehand.
        layouts.SetCurrentCell(1, CSummaryPage::kLayoutConfirm);
        layouts.SetValueRange(CGridRange::Cell(1, CSummaryPage::kLayoutConfirm), QStringLiteral("0"));
    }
    // The cell already reads "0" while the layout is still accepted: the grid's text alone does
    // not change the result.
    EXPECT_TRUE(m_doc.GetJob().GetResult().GetLayoutAt(0)->IsAccepted());
    layouts.Notify(EGridNotify::ButtonClicked);
    EXPECT_FALSE(m_doc.GetJob().GetResult().GetLayoutAt(0)->IsAccepted());
    EXPECT_EQ(page.TotalField(CSummaryPage::kSheets)->text(), "1");
}

TEST_F(ResultPagesTest, DetailsStepsThroughLayouts) {
    CDetailsPage& page = Details();
    // The index counts from 0, while the number box and caption count from 1: index 1 shows as "2"
    // further down.
    EXPECT_EQ(page.GetIndex(), 0);
    EXPECT_EQ(page.CaptionLabel()->text(), "of 2");
    EXPECT_FALSE(page.StepButton(CDetailsPage::kPrev)->isEnabled());
    EXPECT_TRUE(page.StepButton(CDetailsPage::kNext)->isEnabled());
    EXPECT_TRUE(page.PlateLabel()->text().startsWith("Stk: P1  ["));
    EXPECT_TRUE(page.PlateLabel()->text().contains("-steel-"));
    EXPECT_EQ(page.PartsGrid()->GetValueRowCol(1, 1), "D1");
    // The first 16 characters are compared, exactly the length of the expected text, so the
    // measurements after it are left open.
    EXPECT_EQ(page.PartsGrid()->GetStyleRowCol(1, 1).GetUserAttribute(kToolTipAttribute).left(16),
              "DiscId : D1, Dia");
    // Compares which layout object the window holds, so an equal copy would not pass.
    EXPECT_EQ(page.LayoutWindow()->GetLayout(), m_doc.GetJob().GetResult().GetLayoutAt(0));
    page.OnNextLayout();
    EXPECT_EQ(page.GetIndex(), 1);
    EXPECT_EQ(page.LayoutWindow()->GetLayout(), m_doc.GetJob().GetResult().GetLayoutAt(1));
    EXPECT_EQ(page.NumberEdit()->text(), "2");
    EXPECT_FALSE(page.StepButton(CDetailsPage::kLast)->isEnabled());
    // The search is case-sensitive, so a text beginning with "DiscId : " would not match by that
    // beginning.
    EXPECT_TRUE(page.PartsGrid()->GetStyleRowCol(1, 1).GetUserAttribute(kToolTipAttribute).contains("ID : "));
    // A step past the last layout is ignored: the index stays 1 and does not wrap to 0.
    page.OnNextLayout();
    EXPECT_EQ(page.GetIndex(), 1);
}

TEST_F(ResultPagesTest, InvalidLayoutNumberKeepsShownLayout) {
    CDetailsPage& page = Details();
    // With two layouts the valid numbers are 1 and 2, so 0 and 3 are the nearest wrong ones on
    // either side. Messages are cleared each round so that exactly one is expected.
    for (const char* typed : {"0", "3"}) {
        m_ui->messages.clear();
        page.NumberEdit()->setText(QString::fromLatin1(typed));
        page.OnLayoutNumber();
        EXPECT_EQ(m_ui->MessageTexts(),
                  QStringList{"This is not a valid layout number. Please enter a valid layout number."});
        EXPECT_EQ(page.GetIndex(), 0);
    }
    page.NumberEdit()->setText(QStringLiteral("2"));
    page.OnLayoutNumber();
    EXPECT_EQ(page.GetIndex(), 1);
}

TEST_F(ResultPagesTest, RejectTurnsButtonRedAndAcceptsAgain) {
    CDetailsPage& page = Details();
    page.OnRejectLayout();
    // The button names what the next click will do, so a rejected layout offers "Accept". Its
    // colour 255 has just the low byte set, which is red here, and 0xFF00 the byte above it.
    EXPECT_EQ(page.RejectButton()->text(), "Accept");
    EXPECT_EQ(page.RejectButton()->GetColor(), 255u);
    EXPECT_FALSE(m_doc.GetJob().GetResult().GetLayoutAt(0)->IsAccepted());
    // The sheet count covers accepted layouts: 2 becomes 1 on rejecting and 2 again on accepting.
    EXPECT_EQ(m_doc.GetJob().GetResult().GetSheetCount(), 1);
    page.OnRejectLayout();
    EXPECT_EQ(page.RejectButton()->text(), "Reject");
    EXPECT_EQ(page.RejectButton()->GetColor(), 0xFF00u);
    EXPECT_EQ(m_doc.GetJob().GetResult().GetSheetCount(), 2);
}

TEST_F(ResultPagesTest, UpdateInventoryButtonFollowsUpdatedFlag) {
    CSummaryPage& page = Summary();
    EXPECT_TRUE(page.UpdateInventoryButton()->isEnabled());
    m_doc.SetInventoryUpdated(true);
    // The page is left and entered again after the flag changes, because entering is when the
    // button has to show the new state.
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kDetails));
    Summary();
    EXPECT_FALSE(page.UpdateInventoryButton()->isEnabled());
}

// Without an inventory the program was put together wrongly: it says so in
// its error log, then that the update cannot be made, and changes nothing.
TEST_F(ResultPagesTest, UpdateInventoryWithoutAnInventorySaysSoAndChangesNothing) {
    // Takes the inventory out and keeps the one that was installed, to be put back below.
    std::unique_ptr<CsInventory> installed = InstallInventory(nullptr);
    const bool wasFatal = SetMissingServicesFatal(false);
    // Cleared so that a modified document at the end could come only from the click.
    m_doc.SetModifiedFlag(false);
    Summary().UpdateInventoryButton()->click();
    // Both program-wide settings are restored before the first ASSERT, which returns at once on
    // failure and would otherwise leave later tests without an inventory.
    SetMissingServicesFatal(wasFatal);
    InstallInventory(std::move(installed));
    // Fatal because the next lines index both messages.
    ASSERT_EQ(m_ui->messages.size(), 2u) << m_ui->MessageTexts().join('|').toStdString();
    EXPECT_TRUE(m_ui->messages[0].text.contains("put together without its inventory"));
    EXPECT_EQ(m_ui->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(m_ui->messages[1].text, QString::fromLatin1(kInventoryUnavailable));
    EXPECT_FALSE(m_doc.GetInventoryUpdated());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ResultPagesTest, SingleLayoutDisablesEveryStepButton) {
    // Removing the P2 layout directly leaves the totals behind, so the results are recalculated
    // before the page is opened.
    m_doc.GetJob().GetResult().GetLayouts().pop_back();
    m_doc.RecalculateResults();
    CDetailsPage& page = Details();
    for (int b : {CDetailsPage::kFirst, CDetailsPage::kPrev, CDetailsPage::kNext, CDetailsPage::kLast})
        EXPECT_FALSE(page.StepButton(b)->isEnabled()) << b;
    // The handlers are called although their buttons are disabled: they must hold the index at 0
    // by themselves.
    page.OnNextLayout();
    page.OnPrevLayout();
    EXPECT_EQ(page.GetIndex(), 0);
    EXPECT_EQ(page.CaptionLabel()->text(), "of 1");
}
