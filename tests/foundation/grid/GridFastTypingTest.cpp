// Keys typed faster than the toolkit's queued commits, and the way out of a
// refused value: every typed text lands in the cell it was typed in.
#include "GridTestApp.h"
#include "foundation/grid/CGridDelegate.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kOdMessage = QStringLiteral("Length of Part should be minimum 0.1");

// Keys as a user types them: each to whatever has the focus at that moment,
// with no event processing in between (queued commits stay pending).
void Type(CSGridWnd& grid, const QString& keys) {
    for (QChar ch : keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &grid;
        if (ch == u'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (ch == u'\n')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClicks(target, QString(ch));
    }
}

void Press(CSGridWnd& grid, Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &grid, key);
}

QPoint CellCentre(CSGridWnd& grid, int row, int col) {
    return grid.visualRect(grid.Model().IndexOf(row, col)).center();
}

// A shown, active grid of name / OD / qty rows; the OD column refuses values below 0.1.
void MakeDiscGrid(CSGridWnd& grid, int rows) {
    FillGrid(grid, rows, 3);
    CGridStyle check;
    check.minValue = 0.1;
    check.rangeMessage = kOdMessage;
    grid.SetStyleRange(CGridRange::Cols(2, 2), check);
    for (int r = 1; r <= rows; ++r)
        grid.Model().SetValue(r, 2, QString::number(10 * r));
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
}

QStringList Column(const CSGridWnd& grid, int col) {
    QStringList values;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        values << grid.GetValueRowCol(r, col);
    return values;
}

// Types `text` into the OD cell of `row` and Enter; the value is refused
// and the cell stays in edit.
void RefuseInOd(CSGridWnd& grid, CFakeUiServices& ui, int row, const QString& text) {
    grid.SetCurrentCell(row, 2);
    grid.setFocus();
    Type(grid, text + u'\n');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.MessageTexts().isEmpty(); }, 5000));
    ASSERT_EQ(ui.MessageTexts(), QStringList{kOdMessage});
    ASSERT_TRUE(grid.IsEditing());
}

struct FastCase {
    const char* name;
    int startRow, startCol;
    const char* keys;
    int cell1Row, cell1Col;
    const char* cell1;
    int cell2Row, cell2Col;
    const char* cell2;
};

class GridFastTyping : public ::testing::TestWithParam<FastCase> {};

TEST_P(GridFastTyping, EachTextLandsInTheCellItWasTypedInWithoutStrayMessages) {
    const FastCase& c = GetParam();
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    MakeDiscGrid(grid, 3);
    const QStringList before = Column(grid, 2);
    grid.SetCurrentCell(c.startRow, c.startCol);
    grid.setFocus();
    Type(grid, QString::fromUtf8(c.keys));
    QTest::qWait(20); // lets the queued commits of the Enters run
    EXPECT_TRUE(ui->MessageTexts().isEmpty()) << ui->MessageTexts().join('/').toStdString();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetValueRowCol(c.cell1Row, c.cell1Col), QString::fromUtf8(c.cell1));
    EXPECT_EQ(grid.GetValueRowCol(c.cell2Row, c.cell2Col), QString::fromUtf8(c.cell2));
    for (int r = 1; r <= 3; ++r) {
        if (!(r == c.cell1Row && c.cell1Col == 2) && !(r == c.cell2Row && c.cell2Col == 2)) {
            EXPECT_EQ(grid.GetValueRowCol(r, 2), before[r - 1]) << "row " << r;
        }
    }
}

// A negative name typed before the OD column: the Enter's queued commit must
// not judge it by the OD cell the Tab moved to.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridFastTyping,
    ::testing::Values(FastCase{"EnterThenTab", 2, 1, "-5\n\t", 2, 1, "-5", 2, 2, "20"},
                      FastCase{"EnterTypeMoreTab", 1, 1, "-3\n0\t45\n", 1, 1, "-30", 1, 2, "45"},
                      FastCase{"TabAppendsARow", 3, 3, "9\tnew\t5\n", 3, 3, "9", 4, 2, "5"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GridFastTyping, FractionalInchesTypedIntoAnAppendedRowLeaveTheRowsAboveAlone) {
    LengthUnit inch("inch", 5, 1);
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 3, 3);
    grid.SetColsUnitKind(2, 3, QStringLiteral("Length"));
    for (int r = 1; r <= 3; ++r) {
        grid.Model().SetValue(r, 2, QStringLiteral("1500.000000"));
        grid.Model().SetValue(r, 3, QStringLiteral("1000.000000"));
    }
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    const QStringList lengths = Column(grid, 2), widths = Column(grid, 3);
    grid.SetCurrentCell(3, 3);
    grid.setFocus();
    // Tab from the last cell appends row 4; Enter's commit is still queued
    // when the next keys arrive.
    Type(grid, QStringLiteral("\tPlate D\t4 1/2\n\t59 1/16\t"));
    QTest::qWait(20);
    EXPECT_TRUE(ui->MessageTexts().isEmpty());
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QStringLiteral("Plate D"));
    EXPECT_EQ(grid.GetControlText(4, 2), QStringLiteral("4 1/2\""));
    EXPECT_EQ(grid.GetControlText(4, 3), QStringLiteral("59 1/16\""));
    EXPECT_EQ(Column(grid, 2).mid(0, 3), lengths);
    EXPECT_EQ(Column(grid, 3).mid(0, 3), widths);
}

// After a refused value each way out leaves the other cells alone and ends
// with the stored value: Escape from the editor or from the table reverts.
TEST(GridRefusedValue, EscapeRevertsTheCellWhereverTheFocusIs) {
    for (bool fromTable : {false, true}) {
        CScopedFakeUiServices ui;
        CSGridWnd grid;
        MakeDiscGrid(grid, 3);
        RefuseInOd(grid, *ui, 2, QStringLiteral("-30"));
        if (fromTable)
            grid.setFocus();
        Press(grid, Qt::Key_Escape);
        EXPECT_FALSE(grid.IsEditing()) << fromTable;
        EXPECT_EQ(Column(grid, 2), QStringList({"10", "20", "30"})) << fromTable;
        EXPECT_EQ(Current(grid), std::make_pair(2, 2));
        EXPECT_EQ(ui->MessageTexts().size(), 1);
    }
}

TEST(GridRefusedValue, AClickOnAnotherRowAsksOnceAndKeepsSelectionAndFocusOnTheCell) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    MakeDiscGrid(grid, 3);
    RefuseInOd(grid, *ui, 2, QStringLiteral("-30"));
    QWidget* editor = grid.CurrentEditor();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 1));
    EXPECT_EQ(ui->MessageTexts().size(), 2); // the first refusal and the click's
    EXPECT_EQ(Current(grid), std::make_pair(2, 2));
    EXPECT_EQ(grid.GetSelectedRanges(true), CGridRangeList{CGridRange::Cells(2, 2, 2, 2)});
    EXPECT_EQ(grid.CurrentEditor(), editor);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // A drag from another row neither selects nor ends the edit.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 1));
    QTest::mouseMove(grid.viewport(), CellCentre(grid, 3, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 3));
    EXPECT_EQ(grid.GetSelectedRanges(true), CGridRangeList{CGridRange::Cells(2, 2, 2, 2)});
    EXPECT_EQ(grid.CurrentEditor(), editor);
    // Delete edits the text; Escape then restores the stored value.
    Press(grid, Qt::Key_Home);
    Press(grid, Qt::Key_Delete);
    EXPECT_EQ(CGridDelegate::EditorText(editor), QStringLiteral("30"));
    Press(grid, Qt::Key_Escape);
    EXPECT_EQ(Column(grid, 2), QStringList({"10", "20", "30"}));
    EXPECT_EQ(ui->MessageTexts().size(), 3);
}

TEST(GridRefusedValue, ACorrectedValueIsStoredInItsOwnRowAfterARefusedMove) {
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    MakeDiscGrid(grid, 3);
    RefuseInOd(grid, *ui, 3, QStringLiteral("-45"));
    Press(grid, Qt::Key_Up); // refused: the cell stays in edit
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 2, 2));
    Press(grid, Qt::Key_Home);
    Press(grid, Qt::Key_Delete);
    Type(grid, QStringLiteral("\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsEditing(); }, 5000));
    EXPECT_EQ(Column(grid, 2), QStringList({"10", "20", "45"}));
    EXPECT_EQ(Current(grid), std::make_pair(3, 2));
}
} // namespace
