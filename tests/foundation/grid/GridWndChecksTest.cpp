/*
 * Covers the column checks a grid runs on its data and the saving of column widths in the profile.
 * CheckColNotEmpty and CheckColUnique return true when they find a fault, and their last argument
 * decides whether it is also reported. Fake UI services collect the messages, so no dialog opens.
 * The width tests write to a test profile and read it back through LoadColumnLayout, which also
 * names the entry under which the grid saves when it is destroyed.
 */
#include "GridTestApp.h"
#include "foundation/util/Profile.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>

namespace {
TEST(GridChecks, EmptyCellIsReportedWithRowAndTrimmedHeading) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    grid.Model().SetValue(0, 1, QStringLiteral("  Name "));
    grid.Model().SetValue(2, 1, QString());
    // Row 2 is the first empty one. Besides the message, the check moves the current cell there,
    // so the user lands on the fault.
    EXPECT_TRUE(grid.CheckColNotEmpty(1, nullptr, true));
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Error : Row 2 is empty. Name cannot be empty."}));
    EXPECT_EQ(Current(grid), std::make_pair(2, 1));
}

TEST(GridChecks, NotEmptyIgnoresOneRowTablesAndCountsABlankAsText) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 1, 2);
    grid.Model().SetValue(1, 1, QString());
    // In a table of one row an empty cell is let through; the same check starts to matter from two
    // rows on.
    EXPECT_FALSE(grid.CheckColNotEmpty(1, nullptr, true));
    grid.SetRowCount(2);
    // A single blank counts as text here, unlike in IsRowEmpty, where a cell of blanks is empty.
    grid.Model().SetValue(1, 1, QStringLiteral(" "));
    grid.Model().SetValue(2, 1, QStringLiteral("x"));
    EXPECT_FALSE(grid.CheckColNotEmpty(1, nullptr, true));
    EXPECT_TRUE(ui->messages.empty());
}

TEST(GridChecks, EmptyRowsAreExcusedByIsRowEmpty) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    CGridStyle box;
    box.SetControl(EGridControl::CheckBox).SetValue(QStringLiteral("1"));
    grid.SetStyleRange(CGridRange::Cell(2, 3), box);
    grid.Model().SetValue(2, 1, QString());
    grid.Model().SetValue(2, 2, QStringLiteral("  "));
    // Row 2 holds an empty text, two blanks and a ticked check box, and still counts as empty: the
    // check box does not make a row used.
    EXPECT_TRUE(CSGridWnd::IsRowEmpty(grid, 2));
    EXPECT_FALSE(grid.CheckColNotEmpty(1, &CSGridWnd::IsRowEmpty, true));
    grid.Model().SetValue(2, 2, QStringLiteral("5"));
    // With "5" in column 2 the row is in use, so its empty column 1 is a fault again. The false
    // keeps the check silent.
    EXPECT_TRUE(grid.CheckColNotEmpty(1, &CSGridWnd::IsRowEmpty, false));
    EXPECT_TRUE(ui->messages.empty());
}

TEST(GridChecks, DuplicatesIgnoreCaseAndBlanksAndNameTheFirstPair) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 6, 2);
    grid.Model().SetValue(0, 1, QStringLiteral("Name"));
    grid.Model().SetValue(2, 1, QStringLiteral("abc"));
    grid.Model().SetValue(5, 1, QStringLiteral("  ABC "));
    grid.Model().SetValue(3, 1, QString());
    grid.Model().SetValue(4, 1, QString());
    // Texts are compared without outer blanks and case, so "abc" and "  ABC " are twins, while the
    // empty rows 3 and 4 are no pair. The current cell moves to the later row, 5.
    EXPECT_TRUE(grid.CheckColUnique(1, true));
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Duplicates not allowed. Name of Row 2 and Row 5 are same."}));
    EXPECT_EQ(Current(grid), std::make_pair(5, 1));
    EXPECT_FALSE(grid.CheckColUnique(2, false));
    // The grid has two columns; a column that does not exist has no duplicates.
    EXPECT_FALSE(grid.CheckColUnique(7, true));
}

TEST(GridChecks, FirstPairIsTheEarliestRowWithATwin) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 5, 1);
    // Rows 3 and 4 meet before rows 1 and 5 would, but row 1 comes first.
    const QStringList names = {"a", "b", "c", "c", "A"};
    for (int r = 1; r <= 5; ++r)
        grid.Model().SetValue(r, 1, names[r - 1]);
    EXPECT_TRUE(grid.CheckColUnique(1, true));
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Duplicates not allowed. H1 of Row 1 and Row 5 are same."}));
}

TEST(GridWidths, SavedWidthsComeBackOnTheSameColumnsAndHiddenOnesAreNotSaved) {
    ScopedTestProfile profile;
    {
        CSGridWnd grid;
        FillGrid(grid, 2, 4);
        grid.LoadColumnLayout(QStringLiteral(" TEST_GRID "));
        grid.SetColWidth(1, 111);
        grid.SetColWidth(3, 133);
        grid.HideCols(2, 2);
    } // saved as the window goes
    // Hidden column 2 is left out, and the blanks around the grid's name are not part of the key.
    EXPECT_EQ(GetProfileString("Grid", "TEST_GRIDName"), QStringLiteral("1,3,4"));
    // Widths stand in the same order as the column numbers. Only the first two are compared, since
    // column 4 kept a width the test did not set.
    EXPECT_EQ(GetProfileString("Grid", "TEST_GRIDWidth").section(',', 0, 1), QStringLiteral("111,133"));
    CSGridWnd again;
    FillGrid(again, 2, 4);
    again.SetModifiedFlag(true);
    again.LoadColumnLayout(QStringLiteral("TEST_GRID"));
    EXPECT_EQ(again.GetColWidth(1), 111);
    EXPECT_EQ(again.GetColWidth(3), 133);
    // Loading widths leaves the flag as it found it, here set, so unsaved edits are not forgotten.
    EXPECT_TRUE(again.GetModifiedFlag());
    again.SetModifiedFlag(false);
    again.SetColWidthKeepModified(2, 50);
    EXPECT_FALSE(again.GetModifiedFlag());
    EXPECT_EQ(again.GetStyleRowCol(0, 0).interior.value_or(0), kGridCornerColour);
}

TEST(GridWidths, DamagedListsAreSkippedEntryByEntry) {
    ScopedTestProfile profile;
    // Entries pair up by position: 2 with 120, x with 90, 9 with 70, 3 with -5, and 1 with
    // nothing. Only the first pair is usable, and a bad entry must not shift the ones after it.
    WriteProfileString("Grid", "BADName", "2,x,9,3,1");
    WriteProfileString("Grid", "BADWidth", "120,90,70,-5");
    CSGridWnd grid;
    FillGrid(grid, 1, 3);
    // Read before loading, so that "unchanged" is judged against the real starting widths.
    const int before3 = grid.GetColWidth(3), before1 = grid.GetColWidth(1);
    grid.LoadColumnLayout(QStringLiteral("BAD"));
    EXPECT_EQ(grid.GetColWidth(2), 120);
    EXPECT_EQ(grid.GetColWidth(3), before3); // negative width skipped
    EXPECT_EQ(grid.GetColWidth(1), before1); // no width paired with it
}
} // namespace
