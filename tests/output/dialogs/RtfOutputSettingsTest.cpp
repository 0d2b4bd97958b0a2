/*
 * Exercises the dialog in which the items of a report are ordered and flagged. The dialog shows
 * the item list in a grid; buttons and keys change the grid, OK carries order and flags back into
 * the list, and Cancel drops them. A test therefore edits the dialog, closes it through its button
 * box and then looks at the list. Grid rows count from 1 and list entries from 0, so row 4 is
 * entry 3.
 */
#include "foundation/grid/CSGridWnd.h"
#include "output/dialogs/CRtfOutputSettings.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/ReportPreviews.h"
#include "support/ScopedTestProfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Codes name the items whatever their order, so comparing them shows a move. They are not
// positions: 3 does not occur, and the fourth entry has code 4.
std::vector<int> Codes(const COutputItems& items) {
    std::vector<int> codes;
    for (const CItem& item : items.GetItems())
        codes.push_back(item.code);
    return codes;
}

// Clicks the button without running the dialog's event loop. A failed ASSERT leaves this helper
// only; the calling test goes on.
void Press(CRtfOutputSettings& dlg, QDialogButtonBox::StandardButton which) {
    auto* box = dlg.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

class RtfOutputSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { items.AddItems(); }

    // Declared before the items, so the profile is set up before the list is built and outlives
    // it.
    ScopedTestProfile profile;
    CRingsOutputItems items;
};

TEST_F(RtfOutputSettingsTest, OpensOnTheFirstItemWithItsPreview) {
    CRtfOutputSettings dlg(items, 1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Report Settings..."));
    CSGridWnd& grid = *dlg.Grid();
    EXPECT_EQ(grid.ControlId(), 6039);
    ASSERT_EQ(grid.GetRowCount(), 10);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("Project Details"));
    // Column 4 is hidden and carries the item's code, here 10 for the last item; columns 2 and 3
    // hold the show and page break flags as "1" or "0".
    EXPECT_EQ(grid.GetValueRowCol(10, 4), QStringLiteral("10"));
    EXPECT_EQ(grid.GetValueRowCol(4, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("0"));
    EXPECT_TRUE(grid.IsColHidden(4));
    EXPECT_TRUE(grid.IsCellUserReadOnly(3, 1));
    EXPECT_FALSE(grid.GetAllowAppendRow());
    EXPECT_FALSE(grid.GetAllowDeleteRows());
    EXPECT_FALSE(grid.GetModifiedFlag());
    EXPECT_FALSE(dlg.UpButton()->isEnabled());
    EXPECT_TRUE(dlg.DownButton()->isEnabled());
    EXPECT_EQ(dlg.ShownPreview(), kPreviewProjectDetails);
    ASSERT_NE(dlg.Preview()->pixmap().isNull(), true);
    EXPECT_EQ(dlg.Preview()->pixmap().width(), 220);
    // The dialog is not shown in these tests, so isVisible would be false for any control;
    // isHidden tells whether this one was hidden on purpose.
    EXPECT_TRUE(dlg.ReducePartsCheck()->isHidden());
    EXPECT_TRUE(dlg.ShadeHeaderCheck()->isChecked());
}

TEST_F(RtfOutputSettingsTest, EveryItemHasAPreviewPicture) {
    CRtfOutputSettings dlg(items, 0);
    for (int row = 1; row <= 10; ++row) {
        ASSERT_TRUE(dlg.Grid()->SetCurrentCell(row, 1));
        EXPECT_EQ(dlg.ShownPreview(), items.GetItemAt(row - 1).previewBitmap);
        EXPECT_FALSE(dlg.Preview()->pixmap().isNull()) << row;
        EXPECT_EQ(dlg.UpButton()->isEnabled(), row > 1);
        EXPECT_EQ(dlg.DownButton()->isEnabled(), row < 10);
    }
    EXPECT_FALSE(dlg.ReducePartsCheck()->isHidden());
}

TEST_F(RtfOutputSettingsTest, DownAndUpReorderAndOkKeepsTheOrderAndFlags) {
    CRtfOutputSettings dlg(items, 1);
    CSGridWnd& grid = *dlg.Grid();
    // This writes to the model directly, not through user input, so the modified flag is set by
    // hand on the next line.
    grid.Model().SetValue(1, 3, QStringLiteral("1")); // page break after Project Details
    grid.SetModifiedFlag(true);
    // The current cell is still in row 1. It moves along with the item, so a second press would
    // carry the same item further.
    dlg.OnDown(); // Project Details goes to row 2
    int row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("Project Details"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("1"));
    EXPECT_TRUE(dlg.UpButton()->isEnabled());
    ASSERT_TRUE(grid.SetCurrentCell(10, 2));
    // Row 10 changes places with row 9, which puts code 10 before code 9 in the result.
    dlg.OnUp(); // Each Layout Details above Layout Summary Details
    // Row 3 was touched by neither move, so this hides the item with code 2, entry 2 of the list.
    grid.Model().SetValue(3, 2, QStringLiteral("0"));
    dlg.ShadeHeaderCheck()->setChecked(false);
    Press(dlg, QDialogButtonBox::Ok);

    EXPECT_EQ(Codes(items), (std::vector<int>{1, 0, 2, 4, 5, 6, 7, 8, 10, 9}));
    EXPECT_EQ(items.GetItemAt(1).pageBreak, 1);
    EXPECT_EQ(items.GetItemAt(1).caption, QStringLiteral("Project Details"));
    EXPECT_EQ(items.GetItemAt(2).show, 0);
    EXPECT_EQ(items.GetShadeHeader(), 0);
}

TEST_F(RtfOutputSettingsTest, UpOnTheFirstRowAndDownOnTheLastDoNothing) {
    CRtfOutputSettings dlg(items, 1);
    dlg.OnUp();
    ASSERT_TRUE(dlg.Grid()->SetCurrentCell(10, 1));
    dlg.OnDown();
    int row = 0, col = 0;
    ASSERT_TRUE(dlg.Grid()->GetCurrentCell(row, col));
    EXPECT_EQ(row, 10);
    Press(dlg, QDialogButtonBox::Ok);
    EXPECT_EQ(Codes(items), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(RtfOutputSettingsTest, SpaceTogglesTheFlagsOfTheCurrentRow) {
    CRtfOutputSettings dlg(items, 1);
    CSGridWnd& grid = *dlg.Grid();
    // Row 4 starts with show 1 and page break 0, so one press of the space bar on each flag turns
    // them into 0 and 1.
    ASSERT_TRUE(grid.SetCurrentCell(4, 2));
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_TRUE(grid.SetCurrentCell(4, 3));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(grid.GetModifiedFlag());
    Press(dlg, QDialogButtonBox::Ok);
    EXPECT_EQ(items.GetItemAt(3).show, 0);
    EXPECT_EQ(items.GetItemAt(3).pageBreak, 1);
    // The row above keeps its flag, so the key reached the current row alone.
    EXPECT_EQ(items.GetItemAt(2).show, 1);
}

TEST_F(RtfOutputSettingsTest, CancelLeavesTheListAsItWas) {
    CRtfOutputSettings dlg(items, 1);
    // Order, flag and check box are all changed first, so that Cancel has one of each to discard.
    dlg.OnDown();
    dlg.Grid()->Model().SetValue(1, 2, QStringLiteral("0"));
    dlg.ShadeHeaderCheck()->setChecked(false);
    Press(dlg, QDialogButtonBox::Cancel);
    EXPECT_EQ(Codes(items), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(items.GetItemAt(0).show, 1);
    EXPECT_EQ(items.GetShadeHeader(), 1);
}

} // namespace
