/*
 * Drives the grid with simulated keys and clicks and checks where the current cell goes and which
 * notification codes are sent, in which order. A table of cases covers Tab and Shift+Tab,
 * including hidden columns and the row appended at the end. The other tests use NotifyRecorder or
 * a handler of their own, connected after the starting cell is set, so that only the action under
 * test is logged. The order of codes matters because a parent reads the grid's state while it
 * handles them.
 */
#include "GridTestApp.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct TabCase {
    const char* what;
    int row, col;   // current cell before the key
    bool backwards; // Shift+Tab
    bool allowAppend;
    int hiddenFrom;        // columns from here to the end hidden (0: none)
    int wantRow, wantCol;  // current cell after
    int wantRows;          // row count after
    bool wantAppendNotice; // notification 7 sent
};

// A 3 x 4 table.
const TabCase kTabCases[] = {
    {"moves right", 1, 1, false, true, 0, 1, 2, 3, false},
    {"wraps to the next row", 1, 4, false, true, 0, 2, 1, 3, false},
    {"appends at the last cell", 3, 4, false, true, 0, 4, 1, 4, true},
    {"no append without permission", 3, 4, false, false, 0, 3, 4, 3, false},
    {"hidden trailing columns do not block the append", 3, 2, false, true, 3, 4, 1, 4, true},
    {"hidden trailing columns are skipped when wrapping", 1, 2, false, true, 3, 2, 1, 3, false},
    {"shift moves left", 2, 3, true, true, 0, 2, 2, 3, false},
    {"shift wraps to the previous row", 2, 1, true, true, 0, 1, 4, 3, false},
    {"shift in the first cell goes to the last cell", 1, 1, true, true, 0, 3, 4, 3, false},
    {"shift wraps to the last visible column", 2, 1, true, true, 3, 1, 2, 3, false},
};

// GoogleTest finds this function by argument type and prints the case's text in place of its raw
// bytes.
void PrintTo(const TabCase& t, std::ostream* os) {
    *os << t.what;
}

class TabKeys : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabKeys, MoveAndAppend) {
    const TabCase& t = GetParam();
    CSGridWnd grid;
    FillGrid(grid, 3, 4);
    grid.SetAllowAppendRow(t.allowAppend);
    // Hiding from column 3 on makes column 2 the last visible one, so Tab in (3, 2) must append
    // row 4 and go to (4, 1) just as it would from (3, 4) with all columns shown.
    if (t.hiddenFrom)
        grid.HideCols(t.hiddenFrom, 4);
    ASSERT_TRUE(grid.SetCurrentCell(t.row, t.col));
    // Connected only after the starting cell is set, so the log holds nothing but what the key
    // caused.
    NotifyRecorder rec(grid);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(&grid, t.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    t.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(Current(grid), std::make_pair(t.wantRow, t.wantCol)) << t.what;
    EXPECT_EQ(grid.GetRowCount(), t.wantRows) << t.what;
    const auto codes = rec.Codes();
    // Only the presence of the code is searched for, since a Tab that moves the cell sends other
    // codes too.
    const bool appended = std::find(codes.begin(), codes.end(), int(kGridNotifyRowAppended)) != codes.end();
    EXPECT_EQ(appended, t.wantAppendNotice) << t.what;
    if (appended) {
        // 7 comes last, with the current cell already in the new row.
        EXPECT_EQ(rec.records.back(), (NotifyRecord{7, t.wantRow, t.wantCol}));
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, TabKeys, ::testing::ValuesIn(kTabCases),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the descriptions with their blanks.
                             return "case" + std::to_string(info.index);
                         });

TEST(GridKeys, TabInsideAnOpenEditorIsConsumedAndStoresTheText) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    grid.SetCurrentCell(1, 1);
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));
    // The key goes to the editor and not to the grid. It has to store the text, close the editor
    // and move one column on, all from one key press; a second move would end in column 3.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("typed"));
    EXPECT_EQ(Current(grid), std::make_pair(1, 2));
    EXPECT_FALSE(grid.IsEditing());
}

TEST(GridKeys, TabWithoutCurrentCellStartsAtTheFirstCell) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    // With no current cell, Tab acts as if it had been pressed in (1, 1) and so ends in (1, 2).
    grid.setCurrentIndex(QModelIndex());
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(Current(grid), std::make_pair(1, 2));
}

TEST(GridNotify, MoveSendsThirteenWhileTheOldCellIsCurrentThenTwoThenOne) {
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    grid.SetCurrentCell(1, 1);
    NotifyRecorder rec(grid);
    grid.SetCurrentCell(2, 3);
    // 13 is sent while (1, 1) is still current, so a parent can look at the cell being left. 2
    // tells of the new row and 1 of the new cell, both after the move.
    const std::vector<NotifyRecord> want = {{13, 1, 1}, {2, 2, 3}, {1, 2, 3}};
    EXPECT_EQ(rec.records, want);
    rec.records.clear();
    grid.SetCurrentCell(2, 1); // same row: no 2
    const std::vector<NotifyRecord> sameRow = {{13, 2, 3}, {1, 2, 1}};
    EXPECT_EQ(rec.records, sameRow);
}

TEST(GridNotify, ParentMovingTheCellDuringANotificationGetsNoNestedNotice) {
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    grid.SetCurrentCell(1, 1);
    NotifyRecorder rec(grid);
    // Lets the handler move the cell once only; its own move could otherwise set it off again.
    bool moved = false;
    // Connected after the recorder, and Qt calls slots in the order of connection, so each code is
    // logged before this handler can start the nested move.
    QObject::connect(&grid, &CSGridWnd::GridNotify, [&](CSGridWnd* g, int code) {
        if (code == kGridNotifyCellMoved && !moved) {
            moved = true;
            g->SetCurrentCell(3, 3);
        }
    });
    grid.SetCurrentCell(2, 2);
    EXPECT_EQ(Current(grid), std::make_pair(3, 3));
    // The nested move is not reported as moved (1/2 share one guard), but its
    // cell-changing question (13, a group of its own) is still asked.
    const std::vector<int> want = {13, 2, 1, 13};
    EXPECT_EQ(rec.Codes(), want);
}

TEST(GridNotify, CheckBoxClickTogglesFirstThenNotifies) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    CGridStyle box;
    box.SetControl(EGridControl::CheckBox).SetValue(QStringLiteral("0"));
    grid.SetStyleRange(CGridRange::Cell(1, 2), box);
    // The box is made current first, so the click brings no notifications about a move.
    grid.SetCurrentCell(1, 2);
    std::vector<std::pair<int, QString>> seen;
    // Stores the cell's value at the moment of each code. Both 5 and 3 must already see "1", since
    // a parent reading the cell in its handler needs the new state.
    QObject::connect(&grid, &CSGridWnd::GridNotify,
                     [&](CSGridWnd* g, int code) { seen.emplace_back(code, g->GetValueRowCol(1, 2)); });
    const QPoint centre = grid.visualRect(grid.currentIndex()).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    const std::vector<std::pair<int, QString>> want = {{5, "1"}, {3, "1"}};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(grid.GetModifiedFlag());
    seen.clear();
    // A second click on the same spot takes the value back from "1" to "0".
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("0"));
}

TEST(GridKeys, CtrlFOpensTheFindDialogAndFindsInTheColumn) {
    CSGridWnd grid;
    FillGrid(grid, 4, 2);
    grid.SetCurrentCell(1, 2);
    QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
    // The dialog is found as a child of the grid. It is still visible after the key press has
    // returned, so opening it does not block the caller.
    auto* find = grid.findChild<QDialog*>();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    // The search runs in the current cell's column, 2, and ignores case: "R3C2" finds "r3c2".
    EXPECT_TRUE(grid.FindInColumn(QStringLiteral("R3C2")));
    EXPECT_EQ(Current(grid), std::make_pair(3, 2));
    find->hide();
}
} // namespace

namespace {
TEST(GridNotify, HeadingDoubleClickSortsRowsThenSendsTen) {
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    const QStringList names = {"b", "c", "a"};
    for (int r = 1; r <= 3; ++r)
        grid.Model().SetValue(r, 1, names[r - 1]);
    grid.SetSortByHeading(true);
    NotifyRecorder rec(grid);
    QHeaderView* h = grid.horizontalHeader();
    // Header sections count from 0, so section 0 is grid column 1. The point lies a little inside
    // its left edge, at half height.
    const QPoint p(h->sectionViewportPosition(0) + 5, h->height() / 2);
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("c"));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("r3c2")); // rows move whole
    ASSERT_FALSE(rec.records.empty());
    // 10 is the last code, sent when the rows are already in their new order. Codes about the
    // current cell may come before it, so only the last one is compared.
    EXPECT_EQ(rec.records.back().code, 10);
    // Another double click on the same heading reverses the order, which puts "c" on top.
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("c"));
}

TEST(GridNotify, CellDoubleClickSendsFour) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    // The cell cannot be edited, so the double click must be reported without an editor being
    // involved.
    grid.SetColReadOnly(1, true);
    NotifyRecorder rec(grid);
    const QPoint p = grid.visualRect(grid.Model().IndexOf(2, 1)).center();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, p);
    ASSERT_FALSE(rec.records.empty());
    // The first press may also move the current cell and send codes for that, so 4 is looked for
    // at the end of the log.
    EXPECT_EQ(rec.records.back().code, 4);
}
} // namespace
