/*
 * Tests how a grid gains rows, through its popup menu and through Tab, and how it gives back
 * appended rows that nobody edited. The first two suites run tables of cases: each builds a grid
 * with FillGrid, attaches a NotifyRecorder after the setup, performs one user action, then
 * compares the row count and the RowAppended notice. The GridAppendedRows tests combine
 * TabToTheEnd and TypeInto to get untouched and edited rows before they call
 * DropUntouchedAppendedRows. Grid rows and columns count from 1, while Qt's own header sections
 * count from 0.
 */
#include "GridTestApp.h"
#include "support/QStringPrinter.h"
#include "support/gui/PopupMenuDriver.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests for presence only: neither the order nor a repeated notice makes a difference here.
bool Sent(const NotifyRecorder& rec, EGridNotify what) {
    const auto sent = rec.Notifications();
    return std::find(sent.begin(), sent.end(), what) != sent.end();
}

// The RowAppended sent, with the current cell it was sent with.
NotifyRecord AppendNotice(const NotifyRecorder& rec) {
    // The first match wins, so a second append in the same recording would go unseen.
    for (const NotifyRecord& r : rec.records)
        if (r.what == EGridNotify::RowAppended)
            return r;
    return {EGridNotify::CellMoved, 0, 0}; // none: no append sends this
}

// Where in the grid window the right click lands.
enum class Spot { EmptyArea, ColumnHeading, Corner, Cell };

// One right click on a grid of three columns, made with the given number of rows.
struct PopupCase {
    const char* what;
    Spot spot;
    int rows; // rows before
    bool allowAppend;
};

// Spot::Cell clicks cell (1, 2), so a case that uses it needs at least one row before the click.
const PopupCase kPopupCases[] = {
    {"empty area of an empty table", Spot::EmptyArea, 0, true},
    {"column heading of an empty table", Spot::ColumnHeading, 0, true},
    {"corner heading of an empty table", Spot::Corner, 0, true},
    {"empty area below the last row", Spot::EmptyArea, 2, true},
    {"a cell", Spot::Cell, 2, true},
    {"empty area, appending forbidden", Spot::EmptyArea, 0, false},
    {"column heading, appending forbidden", Spot::ColumnHeading, 0, false},
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// PopupCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.what;
}

// The headings and the corner button are widgets of their own beside the viewport, so each spot
// picks its target widget and gives a point relative to that widget. The result is whatever
// ChoosePopupItem reports: the item's text when it was chosen.
QString RightClickAndChoose(CSGridWnd& grid, Spot spot, const QString& item) {
    switch (spot) {
    case Spot::EmptyArea:
        // Ten pixels above the bottom edge lies below the last row only while the rows do not fill
        // the viewport.
        return ChoosePopupItem(grid.viewport(), QPoint(40, grid.viewport()->height() - 10), item);
    case Spot::ColumnHeading: {
        QHeaderView* h = grid.horizontalHeader();
        return ChoosePopupItem(h->viewport(), QPoint(h->sectionViewportPosition(0) + 5, h->height() / 2),
                               item);
    }
    case Spot::Corner:
        // The corner is looked up by type, and findChild takes the first button it meets.
        return ChoosePopupItem(grid.findChild<QAbstractButton*>(), QPoint(2, 2), item);
    case Spot::Cell:
        return ChoosePopupItem(grid.viewport(), grid.visualRect(grid.Model().IndexOf(1, 2)).center(), item);
    }
    return QString();
}

class PopupAppend : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupAppend, AppendRowFromAnywhereInTheWindow) {
    const PopupCase& t = GetParam();
    CSGridWnd grid;
    FillGrid(grid, t.rows, 3);
    grid.SetAllowAppendRow(t.allowAppend);
    NotifyRecorder rec(grid);
    // Expected in the forbidden cases too: the item can still be chosen there, but the grid must
    // not act on it.
    EXPECT_EQ(RightClickAndChoose(grid, t.spot, QStringLiteral("Append Row")), QStringLiteral("Append Row"));
    if (!t.allowAppend) {
        EXPECT_EQ(grid.GetRowCount(), t.rows);
        EXPECT_FALSE(Sent(rec, EGridNotify::RowAppended));
        return;
    }
    ASSERT_EQ(grid.GetRowCount(), t.rows + 1);
    // The record also holds the current cell at the time of sending, so the new row must already
    // be current by then. With 2 rows before, the notice carries row 3, column 1.
    EXPECT_EQ(AppendNotice(rec), (NotifyRecord{EGridNotify::RowAppended, t.rows + 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Grid, PopupAppend, ::testing::ValuesIn(kPopupCases),
                         [](const ::testing::TestParamInfo<PopupCase>& testCase) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so the index is used and not the descriptive text. The first
                             // case becomes case0.
                             return "case" + std::to_string(testCase.index);
                         });

TEST(GridPopup, HeadingMenuEnablesTheExpressionsOfItsColumn) {
    CSGridWnd grid;
    FillGrid(grid, 0, 3);
    // Only column 2 gets the command, so the same menu item must fail over column 1 and work over
    // column 2.
    grid.EnableExpressionCommands(2, true, false);
    // Choosing an item proves it is enabled in the menu that came up there.
    EXPECT_EQ(RightClickAndChoose(grid, Spot::ColumnHeading, QStringLiteral("Evaluate Expression...")),
              QStringLiteral("<no item>")); // the heading of column 1
    QHeaderView* h = grid.horizontalHeader();
    // RightClickAndChoose aims at the first section only, so the middle of grid column 2, which is
    // header section 1, is worked out here.
    const QPoint second(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2);
    std::vector<EExpressionMode> modes;
    // The callback takes the place of the expression editor and records the mode, which shows that
    // the choice called it once and with which command.
    grid.SetExpressionEditor([&modes](CSGridWnd&, EExpressionMode mode) { modes.push_back(mode); });
    EXPECT_EQ(ChoosePopupItem(h->viewport(), second, QStringLiteral("Evaluate Expression...")),
              QStringLiteral("Evaluate Expression..."));
    EXPECT_EQ(modes, std::vector<EExpressionMode>{EExpressionMode::Evaluate});
}

// One Tab or Shift+Tab in a table with three columns and no rows.
struct EmptyTabCase {
    const char* what;
    bool backwards;
    bool allowAppend;
    int frozenCols;
    int wantRows;
    int wantCol; // current column after (0: none)
};

// Where a row is added, wantCol is frozenCols + 1: with one frozen column the current cell ends in
// column 2.
const EmptyTabCase kEmptyTabCases[] = {
    {"Tab gives the first row", false, true, 0, 1, 1},
    {"Tab starts after the frozen columns", false, true, 1, 1, 2},
    {"Tab without permission adds nothing", false, false, 0, 0, 0},
    {"Shift+Tab adds nothing", true, true, 0, 0, 0},
};

void PrintTo(const EmptyTabCase& c, std::ostream* os) {
    *os << c.what;
}

class EmptyTableTab : public ::testing::TestWithParam<EmptyTabCase> {};

TEST_P(EmptyTableTab, FirstRowOnlyWhereAppendingIsAllowed) {
    const EmptyTabCase& t = GetParam();
    CSGridWnd grid;
    FillGrid(grid, 0, 3);
    grid.SetAllowAppendRow(t.allowAppend);
    grid.SetFrozenCols(t.frozenCols);
    grid.setFocus();
    NotifyRecorder rec(grid);
    // Qt delivers Shift+Tab as Key_Backtab with the shift modifier, so both the key and the
    // modifier change with the direction.
    QTest::keyClick(&grid, t.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    t.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(grid.GetRowCount(), t.wantRows);
    // Holds because a case wants either no row or exactly one.
    EXPECT_EQ(Sent(rec, EGridNotify::RowAppended), t.wantRows == 1);
    // With wantCol 0 no row was added, so there is no current cell and no notice to compare.
    if (t.wantCol) {
        EXPECT_EQ(Current(grid), std::make_pair(1, t.wantCol));
        EXPECT_EQ(AppendNotice(rec), (NotifyRecord{EGridNotify::RowAppended, 1, t.wantCol}));
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, EmptyTableTab, ::testing::ValuesIn(kEmptyTabCases),
                         [](const ::testing::TestParamInfo<EmptyTabCase>& testCase) {
                             return "case" + std::to_string(testCase.index);
                         });

// A parent that starts each appended row with column 2 of the row above.
void CopyColumnTwoOnAppend(CSGridWnd& grid) {
    QObject::connect(&grid, &CSGridWnd::GridNotify, [](CSGridWnd* g, EGridNotify what) {
        int row = 0, col = 0;
        // Row 1 has no row above it to copy from. The current cell identifies the new row because
        // the grid moves there before it sends the notice.
        if (what == EGridNotify::RowAppended && g->GetCurrentCell(row, col) && row >= 2)
            g->Model().SetValue(row, 2, g->GetValueRowCol(row - 1, 2));
    });
}

// Tab on the last cell of the last row appends a row. Each call works out the last cell anew, so
// two calls in a row append two rows.
void TabToTheEnd(CSGridWnd& grid) {
    grid.setFocus();
    grid.SetCurrentCell(grid.GetRowCount(), grid.GetColCount());
    QTest::keyClick(&grid, Qt::Key_Tab);
}

// Goes through the cell's editor, so that the change counts as the user's, and stores it at once.
// It works only for cells edited in a line edit. A failed ASSERT leaves just this helper, and the
// calling test carries on.
void TypeInto(CSGridWnd& grid, int row, int col, const QString& text) {
    grid.SetCurrentCell(row, col);
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    ASSERT_TRUE(grid.StoreCurrentCell());
}

TEST(GridAppendedRows, UntouchedRowsAtTheEndGoAndTheTableIsUnmodifiedAgain) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    CopyColumnTwoOnAppend(grid);
    TabToTheEnd(grid);
    TabToTheEnd(grid);
    ASSERT_EQ(grid.GetRowCount(), 4);
    // Row 3 took the text from row 2 and row 4 took it from row 3. Values set by the parent during
    // the notice must not make a row count as edited.
    EXPECT_EQ(grid.GetValueRowCol(4, 2), QStringLiteral("r2c2"));
    EXPECT_TRUE(grid.GetModifiedFlag());
    EXPECT_EQ(grid.DropUntouchedAppendedRows(), 2);
    EXPECT_EQ(grid.GetRowCount(), 2);
    // The appends were the only changes, so removing both rows brings back the unmodified state.
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST(GridAppendedRows, AnEditedAppendedRowStaysWithTheRowsAboveIt) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    CopyColumnTwoOnAppend(grid);
    TabToTheEnd(grid);
    TypeInto(grid, 3, 1, QStringLiteral("named"));
    TabToTheEnd(grid);
    // Rows 3 and 4 were both appended, but only row 3 was typed into, so just row 4 goes.
    EXPECT_EQ(grid.DropUntouchedAppendedRows(), 1);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("named"));
    EXPECT_TRUE(grid.GetModifiedFlag());
}

TEST(GridAppendedRows, EditsElsewhereKeepTheTableModified) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    TypeInto(grid, 1, 1, QStringLiteral("changed"));
    TabToTheEnd(grid);
    // Dropping the row must not clear the flag here, because the edit in row 1 is still in the
    // table.
    EXPECT_EQ(grid.DropUntouchedAppendedRows(), 1);
    EXPECT_TRUE(grid.GetModifiedFlag());

    // An edit made after the append, above it, counts as well.
    CSGridWnd other;
    FillGrid(other, 2, 3);
    TabToTheEnd(other);
    TypeInto(other, 1, 3, QStringLiteral("later"));
    EXPECT_EQ(other.DropUntouchedAppendedRows(), 1);
    EXPECT_TRUE(other.GetModifiedFlag());
}

TEST(GridAppendedRows, OnlyRowsTheGridAppendedGoAndOneRowStays) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    grid.SetRowCount(3); // the owner's row, not an append
    EXPECT_EQ(grid.DropUntouchedAppendedRows(), 0);
    EXPECT_EQ(grid.GetRowCount(), 3);

    CSGridWnd empty;
    FillGrid(empty, 0, 3);
    empty.setFocus();
    QTest::keyClick(&empty, Qt::Key_Tab);
    ASSERT_EQ(empty.GetRowCount(), 1);
    // This row was appended by the grid and left untouched, yet it stays: dropping it would leave
    // the table without rows.
    EXPECT_EQ(empty.DropUntouchedAppendedRows(), 0);
    EXPECT_EQ(empty.GetRowCount(), 1);
}

TEST(GridAppendedRows, DeletingOrRefillingForgetsTheAppendedRows) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    TabToTheEnd(grid);
    // Clearing the flag makes the grid forget which rows it appended, so row 3 now counts as the
    // owner's and the drop returns 0.
    grid.SetModifiedFlag(false); // the owner filled the table anew
    EXPECT_EQ(grid.DropUntouchedAppendedRows(), 0);
    EXPECT_EQ(grid.GetRowCount(), 3);
}

} // namespace
