/*
 * Checks what the grid does to whole rows and blocks of cells: deleting, undoing, appending,
 * pasting, filling by drag and offering commands in its pop-up menu. Tests select by heading
 * click, by range or by taking the whole table, run the command by key or direct call, and compare
 * the remaining texts and, where they matter, the notices and messages. FillGrid writes a cell's
 * own address into it, so the texts left over tell which rows survived. A test that checks
 * messages sets up the fake UI services before it builds the grid.
 */
#include "GridTestApp.h"
#include "foundation/grid/CGridControl.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Lists the first column from top to bottom without the heading in row 0, so one comparison covers
// both the number of rows and their order.
QStringList Column1(const CSGridWnd& grid) {
    QStringList out;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        out << grid.GetValueRowCol(r, 1);
    return out;
}

// The range runs over all columns, which is what makes it count as whole rows for deleting. With
// add set, the ranges selected earlier stay selected.
void SelectRows(CSGridWnd& grid, int first, int last, bool add) {
    grid.SelectRange(CGridRange::Cells(first, 1, last, grid.GetColCount()), add);
}

void ClickRowHeading(CSGridWnd& grid, int row, Qt::KeyboardModifiers mods = {}) {
    QHeaderView* h = grid.verticalHeader();
    // Header sections count from 0, so row 2 is section 1. Aiming at the middle keeps the click
    // away from the section borders, where a header can take a press as the start of a resize.
    const int y = h->sectionViewportPosition(row - 1) + h->sectionSize(row - 1) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, mods, QPoint(h->width() / 2, y));
}

TEST(GridDelete, OneRowPickedByItsHeadingGoesBetweenRowsDeletingAndRowsDeleted) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 4, 2);
    ClickRowHeading(grid, 2);
    NotifyRecorder rec(grid);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(Column1(grid), QStringList({"r1c1", "r3c1", "r4c1"}));
    const auto sent = rec.Notifications();
    // Two records at least, so that front and back are different ones. Further notices may stand
    // between them.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front(), EGridNotify::RowsDeleting);
    EXPECT_EQ(sent.back(), EGridNotify::RowsDeleted);
    EXPECT_TRUE(grid.GetModifiedFlag());
    EXPECT_TRUE(ui->messages.empty());
}

TEST(GridDelete, OverlappingAndOutOfOrderRangesDeleteEachRowOnce) {
    CSGridWnd grid;
    FillGrid(grid, 8, 2);
    // The ranges cover rows 2, 3, 4, 6 and 7, with row 3 in two of them, so rows 1, 5 and 8 of the
    // 8 must stay. Deleting row 3 twice, or not allowing for rows that move up, would remove a
    // wrong one.
    SelectRows(grid, 6, 7, false);
    SelectRows(grid, 2, 3, true);
    SelectRows(grid, 3, 4, true);
    EXPECT_TRUE(grid.DeleteSelectedRows());
    EXPECT_EQ(Column1(grid), QStringList({"r1c1", "r5c1", "r8c1"}));
}

TEST(GridDelete, ParentVetoKeepsTheRowsButTheKeyIsConsumed) {
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    SelectRows(grid, 2, 2, false);
    NotifyRecorder rec(grid);
    QObject::connect(&grid, &CSGridWnd::GridNotify, [](CSGridWnd* notifier, EGridNotify what) {
        // Permission is withdrawn while RowsDeleting is being sent, so the grid has to look at it
        // after the notice and not just before. A RowsDeleted or CellModified in the log would
        // show that the key had changed something after all.
        if (what == EGridNotify::RowsDeleting)
            notifier->SetGridDeleteAllowed(false);
    });
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("r2c1")); // not cleared either
    EXPECT_EQ(rec.Notifications(), std::vector<EGridNotify>({EGridNotify::RowsDeleting}));
}

TEST(GridDelete, WholeTableFromThePopupIsRefusedWithBothMessages) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    grid.selectAll();
    NotifyRecorder rec(grid);
    // The command refuses to delete the whole table. The empty log shows that the refusal comes
    // before RowsDeleting is sent.
    grid.OnEditDelete();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Cannot Delete Last Row",
                                               "To delete row, select it by clicking on the 1st column"}));
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_TRUE(rec.records.empty());
}

TEST(GridDelete, WholeTableWithTheDeleteKeyLeavesOneEmptyRow) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    grid.selectAll();
    NotifyRecorder rec(grid);
    // The same selection that the pop-up command refuses goes through with the key: the rows are
    // deleted without a message, and a single empty row remains.
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QString());
    const auto sent = rec.Notifications();
    EXPECT_EQ(sent.front(), EGridNotify::RowsDeleting);
    EXPECT_EQ(sent.back(), EGridNotify::RowsDeleted);
    EXPECT_TRUE(ui->messages.empty());
}

TEST(GridDelete, SeveralRangesCoveringEveryRowCountAsTheWholeTable) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 4, 2);
    // Rows 3 to 4 and 1 to 2 together make up all 4, so the check must judge the ranges as a
    // whole. CanDeleteSelectedRows answers no with a message, while DeleteSelectedRows does not
    // refuse and leaves one row.
    SelectRows(grid, 3, 4, false);
    SelectRows(grid, 1, 2, true);
    EXPECT_FALSE(grid.CanDeleteSelectedRows());
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Cannot Delete Last Row"}));
    EXPECT_TRUE(grid.DeleteSelectedRows());
    EXPECT_EQ(grid.GetRowCount(), 1);
}

TEST(GridDelete, CellsWithoutWholeRowsAreClearedByTheKey) {
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    // Column 2 of rows 2 and 3 is not a whole row, so the key empties these two cells and keeps
    // the rows and their neighbours.
    grid.SelectRange(CGridRange::Cells(2, 2, 3, 2));
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QString());
    EXPECT_EQ(grid.GetValueRowCol(3, 2), QString());
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("r2c1"));
}

TEST(GridDelete, UndoPutsDeletedRowsBack) {
    CSGridWnd grid;
    FillGrid(grid, 4, 2);
    grid.SetUndoEnabled(true);
    // Both rows go in one deletion, and one Ctrl+Z must bring them back to their old places.
    SelectRows(grid, 2, 3, false);
    ASSERT_TRUE(grid.DeleteSelectedRows());
    ASSERT_EQ(grid.GetRowCount(), 2);
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Column1(grid), QStringList({"r1c1", "r2c1", "r3c1", "r4c1"}));
}

TEST(GridDelete, UndoOfDeletingEveryRowPutsThemBackInOneStep) {
    CSGridWnd grid;
    FillGrid(grid, 3, 2);
    grid.SetUndoEnabled(true);
    grid.selectAll();
    QTest::keyClick(&grid, Qt::Key_Delete);
    ASSERT_EQ(Column1(grid), QStringList({""}));
    // Deleting every row also leaves an empty one in their place. A single undo must take back
    // both changes, or that row would still be in the list; Ctrl+Y then repeats them in one step
    // as well.
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Column1(grid), QStringList({"r1c1", "r2c1", "r3c1"}));
    EXPECT_EQ(grid.GetValueRowCol(3, 2), QStringLiteral("r3c2"));
    QTest::keyClick(&grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Column1(grid), QStringList({""}));
}

TEST(GridAppend, PopupAppendAddsARowAndSendsRowAppendedFromTheNewRow) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    // Starts in column 3, so a record at (3, 1) shows that the append also went back to the first
    // column.
    grid.SetCurrentCell(1, 3);
    NotifyRecorder rec(grid);
    grid.OnAppendRow();
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(rec.records.back(), (NotifyRecord{EGridNotify::RowAppended, 3, 1}));
    // Without the permission the same call does nothing, and the count stays at 3.
    grid.SetAllowAppendRow(false);
    grid.OnAppendRow();
    EXPECT_EQ(grid.GetRowCount(), 3);
}

TEST(GridPaste, WiderAndLongerThanTheTableAddsRowsButNoColumns) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    grid.SetCurrentCell(2, 2);
    // A block of 3 rows and 4 columns pasted at (2, 2) of a 2 x 3 table. It needs rows 2 to 4, so
    // two rows are added; its first two columns land in columns 2 and 3, and the rest is dropped.
    // The last line thus puts "j" into (4, 3).
    QGuiApplication::clipboard()->setText("a\tb\tc\td\ne\tf\tg\th\ni\tj\tk\tl\n");
    NotifyRecorder rec(grid);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("a"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("b"));
    EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("j"));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("r2c1"));
    EXPECT_TRUE(grid.GetModifiedFlag());
}

TEST(GridPaste, WithoutPermissionNothingIsPastedOrCut) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    // One permission governs both calls. The first two lines would fit into the table, but the
    // paste is refused as a whole.
    grid.SetAllowPasteAddRows(false);
    grid.SetCurrentCell(1, 1);
    QGuiApplication::clipboard()->setText("x\ny\nz\n");
    EXPECT_FALSE(grid.PasteAddingRows());
    EXPECT_FALSE(grid.CutIfAllowed());
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("r1c1"));
}

TEST(GridPaste, CopyThenPasteSkipsHiddenColumnsAndReadOnlyCells) {
    CSGridWnd grid;
    FillGrid(grid, 2, 4);
    // Copying columns 1 to 3 leaves out the hidden column 2 and gives "r1c1<Tab>r1c3". In the
    // paste at (2, 3), "p" goes into column 3 and "q" meets the read-only column 4 and is dropped,
    // yet the call still succeeds.
    grid.HideCols(2, 2);
    grid.SetColReadOnly(4, true);
    grid.SelectRange(CGridRange::Cells(1, 1, 1, 3));
    ASSERT_TRUE(grid.CopyCells());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("r1c1\tr1c3\n"));
    grid.SelectRange(CGridRange::Cell(2, 3));
    QGuiApplication::clipboard()->setText("p\tq\n");
    ASSERT_TRUE(grid.PasteAddingRows());
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("p"));
    EXPECT_EQ(grid.GetValueRowCol(2, 4), QStringLiteral("r2c4"));
}

TEST(GridMenu, ItemsTextsAndEnabling) {
    CSGridWnd grid;
    FillGrid(grid, 2, 3);
    grid.EnableExpressionCommands(2, true, false);
    std::unique_ptr<QMenu> menu = grid.BuildPopupMenu(2);
    QStringList texts;
    QList<bool> enabled;
    for (QAction* a : menu->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        enabled << a->isEnabled();
    }
    EXPECT_EQ(texts, QStringList({"Find In Column...", "Cut\t Ctrl-X", "Copy\t Ctrl-C", "Paste\t Ctrl-V", "-",
                                  "Delete\t Del", "Insert Row", "Append Row", "Evaluate Expression...",
                                  "Format Expression..."}));
    // The separator takes index 4, so 6 is Insert Row, 8 is Evaluate Expression and 9 is Format
    // Expression.
    EXPECT_FALSE(enabled[6]);
    EXPECT_TRUE(enabled[8]);
    EXPECT_FALSE(enabled[9]);
    // The expression commands were enabled for column 2, so the menu of column 3 shows Evaluate
    // Expression switched off.
    std::unique_ptr<QMenu> other = grid.BuildPopupMenu(3);
    EXPECT_FALSE(other->actions()[8]->isEnabled());
}

TEST(GridMenu, InsertRowOnlySaysItIsNotAllowed) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.OnInsertRow();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Insert Not Allowed"}));
    EXPECT_EQ(grid.GetRowCount(), 2);
}
} // namespace

namespace {
TEST(GridFill, DraggingTheHandleDownFillsConvertsAndSendsFillDone) {
    CSGridWnd grid;
    FillGrid(grid, 4, 2);
    grid.Model().SetValue(1, 1, QStringLiteral("x"));
    grid.SetCurrentCell(1, 1);
    grid.setFocus();
    NotifyRecorder rec(grid);
    const QRect first = grid.visualRect(grid.Model().IndexOf(1, 1));
    // A drag that begins at the bottom right corner of the current cell fills instead of
    // selecting. Released in row 3, it copies "x" into rows 2 and 3 and leaves row 4 as it was.
    const QPoint corner = first.bottomRight();
    const QPoint target = grid.visualRect(grid.Model().IndexOf(3, 1)).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(grid.viewport(), target);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, target);
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QStringLiteral("r4c1"));
    EXPECT_EQ(rec.Notifications().back(), EGridNotify::FillDone);
    // The state is asked through a free function and not through the grid, so it must be off when
    // the fill is over.
    EXPECT_FALSE(IsPasteConversionOn());
}
} // namespace
