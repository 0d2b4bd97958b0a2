/*
 * Drives a grid with key presses, mouse clicks and direct calls, then checks the cell it ends on,
 * the text it holds and the notices it sent. Tab movement and the edit keys are tables of cases,
 * each run through one parameterised body; the other tests are single scenarios. A test that logs
 * notices brings the grid to its starting state first and connects the log afterwards, so the log
 * begins with the action under test. Rows and columns count from 1, and row 0 holds the headings.
 */
#include "GridTestApp.h"
#include "foundation/grid/GridEditKeys.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {
// One Tab press, with the state before it and the state wanted after it. The wanted row count
// tells an append from a wrap: from (3, 4) with permission the cell becomes (4, 1) and the table
// has 4 rows, while without permission it stays at (3, 4) with 3 rows.
struct TabCase {
    const char* what;
    int row, col;   // current cell before the key
    bool backwards; // Shift+Tab
    bool allowAppend;
    int hiddenFrom;        // columns from here to the end hidden (0: none)
    int wantRow, wantCol;  // current cell after
    int wantRows;          // row count after
    bool wantAppendNotice; // RowAppended sent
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

void PrintTo(const TabCase& t, std::ostream* os) {
    *os << t.what;
}

class TabKeys : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabKeys, MoveAndAppend) {
    const TabCase& t = GetParam();
    CSGridWnd grid;
    FillGrid(grid, 3, 4);
    grid.SetAllowAppendRow(t.allowAppend);
    // With hiddenFrom 3, columns 3 and 4 are hidden and column 2 is the last one Tab can reach.
    // From (1, 2) it then wraps to (2, 1), and from (3, 2) it appends row 4.
    if (t.hiddenFrom)
        grid.HideCols(t.hiddenFrom, 4);
    ASSERT_TRUE(grid.SetCurrentCell(t.row, t.col));
    // Connected after the starting cell is set, because that move sends notices of its own.
    NotifyRecorder rec(grid);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the backward cases send that
    // key and not Key_Tab.
    QTest::keyClick(&grid, t.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    t.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(Current(grid), std::make_pair(t.wantRow, t.wantCol)) << t.what;
    EXPECT_EQ(grid.GetRowCount(), t.wantRows) << t.what;
    const auto sent = rec.Notifications();
    // Moving to the new row can add other notices to the log, so RowAppended is searched for
    // instead of comparing the whole list.
    const bool appended = std::find(sent.begin(), sent.end(), EGridNotify::RowAppended) != sent.end();
    EXPECT_EQ(appended, t.wantAppendNotice) << t.what;
    if (appended) {
        // RowAppended comes last, with the current cell already in the new row.
        EXPECT_EQ(rec.records.back(), (NotifyRecord{EGridNotify::RowAppended, t.wantRow, t.wantCol}));
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, TabKeys, ::testing::ValuesIn(kTabCases),
                         [](const ::testing::TestParamInfo<TabCase>& testCase) {
                             // Test names may not contain spaces or commas, which the case texts
                             // do, so a case is named by its index in the table, counted from 0:
                             // "wraps to the next row" runs as case1.
                             return "case" + std::to_string(testCase.index);
                         });

// The key goes to the editor, not to the grid. One press must store the text in (1, 1), close the
// editor and move a single step to (1, 2); if the grid acted on the same key a second time, the
// cell would be (1, 3).
TEST(GridKeys, TabInsideAnOpenEditorIsConsumedAndStoresTheText) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    grid.SetCurrentCell(1, 1);
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("typed"));
    EXPECT_EQ(Current(grid), std::make_pair(1, 2));
    EXPECT_FALSE(grid.IsEditing());
}

TEST(GridKeys, TabWithoutCurrentCellStartsAtTheFirstCell) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    // An invalid index leaves the grid without a current cell. Tab then counts from (1, 1), so it
    // lands on (1, 2) and not on the first cell itself.
    grid.setCurrentIndex(QModelIndex());
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(Current(grid), std::make_pair(1, 2));
}

TEST(GridNotify, MoveSendsCellChangingWhileTheOldCellIsCurrentThenRowChangedThenCellMoved) {
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    grid.SetCurrentCell(1, 1);
    NotifyRecorder rec(grid);
    grid.SetCurrentCell(2, 3);
    // The cell in a record is the one current at sending. CellChanging therefore carries the old
    // cell (1, 1), while RowChanged and CellMoved already carry the new one (2, 3).
    const std::vector<NotifyRecord> want = {
        {EGridNotify::CellChanging, 1, 1}, {EGridNotify::RowChanged, 2, 3}, {EGridNotify::CellMoved, 2, 3}};
    EXPECT_EQ(rec.records, want);
    // Emptied so that the second move, from (2, 3) to (2, 1), is compared on its own.
    rec.records.clear();
    grid.SetCurrentCell(2, 1); // same row: no RowChanged
    const std::vector<NotifyRecord> sameRow = {{EGridNotify::CellChanging, 2, 3},
                                               {EGridNotify::CellMoved, 2, 1}};
    EXPECT_EQ(rec.records, sameRow);
}

TEST(GridNotify, ParentMovingTheCellDuringANotificationGetsNoNestedNotice) {
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    grid.SetCurrentCell(1, 1);
    // Qt calls handlers in the order they were connected. The recorder comes first, so it logs the
    // outer CellMoved before the handler below starts the nested move and causes the second
    // CellChanging.
    NotifyRecorder rec(grid);
    // Holds the handler to one nested move, even if the grid did report that move with another
    // CellMoved.
    bool moved = false;
    QObject::connect(&grid, &CSGridWnd::GridNotify, [&](CSGridWnd* g, EGridNotify what) {
        if (what == EGridNotify::CellMoved && !moved) {
            moved = true;
            g->SetCurrentCell(3, 3);
        }
    });
    grid.SetCurrentCell(2, 2);
    EXPECT_EQ(Current(grid), std::make_pair(3, 3));
    // The nested move is not reported as moved (RowChanged and CellMoved share
    // one guard), but its CellChanging question (a group of its own) is still
    // asked.
    const std::vector<EGridNotify> want = {EGridNotify::CellChanging, EGridNotify::RowChanged,
                                           EGridNotify::CellMoved, EGridNotify::CellChanging};
    EXPECT_EQ(rec.Notifications(), want);
}

TEST(GridNotify, CheckBoxClickTogglesFirstThenNotifies) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    CGridStyle box;
    box.SetControl(EGridControl::CheckBox).SetValue(QStringLiteral("0"));
    grid.SetStyleRange(CGridRange::Cell(1, 2), box);
    // Made current beforehand, so the click does not move the cell and the log holds just the two
    // notices of the toggle.
    grid.SetCurrentCell(1, 2);
    std::vector<std::pair<EGridNotify, QString>> seen;
    QObject::connect(&grid, &CSGridWnd::GridNotify, [&](CSGridWnd* g, EGridNotify what) {
        // The cell's text is stored with the notice. A "1" beside both notices shows that the box
        // had already changed from "0" when the first of them was sent.
        seen.emplace_back(what, g->GetValueRowCol(1, 2));
    });
    const QPoint centre = grid.visualRect(grid.currentIndex()).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    const std::vector<std::pair<EGridNotify, QString>> want = {{EGridNotify::CellModified, "1"},
                                                               {EGridNotify::ButtonClicked, "1"}};
    EXPECT_EQ(seen, want);
    // FillGrid cleared this flag, so the click has set it.
    EXPECT_TRUE(grid.GetModifiedFlag());
    seen.clear();
    // A second click on the same spot turns the box back from "1" to "0".
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("0"));
}

TEST(GridKeys, CtrlFOpensTheFindDialogAndFindsInTheColumn) {
    CSGridWnd grid;
    FillGrid(grid, 4, 2);
    grid.SetCurrentCell(1, 2);
    QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
    auto* find = grid.findChild<QDialog*>();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    // The search is called directly and not through the dialog. It works in the current column, 2,
    // and ignores case: "R3C2" finds "r3c2" in row 3.
    EXPECT_TRUE(grid.FindInColumn(QStringLiteral("R3C2")));
    EXPECT_EQ(Current(grid), std::make_pair(3, 2));
    find->hide();
}
} // namespace

namespace {
TEST(GridNotify, HeadingDoubleClickSortsRowsThenSendsRowsSorted) {
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    // Column 1 becomes b, c, a while column 2 keeps the texts of FillGrid. After an ascending sort
    // the row with "a", formerly row 3, is on top, and its second cell must still read "r3c2".
    const QStringList names = {"b", "c", "a"};
    for (int r = 1; r <= 3; ++r)
        grid.Model().SetValue(r, 1, names[r - 1]);
    grid.SetSortByHeading(true);
    NotifyRecorder rec(grid);
    QHeaderView* h = grid.horizontalHeader();
    // Header sections count from 0, so section 0 is grid column 1. The point lies 5 pixels inside
    // its left edge.
    const QPoint p(h->sectionViewportPosition(0) + 5, h->height() / 2);
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("c"));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("r3c2")); // rows move whole
    // Stops here on an empty log, since back() needs at least one record. Other notices may come
    // before RowsSorted.
    ASSERT_FALSE(rec.records.empty());
    EXPECT_EQ(rec.records.back().what, EGridNotify::RowsSorted);
    // A second double click on the same heading reverses the order, which brings "c" to the top.
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("c"));
}

TEST(GridNotify, CellDoubleClickSendsCellDblClk) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    // The notice has to be sent for a cell that cannot be edited, too.
    grid.SetColReadOnly(1, true);
    NotifyRecorder rec(grid);
    const QPoint p = grid.visualRect(grid.Model().IndexOf(2, 1)).center();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, p);
    ASSERT_FALSE(rec.records.empty());
    EXPECT_EQ(rec.records.back().what, EGridNotify::CellDblClk);
}
} // namespace

namespace {

// The edit keys on a selection of two whole rows of a 3 x 3 table, with
// "x<Tab>y" on the clipboard before the key.
struct EditKeyCase {
    // Serves as the test name as well, so it must be unique and made of letters and digits.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool cutFirst;      // the rows were cut before the key (something to undo)
    // True for the undo cases too: the cut made before the key has already put the rows there, and
    // undo leaves the clipboard alone.
    bool copiesRows;    // the clipboard holds the two rows afterwards
    int rows;           // row count afterwards
    const char* cell11; // cell (1, 1) afterwards
    const char* cell23; // cell (2, 3) afterwards (null: no row 2)
};

// Cutting whole rows empties their cells but keeps all 3 rows, whereas Delete takes both rows out,
// so the old row 3 becomes row 1 and (1, 1) reads "r3c1". Pasting starts at (1, 1) with a block of
// one row and two columns, so (2, 3) lies outside it and keeps "r2c3".
const EditKeyCase kEditKeyCases[] = {
    {"CtrlC", Qt::Key_C, Qt::ControlModifier, false, true, 3, "r1c1", "r2c3"},
    {"CtrlInsert", Qt::Key_Insert, Qt::ControlModifier, false, true, 3, "r1c1", "r2c3"},
    {"CtrlX", Qt::Key_X, Qt::ControlModifier, false, true, 3, "", ""},
    {"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, false, true, 3, "", ""},
    {"DeleteRemovesTheRows", Qt::Key_Delete, Qt::NoModifier, false, false, 1, "r3c1", nullptr},
    {"CtrlV", Qt::Key_V, Qt::ControlModifier, false, false, 3, "x", "r2c3"},
    {"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, false, false, 3, "x", "r2c3"},
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, true, true, 3, "r1c1", "r2c3"},
    {"AltBackspace", Qt::Key_Backspace, Qt::AltModifier, true, true, 3, "r1c1", "r2c3"},
};

void PrintTo(const EditKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class EditKeys : public ::testing::TestWithParam<EditKeyCase> {};

} // namespace

TEST_P(EditKeys, WorkOnTheSelection) {
    const EditKeyCase& c = GetParam();
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    // Switched on before the cut, because the undo cases need that change to be recorded.
    grid.SetUndoEnabled(true);
    grid.SetCurrentCell(1, 1);
    grid.SelectRange(CGridRange::Rows(1, 2));
    // The clipboard is shared by the whole application, so it gets a known text for each case. A
    // key that does not copy must leave exactly this text behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\n"));
    if (c.cutFirst) {
        ASSERT_TRUE(grid.CutCells());
    }
    QTest::keyClick(&grid, c.key, c.modifiers);
    // The copied form has a tab between columns and a line end after each row, the last one
    // included.
    const QString rows = QStringLiteral("r1c1\tr1c2\tr1c3\nr2c1\tr2c2\tr2c3\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copiesRows ? rows : QStringLiteral("x\ty\n"));
    EXPECT_EQ(grid.GetRowCount(), c.rows);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QString::fromLatin1(c.cell11));
    // Null in the Delete case, where one row is left and (2, 3) does not exist.
    if (c.cell23) {
        EXPECT_EQ(grid.GetValueRowCol(2, 3), QString::fromLatin1(c.cell23));
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, EditKeys, ::testing::ValuesIn(kEditKeyCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The keys the pop-up menu names are keys the grid takes for that command.
TEST(GridKeys, ThePopupNamesTheKeysTheGridTakes) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    const std::pair<const char*, EGridEditCommand> entries[] = {{"Cut", EGridEditCommand::Cut},
                                                                {"Copy", EGridEditCommand::Copy},
                                                                {"Paste", EGridEditCommand::Paste},
                                                                {"Delete", EGridEditCommand::Delete}};
    const std::unique_ptr<QMenu> menu = grid.BuildPopupMenu(1);
    for (const auto& [name, command] : entries) {
        QString named;
        for (QAction* action : menu->actions()) {
            // A menu text such as "Cut<Tab> Ctrl-X" has the command before the tab and the key
            // after it, with a space that is trimmed off. Including the tab in the comparison
            // keeps the name from matching a longer text that merely begins with it.
            if (action->text().startsWith(QLatin1String(name) + QLatin1Char('\t')))
                named = action->text().section(QLatin1Char('\t'), 1).trimmed();
        }
        ASSERT_FALSE(named.isEmpty()) << name;
        // The menu writes "Ctrl-X", but QKeySequence reads "Ctrl+X", so the dash is replaced on a
        // copy and the original stays for the failure messages.
        const QKeySequence sequence =
            QKeySequence::fromString(QString(named).replace(QLatin1Char('-'), QLatin1Char('+')));
        // One key event is built from the sequence, so it must consist of a single key
        // combination.
        ASSERT_EQ(sequence.count(), 1) << named.toStdString();
        const QKeyCombination key = sequence[0];
        // This event is not sent to the grid; it goes straight to the function that maps keys to
        // edit commands.
        const QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        EXPECT_EQ(GridEditCommandFor(press), command) << named.toStdString();
    }
}
