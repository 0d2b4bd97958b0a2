/*
 * Loads the stored grid layouts by name and checks what a grid makes of them: headings, value
 * checks, tips, hidden columns and widths that leave room for a bold heading. One list of layout
 * names drives both the loading test and the width test, so a layout added there is held to both.
 * Grid and model calls count columns from 1 and keep the column headings in row 0, while Qt's own
 * setColumnWidth counts from 0.
 */
#include "GridTestApp.h"
#include "foundation/grid/CGridLayout.h"
#include "foundation/grid/CSGridParamLock.h"
#include "support/QStringPrinter.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <gtest/gtest.h>

namespace {
const char* const kLayouts[] = {"IDR_RINGS_OGL",         "IDR_STOCK_OGL",
                                "IDR_DB_STOCK_OGL",      "IDR_DB_MATE_OGL",
                                "IDR_CSV_COLINFO_OGL",   "IDR_CSV_FILE_DATA_GRID",
                                "IDR_DXFINFO_OGL",       "IDR_ZK_OUT_ITEMS_OGL",
                                "IDR_RESULTSUMM_OGL",    "IDR_RINGSUMM_OGL",
                                "IDR_STOCKSUMM_OGL",     "IDR_LAYOUTPARTS_OGL",
                                "IDR_ZK_ERR_REP_OGL",    "IDR_ZK_MEASURE_UNITS_OGL",
                                "IDR_ADDITIONAL_COL_OGL"};

TEST(GridLayouts, EveryNamedLayoutLoads) {
    for (const char* name : kLayouts) {
        // A fresh layout for each name, so columns left from one load cannot satisfy the check on
        // the next.
        CGridLayout layout;
        EXPECT_TRUE(LoadGridLayout(name, layout)) << name;
        EXPECT_FALSE(layout.columns.empty()) << name;
        EXPECT_EQ(layout.name, QString::fromLatin1(name));
    }
}

struct HeadingCase {
    const char* layout;
    QStringList headings;
};

TEST(GridLayouts, ColumnHeadingsAsStored) {
    const HeadingCase cases[] = {
        {"IDR_RINGS_OGL",
         {"Name", "OD", "ID", "Qty", "Material", "Thk", "Value", "Priority", "C1", "C2", "C3", "C4", "C5",
          "C6", "C7", "C8", "Area", "Remarks"}},
        {"IDR_ZK_ERR_REP_OGL", {"Type", "Module", "ErrMsg", "Data"}},
        {"IDR_ADDITIONAL_COL_OGL", {"Column Name"}},
        {"IDR_RESULTSUMM_OGL",
         {"L. No", "Stock", "Qty", "Util %", "Total Cost", "Total No. Rings cut", "Total No. Offcuts",
          "Confirm"}},
        {"IDR_ZK_MEASURE_UNITS_OGL", {"Measure Type", "Unit", "Precision", "Compact Form", "Example"}},
    };
    for (const auto& c : cases) {
        QStringList got;
        EXPECT_EQ(GetLayoutColumnHeadings(c.layout, got), int(c.headings.size()));
        EXPECT_EQ(got, c.headings) << c.layout;
    }
    QStringList kept = {"x"};
    // The list goes in with one entry, and an unknown layout must return 1, the size of that list,
    // rather than 0 or an error code.
    EXPECT_EQ(GetLayoutColumnHeadings("NO_SUCH_LAYOUT", kept), 1);
}

TEST(GridLayouts, StockLayoutCarriesItsChecksTipAndHiddenTrailingColumns) {
    CSGridWnd grid;
    grid.Initialize("IDR_STOCK_OGL");
    ASSERT_EQ(grid.GetColCount(), 20);
    const CGridStyle length = grid.GetStyleRowCol(1, 2);
    // The fallback differs from the expected minimum, so a layout that lost its check fails here
    // with -1 instead of reading an empty optional.
    EXPECT_EQ(length.minValue.value_or(-1), 0.1);
    EXPECT_EQ(length.rangeMessage.value_or(""), QStringLiteral("Length of Stock should be minimum 0.1"));
    EXPECT_EQ(grid.GetStyleRowCol(1, 18).GetUserAttribute(kToolTipAttribute),
              QStringLiteral("Press TAB in the Remarks column of the Last Row to make a NEW row."));
    EXPECT_TRUE(grid.IsColHidden(19));
    EXPECT_TRUE(grid.IsColHidden(20));
    // Of 20 columns the last two are hidden, which leaves 18, the same column that carries the tip
    // about adding a row.
    EXPECT_EQ(grid.LastVisibleCol(), 18);
    // Filling a grid from its layout must not count as a change to it.
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST(GridLayouts, DialogGridsTranslateHeadingsAndChildWindowsDoNot) {
    const QByteArray json =
        R"({"name":"T","columns":[{"heading":" stk id "},{"heading":"Whatever"},{"heading":"qty"}]})";
    CGridLayout layout;
    ASSERT_TRUE(ParseGridLayout(json, layout));
    CSGridWnd grid;
    ApplyGridLayout(grid, layout);
    grid.TranslateHeadings();
    // The lookup ignores case and outer spaces: " stk id " becomes "Stock ID", while a heading it
    // does not know stays as stored.
    EXPECT_EQ(grid.GetValueRowCol(0, 1), QStringLiteral("Stock ID"));
    EXPECT_EQ(grid.GetValueRowCol(0, 2), QStringLiteral("Whatever"));
    EXPECT_EQ(grid.GetValueRowCol(0, 3), QStringLiteral("Qty"));
    CSGridWnd child;
    // With false as the second argument the stored headings stay, so column 2 still reads OD.
    child.Initialize("IDR_RINGS_OGL", false);
    EXPECT_EQ(child.GetValueRowCol(0, 2), QStringLiteral("OD"));
}

TEST(GridLayouts, MissingOrDamagedLayoutsLeaveAnEmptyGrid) {
    CSGridWnd grid;
    grid.Initialize("NO_SUCH_LAYOUT");
    EXPECT_FALSE(grid.HasLayout());
    EXPECT_EQ(grid.GetColCount(), 0);
    // In order: no text, an array at the top, a column that is no object, a negative row count,
    // one too large for a 32-bit int, an unknown control and a negative width.
    const QByteArray bad[] = {"",
                              "[]",
                              "{\"columns\":[1]}",
                              "{\"rows\":-4}",
                              "{\"rows\":1e12}",
                              "{\"columns\":[{\"control\":\"Rocket\"}]}",
                              "{\"columns\":[{\"width\":-1}]}"};
    for (const QByteArray& b : bad) {
        CGridLayout layout;
        // 77 is a marker. A failed parse must leave the caller's row count alone, so a bad "rows"
        // member may not be written before it is refused.
        layout.rows = 77;
        EXPECT_FALSE(ParseGridLayout(b, layout)) << b.constData();
        EXPECT_EQ(layout.rows, 77);
    }
}

TEST(GridParamLock, CodeReachesReadOnlyCellsAndNothingIsRecorded) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.SetColReadOnly(1, true);
    // Recording is on, so the count of 0 at the end shows that the lock kept the write off the
    // undo stack.
    grid.SetUndoEnabled(true);
    {
        // The inner block sets the lock's lifetime: its destructor must bring back protection and
        // drawing before the checks after the brace.
        CSGridParamLock lock(grid);
        EXPECT_FALSE(grid.IsReadOnlyProtection());
        EXPECT_TRUE(grid.IsUpdateLocked());
        grid.Model().SetValue(1, 1, QStringLiteral("filled"));
    }
    EXPECT_TRUE(grid.IsReadOnlyProtection());
    EXPECT_FALSE(grid.IsUpdateLocked());
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("filled"));
    EXPECT_EQ(grid.Model().UndoStack()->count(), 0);
}
} // namespace

namespace {

// What the style needs to draw a heading bold without clipping it: the text
// in the header's bold font between the header margins.
int BoldHeadingWidth(const CSGridWnd& grid, const QString& heading) {
    // The bold setting goes to a copy, so measuring does not change the header's own font.
    QFont bold = grid.horizontalHeader()->font();
    bold.setBold(true);
    const int margin = grid.horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin);
    // The margin counts on both sides: a text 60 pixels wide with a margin of 4 needs 60 + 2 * 4 =
    // 68.
    return QFontMetrics(bold).horizontalAdvance(heading) + 2 * margin;
}

TEST(GridHeadingFit, EveryLayoutsBoldHeadingsFitTheirColumns) {
    for (const char* name : kLayouts) {
        const std::string file = name;
        CSGridWnd grid;
        grid.Initialize(QString::fromLatin1(name));
        // Without a layout there would be no columns, and the loop below would pass with nothing
        // checked.
        ASSERT_TRUE(grid.HasLayout()) << file;
        for (int c = 1; c <= grid.GetColCount(); ++c) {
            const QString heading = grid.GetValueRowCol(0, c);
            if (grid.IsColHidden(c) || heading.isEmpty())
                continue;
            EXPECT_GE(grid.GetColWidth(c), BoldHeadingWidth(grid, heading))
                << file << " " << heading.toStdString();
        }
    }
}

// A column dragged narrower than its heading is widened again when a style
// change reaches the headings; a filling under drawing suspension, row by
// row, does that once, as the suspension ends.
TEST(GridHeadingFit, RowStylesUnderSuspendedDrawingFitTheColumnsOnceAtTheEnd) {
    CSGridWnd grid;
    grid.Initialize(QStringLiteral("IDR_RINGSUMM_OGL"));
    grid.SetRowCount(3);
    grid.Model().SetValue(0, 1, QStringLiteral("A heading far wider than a narrow column"));
    const int fit = BoldHeadingWidth(grid, grid.GetValueRowCol(0, 1));
    // Half the fitted width is too narrow whatever font the machine has: a fit of 300 gives 150.
    const int narrow = fit / 2;
    const CGridStyle tip = CGridStyle().SetUserAttribute(kToolTipAttribute, QStringLiteral("tip"));
    // Qt's column 0 is the grid's column 1. This call lets the narrow width stand, where
    // SetColWidth would widen it to the heading.
    grid.setColumnWidth(0, narrow);
    ASSERT_EQ(grid.GetColWidth(1), narrow);
    grid.SetStyleRange(CGridRange::Rows(1, 1), tip);
    EXPECT_GE(grid.GetColWidth(1), fit);

    grid.setColumnWidth(0, narrow);
    {
        CSGridParamLock lock(grid);
        for (int r = 1; r <= 3; ++r)
            grid.SetStyleRange(CGridRange::Rows(r, r), tip);
        // Three row styles have been set and the column is still narrow, because the fitting waits
        // for the lock to end.
        EXPECT_EQ(grid.GetColWidth(1), narrow);
    }
    EXPECT_GE(grid.GetColWidth(1), fit);
}

TEST(GridHeadingFit, ALongerHeadingWidensItsColumnAndNarrowWidthsStopAtTheHeading) {
    CSGridWnd grid;
    grid.Initialize(QStringLiteral("IDR_DB_MATE_OGL"));
    const QString heading = QStringLiteral("Minimum Offcut Length Of The Material");
    grid.Model().SetValue(0, 5, heading);
    // No width call comes before this check: writing the heading through the model must be enough
    // to widen the column.
    EXPECT_GE(grid.GetColWidth(5), BoldHeadingWidth(grid, heading));
    grid.SetColWidth(6, 10); // a width saved when the heading was shorter
    EXPECT_GE(grid.GetColWidth(6), BoldHeadingWidth(grid, grid.GetValueRowCol(0, 6)));
    // A column shown again is fitted to the heading it got while hidden.
    grid.HideCols(2, 2);
    grid.Model().SetValue(0, 2, heading);
    grid.HideCols(2, 2, false);
    EXPECT_GE(grid.GetColWidth(2), BoldHeadingWidth(grid, heading));
}

} // namespace
