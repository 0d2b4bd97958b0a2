/*
 * Checks how the columns of the report tables are put together: a static table is loaded first,
 * then optional columns for material, margins and user-named fields are added. The result is three
 * parallel lists of widths, captions and alignments, in which one position describes one column.
 * The parameterised cases compare all three, so a column added to one list but not to the others
 * shows up.
 */
#include "output/report/ReportColumns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One table with its choice of extras and the lists expected from it. `alignments` has one letter
// per column, l for left and r for right.
struct ColumnsCase {
    const char* name;
    const RtfColumnDef* table;
    bool stockTable;
    ExtraColumnsChoice choice;
    std::vector<std::uint16_t> widths;
    QStringList captions;
    std::string alignments;
};

class ExtraColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(ExtraColumnsTest, WidthsCaptionsAndAlignments) {
    const ColumnsCase& c = GetParam();
    ReportColumns columns;
    columns.LoadFrom(c.table);
    // Stock and part tables place their extras differently. Stock margins and custom columns
    // follow Remarks, whereas in part tables Remarks stays last.
    if (c.stockTable)
        AddStockExtraColumns(columns, c.choice);
    else
        AddPartExtraColumns(columns, c.choice);
    EXPECT_EQ(columns.widths, c.widths);
    EXPECT_EQ(columns.captions, c.captions);
    EXPECT_EQ(std::string(columns.alignments.begin(), columns.alignments.end()), c.alignments);
}

// Custom captions carry this tail, unlike the built-in ones.
const QString kTabbed = QStringLiteral("\t  ");

// In the stock table, material and thickness take their 8 and 5 from Remarks, which drops from 20
// to 7. Margins and custom columns are added on top: mode 4 gives four columns of 3, mode 1 a
// single one of 10, and modes 0 and 2 none. Part tables ignore the margin mode, as
// DiscsWithMaterial shows. The total is not held at 100: the ring case adds up to 118.
INSTANTIATE_TEST_SUITE_P(
    Report, ExtraColumnsTest,
    ::testing::Values(ColumnsCase{"StockPerStockMaterialEachMargin",
                                  kStockTableColumns,
                                  true,
                                  {true, 4, {}},
                                  {10, 8, 8, 6, 9, 9, 8, 5, 7, 3, 3, 3, 3},
                                  {"ID", "Length", "Width", "Qty", "Area", "Wt", "Mat.", "Thk", "Remarks",
                                   "Lm", "Rm", "Tm", "Bm"},
                                  "lrrrrrlrlrrrr"},
                      ColumnsCase{"StockOneMarginAndCustom",
                                  kStockTableColumns,
                                  true,
                                  {false, 1, {"Heat"}},
                                  {10, 8, 8, 6, 9, 9, 20, 10, 10},
                                  {"ID", "Length", "Width", "Qty", "Area", "Wt", "Remarks", "Margin",
                                   "Heat" + kTabbed},
                                  "lrrrrrlrl"},
                      ColumnsCase{"StockUnknownMarginMode",
                                  kStockTableColumns,
                                  true,
                                  {false, 2, {}},
                                  {10, 8, 8, 6, 9, 9, 20},
                                  {"ID", "Length", "Width", "Qty", "Area", "Wt", "Remarks"},
                                  "lrrrrrl"},
                      ColumnsCase{"StockUsedWithMaterialAndCustom",
                                  kStockUsedTableColumns,
                                  true,
                                  {true, 0, {"Bin", "Lot"}},
                                  {15, 10, 10, 7, 15, 8, 5, 20, 10, 10},
                                  {"ID", "Length", "Width", "Qty", "Used Qty", "Mat.", "Thk", "Remarks",
                                   "Bin" + kTabbed, "Lot" + kTabbed},
                                  "lrrrrlrlll"},
                      ColumnsCase{"RingsThreeCustomNames",
                                  kRingTableColumns,
                                  false,
                                  {false, 0, {"A", "B", "C"}},
                                  {10, 9, 9, 7, 9, 10, 11, 11, 11, 31},
                                  {"Name", "OD", "ID", "Qty", "Area", "Wt", "A" + kTabbed, "B" + kTabbed,
                                   "C" + kTabbed, "Remarks"},
                                  "lrrrrrllll"},
                      ColumnsCase{"DiscsWithMaterial",
                                  kDiscTableColumns,
                                  false,
                                  {true, 4, {}},
                                  {10, 10, 7, 9, 10, 8, 5, 41},
                                  {"Name", "OD", "Qty", "Area", "Wt", "Mat.", "Thk", "Remarks"},
                                  "lrrrrlrl"}),
    [](const ::testing::TestParamInfo<ColumnsCase>& testCase) { return std::string(testCase.param.name); });

// The same object is loaded three times. The count falls from 7 to 1, so LoadFrom replaces the
// earlier columns and does not append to them.
TEST(ReportColumnsTest, StaticTablesEndAtTheTerminator) {
    ReportColumns columns;
    columns.LoadFrom(kRingsNestedTableColumns);
    EXPECT_EQ(columns.captions.at(3), QStringLiteral("Nested  (Req. Qty)"));
    EXPECT_EQ(columns.Count(), 7);
    columns.LoadFrom(kLayoutTitleTableColumns);
    // ASSERT, because the next line reads the first width and needs it to exist.
    ASSERT_EQ(columns.Count(), 1);
    EXPECT_EQ(columns.widths[0], 100);
    columns.LoadFrom(kLayoutSummaryTableColumns);
    EXPECT_EQ(columns.widths, (std::vector<std::uint16_t>{10, 18, 10, 10, 15, 30}));
}

} // namespace
