/*
 * Tests filling cells from an expression, and the formula parser on its own. GetExpressionRange
 * turns the selection into a range, and FillRangeWithExpression then gives each cell a result:
 * Evaluate computes a number, Format builds a text. In both, $X means the cell itself, $0 the row
 * number and $1 upwards the visible columns. Two pieces of state outlive a single call: the Length
 * unit settings, which the fixture puts back after each test, and the table of formula variables,
 * which a new parser empties.
 */
#include "foundation/grid/GridExpressions.h"

#include "GridTestApp.h"
#include "foundation/grid/FormulaParser.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

// Puts the Length setting back after a test that changes it.
class LengthSetting {
public:
    // The lookup is dereferenced at once, so the Length kind must be registered before a fixture
    // is built.
    LengthSetting() : m_kind(*FindMeasureKind("Length")) {
        m_unit = m_kind.GetCurrentUnit();
        m_precision = m_kind.GetPrecision();
        m_compact = m_kind.GetCompactForm();
    }
    // Runs even when a failed ASSERT ends the test early, so changed units do not reach the next
    // test.
    ~LengthSetting() { m_kind.SetUnitSettings(m_unit, m_precision, m_compact); }

private:
    // Refers to the shared object, while the members below are copies of its settings as they were
    // before the test.
    CMeasureBase& m_kind;
    QString m_unit;
    int m_precision, m_compact;
};

// A shown grid of `rows` x `cols`, every cell empty, both commands enabled
// on every column.
void MakeGrid(CSGridWnd& grid, int rows, int cols) {
    FillGrid(grid, rows, cols);
    for (int c = 1; c <= cols; ++c) {
        grid.EnableExpressionCommands(c, true, true);
        for (int r = 1; r <= rows; ++r)
            grid.Model().SetValue(r, c, QString());
    }
}

// Fills from column 1 on; a list shorter than the row leaves the remaining cells as they are.
void SetRow(CSGridWnd& grid, int row, const QStringList& values) {
    for (int c = 1; c <= values.size(); ++c)
        grid.Model().SetValue(row, c, values[c - 1]);
}

bool Fill(CSGridWnd& grid, const CGridRange& range, EExpressionMode mode, const QString& text) {
    return FillRangeWithExpression(grid, range, mode, text);
}

// GoogleTest builds a new fixture for each test, so the settings are saved before the test body
// can change them.
class GridExpressionsTest : public ::testing::Test {
protected:
    LengthSetting length;
    CScopedFakeUiServices ui;
};

TEST_F(GridExpressionsTest, EvaluatesOverTheCellAndOtherColumnsInMillimetres) {
    FindMeasureKind("Length")->SetUnitSettings("mm", 1, 1);
    CSGridWnd grid;
    MakeGrid(grid, 2, 4);
    grid.SetColsUnitKind(1, 4, "Length");
    SetRow(grid, 1, {"100.000000", "500.000000", "400.000000", ""});
    NotifyRecorder notes(grid);
    // $X is the cell's old value: 100 * 5 + 20 = 520.
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 1), EExpressionMode::Evaluate, "$X * 5 + 20"));
    EXPECT_EQ(grid.GetControlText(1, 1), "520");
    // Columns 2 and 3 supply the numbers and column 4 takes the result: 2 * 500 + 2 * 400 = 1800.
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 4), EExpressionMode::Evaluate, "2 * $2 + 2 * $3"));
    EXPECT_EQ(grid.GetValueRowCol(1, 4), "1800");
    EXPECT_EQ(notes.Notifications(),
              (std::vector<EGridNotify>{EGridNotify::CellModified, EGridNotify::CellModified}));
}

TEST_F(GridExpressionsTest, UnitCellsEnterInTheUsersUnitAndAreStoredInMillimetres) {
    FindMeasureKind("Length")->SetUnitSettings("inch", 3, 1);
    CSGridWnd grid;
    MakeGrid(grid, 1, 3);
    grid.SetColsUnitKind(1, 2, "Length");
    // Column 3 is a plain number column (a quantity).
    SetRow(grid, 1, {"25.400000", "50.800000", "3"});
    // The stored 25.4 and 50.8 mm enter the formula as 1 and 2 inch. The sum 1 + 2 + 1 = 4 inch
    // goes back into the cell as 101.6 mm.
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 1), EExpressionMode::Evaluate, "$X + $2 + 1"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "101.6");
    // Column 3 has no unit kind, so nothing is converted and 3 + 1 gives 4 even with inches set.
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 3), EExpressionMode::Evaluate, "$X + 1"));
    EXPECT_EQ(grid.GetValueRowCol(1, 3), "4");
}

TEST_F(GridExpressionsTest, FormatsCellTextsAndSkipsHiddenColumns) {
    CSGridWnd grid;
    MakeGrid(grid, 1, 6);
    SetRow(grid, 1, {"", "500", "400", "50", "50", ""});
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 1), EExpressionMode::Format, "$2 x $3 x $5"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "500 x 400 x 50");
    // A value found in no other column shows which column the token reads after the hiding.
    grid.Model().SetValue(1, 4, "60");
    grid.HideCols(3, 3);
    // With column 3 hidden, $3 means the third visible column, which is column 4 with its 60. $X
    // is still empty, so the text ends with the slash.
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 6), EExpressionMode::Format, "$3/$N/$X"));
    EXPECT_EQ(grid.GetValueRowCol(1, 6), "60/1/");
}

TEST_F(GridExpressionsTest, TokenOfColumnOneIsNotFoundInsideColumnTwelve) {
    CSGridWnd grid;
    MakeGrid(grid, 1, 13);
    for (int c = 1; c <= 12; ++c)
        grid.Model().SetValue(1, c, QStringLiteral("c%1").arg(c));
    ColumnTokenMap map;
    MarkColumnTokens(grid, "$1-$12", map);
    // One entry for each of the 13 columns plus entry 0, so the map can be indexed by column
    // number.
    ASSERT_EQ(map.size(), 14u);
    EXPECT_EQ(map[1], 1);
    EXPECT_EQ(map[12], 12);
    // The 2 in $12 belongs to the longer number and must not mark column 2.
    EXPECT_EQ(map[2], kNoColumnToken);
    EXPECT_EQ(map[0], kNoColumnToken);
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 13), EExpressionMode::Format, "$1-$12"));
    EXPECT_EQ(grid.GetValueRowCol(1, 13), "c1-c12");
}

TEST_F(GridExpressionsTest, TokenMapCountsVisibleColumnsAndTheRowNumber) {
    CSGridWnd grid;
    MakeGrid(grid, 1, 5);
    grid.HideCols(2, 2);
    ColumnTokenMap map;
    MarkColumnTokens(grid, "$0 $2 $4", map);
    // The index is the real column, the value is the number used in the token, and entry 0 stands
    // for the row number. With column 2 hidden the visible columns are 1, 3, 4 and 5, so $2 marks
    // column 3 and $4 marks column 5.
    EXPECT_EQ(map, (ColumnTokenMap{0, kNoColumnToken, kNoColumnToken, 2, kNoColumnToken, 4}));
}

TEST_F(GridExpressionsTest, OnlyTheFirstOfSeveralRangesIsFilled) {
    CSGridWnd grid;
    MakeGrid(grid, 4, 2);
    grid.SelectRange(CGridRange::Cells(1, 1, 2, 1));
    // The last argument adds this range to the selection, so that two ranges are selected at once.
    grid.SelectRange(CGridRange::Cells(3, 2, 4, 2), true);
    CGridRange range;
    ASSERT_TRUE(GetExpressionRange(grid, EExpressionMode::Evaluate, range));
    EXPECT_EQ(range, CGridRange::Cells(1, 1, 2, 1));
    // Without a token each cell gets the same number, and 7 / 2 gives 3.5, not a whole number.
    ASSERT_TRUE(Fill(grid, range, EExpressionMode::Evaluate, "7 / 2"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "3.5");
    EXPECT_EQ(grid.GetValueRowCol(2, 1), "3.5");
    EXPECT_EQ(grid.GetValueRowCol(3, 2), "");
    EXPECT_EQ(grid.GetValueRowCol(4, 2), "");
}

TEST_F(GridExpressionsTest, WholeRowSelectionStartsAtColumnOneAndNeedsEveryColumn) {
    CSGridWnd grid;
    MakeGrid(grid, 3, 3);
    CSGridWnd other;
    FillGrid(other, 2, 2);
    // Only column 1 of two is enabled. A selected row covers both columns, so the range is refused
    // with a message.
    other.EnableExpressionCommands(1, true, false);
    other.SelectRange(CGridRange::Rows(2, 2));
    CGridRange range;
    EXPECT_FALSE(GetExpressionRange(other, EExpressionMode::Evaluate, range));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Modification is only supported in columns where number is input. Selection "
              "includes columns where modification is not supported. ");
    grid.SelectRange(CGridRange::Rows(2, 3));
    ASSERT_TRUE(GetExpressionRange(grid, EExpressionMode::Format, range));
    // A row selection becomes a range of cells from column 1 to the last column, here 3.
    EXPECT_EQ(range, CGridRange::Cells(2, 1, 3, 3));
}

TEST_F(GridExpressionsTest, RejectedExpressionLeavesTheCellsAsTheyWere) {
    CSGridWnd grid;
    MakeGrid(grid, 3, 1);
    SetRow(grid, 1, {"1"});
    SetRow(grid, 2, {"0"});
    SetRow(grid, 3, {"2"});
    NotifyRecorder notes(grid);
    // Row 2 divides by zero after row 1 was filled.
    EXPECT_FALSE(Fill(grid, CGridRange::Cells(1, 1, 3, 1), EExpressionMode::Evaluate, "10 / $X"));
    // Row 1 had evaluated to 10 before the failure, but it must still read 1: a fill takes effect
    // for the whole range or not at all.
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "1");
    EXPECT_EQ(grid.GetValueRowCol(2, 1), "0");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("The expression cannot be evaluated:"));
    EXPECT_TRUE(notes.Notifications().empty());
    // Emptied so that the next count covers only the message about the missing bracket.
    ui->messages.clear();
    EXPECT_FALSE(Fill(grid, CGridRange::Cell(1, 1), EExpressionMode::Evaluate, "2 * (3"));
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "1");
}

TEST_F(GridExpressionsTest, ReferencedTextWithoutNumberCountsAsZero) {
    CSGridWnd grid;
    MakeGrid(grid, 1, 3);
    SetRow(grid, 1, {"", "steel", "12 pcs"});
    // "steel" counts as 0, "12 pcs" as its leading 12, $0 is row 1, and $9 names a column the grid
    // does not have and counts as 0. The sum is 13.
    ASSERT_TRUE(Fill(grid, CGridRange::Cell(1, 1), EExpressionMode::Evaluate, "$2 + $3 + $0 + $9"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "13");
}

TEST(FormulaParser, VariablesLiveInTheTableUntilTheNextParser) {
    auto parser = CreateFormulaParser();
    // The result is 1 when the name is new and 0 when an existing variable is overwritten. Names
    // are case sensitive, so v1 is a second variable.
    EXPECT_EQ(SetFormulaVariable(*parser, "V1", 2.5), 1);
    EXPECT_EQ(SetFormulaVariable(*parser, "V1", 4.0), 0);
    EXPECT_EQ(SetFormulaVariable(*parser, "v1", 1.0), 1);
    EXPECT_EQ(CountFormulaVariables(), 2);
    EXPECT_EQ(FormulaVariable(0).name, "V1");
    double result = 0;
    // V1 now holds 4, so the sum is 8 + 1 + 3 + 0 = 12. The unknown name counts as 0 and is
    // entered in the table, which raises the count to 3.
    ASSERT_TRUE(EvaluateFormula(*parser, "V1 * 2 + v1 + max(1, 3) + unknown", result));
    EXPECT_DOUBLE_EQ(result, 12.0);
    EXPECT_EQ(CountFormulaVariables(), 3);
    // Creating a parser empties the table, although the first parser still exists.
    auto next = CreateFormulaParser();
    EXPECT_EQ(CountFormulaVariables(), 0);
    QString error;
    EXPECT_FALSE(EvaluateFormula(*next, "1 +", result, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FormulaParser, DeepNestingAndLongTextsEndWithAnAnswer) {
    auto parser = CreateFormulaParser();
    // Either outcome is accepted at this depth: the value 1 or an error text, as long as the call
    // returns.
    const int depth = 30000;
    const QString nested = QString(depth, '(') + "1" + QString(depth, ')');
    double result = 0;
    QString error;
    if (EvaluateFormula(*parser, nested, result, &error))
        EXPECT_DOUBLE_EQ(result, 1.0);
    else
        EXPECT_FALSE(error.isEmpty());
    QString sum = "0";
    for (int i = 0; i < 5000; ++i)
        sum += "+1";
    // A long sum without nesting has no such choice and must give its value.
    ASSERT_TRUE(EvaluateFormula(*parser, sum, result));
    EXPECT_DOUBLE_EQ(result, 5000.0);
}

TEST(FormulaParser, ReadsThePointUnderACommaLocale) {
    const std::locale before;
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    try {
        // The constructor throws when the system lacks this locale. Nothing has been changed by
        // then, so the skip has nothing to put back.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    auto parser = CreateFormulaParser();
    double result = 0;
    const bool ok = EvaluateFormula(*parser, "1.5 * 2 + max(0.25, 0.5)", result);
    // Both locales are restored before the ASSERT, which would leave the test on failure and keep
    // the comma locale for the tests that follow.
    std::locale::global(before);
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(result, 3.5);
}

} // namespace
