/*
 * Drives the grid's model without a view: styles laid over one another, change notices held back
 * in batches, sorting, removal of columns and undo. Model calls count rows and columns from 1 and
 * use 0 for the headings, while Qt's indexes and notices count from 0, so expected numbers shift
 * by one between the two. Each test sizes its own model before filling it, and none relies on
 * another having run.
 */
#include "foundation/grid/CGridModel.h"
#include "support/QStringPrinter.h"

#include <QColor>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// The (first, last) pairs of the notices a spy caught, Qt numbers.
std::vector<std::pair<int, int>> Spans(const QSignalSpy& spy, Qt::Orientation orientation) {
    std::vector<std::pair<int, int>> spans;
    // The arguments of headerDataChanged are the orientation, the first section and the last, in
    // that order.
    for (const QList<QVariant>& args : spy)
        if (args.at(0).value<Qt::Orientation>() == orientation)
            spans.emplace_back(args.at(1).toInt(), args.at(2).toInt());
    return spans;
}

// Inside a batch the views hear nothing, though the data changes at once;
// as the last batch closes they hear of every data cell once and of each
// run of changed headings once.
TEST(GridModel, BatchHoldsBackChangeNoticesUntilTheLastOneCloses) {
    CGridModel m;
    m.SetColCount(6);
    m.SetRowCount(4);
    // The spies start after the sizing, so nothing that the sizing sends can enter the counts.
    QSignalSpy data(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy headings(&m, &QAbstractItemModel::headerDataChanged);
    QSignalSpy modified(&m, &CGridModel::DataModified);
    m.BeginBatch();
    m.BeginBatch();
    m.SetValue(2, 3, QStringLiteral("x"));
    m.SetValue(4, 6, QStringLiteral("y"));
    for (int c : {2, 3, 5})
        m.SetValue(0, c, QStringLiteral("Heading %1").arg(c));
    m.SetValue(3, 0, QStringLiteral("r3"));
    m.SetValue(1, 0, QStringLiteral("r1"));
    // This closes only the inner batch. The values can be read and DataModified has been sent, but
    // the views must still hear nothing.
    m.EndBatch();
    EXPECT_EQ(m.GetValue(2, 3), QStringLiteral("x"));
    EXPECT_EQ(modified.count(), 7); // one per value, as outside a batch
    EXPECT_EQ(data.count(), 0);
    EXPECT_EQ(headings.count(), 0);
    m.EndBatch();
    ASSERT_EQ(data.count(), 1);
    EXPECT_EQ(data.at(0).at(0).toModelIndex(), m.index(0, 0));
    // Two cells changed, yet the single notice spans the whole table: cell (4, 6) is index (3, 5).
    EXPECT_EQ(data.at(0).at(1).toModelIndex(), m.index(3, 5));
    // Columns 2, 3 and 5 are sections 1, 2 and 4. The first two touch and share a notice, the last
    // gets its own.
    EXPECT_EQ(Spans(headings, Qt::Horizontal), (std::vector<std::pair<int, int>>{{1, 2}, {4, 4}}));
    // Row headings 3 and 1 are sections 2 and 0, told as one span from 0 to 2 that takes in row 2
    // as well.
    EXPECT_EQ(Spans(headings, Qt::Vertical), (std::vector<std::pair<int, int>>{{0, 2}}));

    // Row styles reach every heading: one notice for all of them, however many rows.
    data.clear();
    headings.clear();
    m.BeginBatch();
    for (int r = 1; r <= 4; ++r)
        m.SetStyleRange(CGridRange::Rows(r, r), CGridStyle().SetUserAttribute(kToolTipAttribute, "tip"));
    m.EndBatch();
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(Spans(headings, Qt::Horizontal), (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_TRUE(Spans(headings, Qt::Vertical).empty());

    // Outside a batch each change is told at once.
    data.clear();
    headings.clear();
    m.SetValue(1, 1, QStringLiteral("z"));
    m.SetValue(0, 1, QStringLiteral("Heading 1"));
    // The heading write sends no data notice, so the count stays at 1 for the cell alone.
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(Spans(headings, Qt::Horizontal), (std::vector<std::pair<int, int>>{{0, 0}}));
}

// Headings held back name the columns as they are when the batch closes.
TEST(GridModel, BatchedHeadingsFollowColumnsRemovedMeanwhile) {
    CGridModel m;
    m.SetColCount(6);
    m.SetRowCount(1);
    QSignalSpy headings(&m, &QAbstractItemModel::headerDataChanged);
    m.BeginBatch();
    m.SetValue(0, 2, QStringLiteral("kept"));
    m.SetValue(0, 6, QStringLiteral("moves to 4, so 3 and 4 are told"));
    // Both ends of the range are removed, so old columns 5 and 6 become 3 and 4. Their sections 2
    // and 3 join section 1, from the heading of column 2, in one span.
    m.RemoveCols(3, 4);
    m.EndBatch();
    EXPECT_EQ(Spans(headings, Qt::Horizontal), (std::vector<std::pair<int, int>>{{1, 3}}));
    headings.clear();
    m.BeginBatch();
    m.SetValue(0, 4, QStringLiteral("gone"));
    // Column 4 is the last one, so nothing moves into its place and the notice held for it is
    // dropped.
    m.RemoveCols(4, 4);
    m.EndBatch();
    EXPECT_TRUE(headings.empty());
}

TEST(GridModel, CellStylesLieOverRowColumnAndTable) {
    CGridModel m;
    m.SetColCount(3);
    m.SetRowCount(3);
    m.SetStyleRange(CGridRange::Table(), CGridStyle().SetInterior(1).SetTextColour(9));
    m.SetStyleRange(CGridRange::Cols(2, 2), CGridStyle().SetInterior(2).SetReadOnly(true));
    m.SetStyleRange(CGridRange::Rows(3, 3), CGridStyle().SetInterior(3));
    m.SetStyleRange(CGridRange::Cell(3, 2), CGridStyle().SetInterior(4));
    EXPECT_EQ(m.GetStyle(1, 1).interior.value(), 1u);
    EXPECT_EQ(m.GetStyle(1, 2).interior.value(), 2u);
    EXPECT_EQ(m.GetStyle(3, 1).interior.value(), 3u);
    EXPECT_EQ(m.GetStyle(3, 2).interior.value(), 4u);
    // Each part of a style is looked up on its own: cell (3, 2) has interior 4 from the cell,
    // read-only from column 2 and text colour 9 from the table.
    EXPECT_TRUE(m.GetStyle(3, 2).IsReadOnly());
    EXPECT_EQ(m.GetStyle(3, 2).textColour.value(), 9u);
    // Column styles reach rows added later.
    m.SetRowCount(5);
    EXPECT_EQ(m.GetStyle(5, 2).interior.value(), 2u);
}

// A value comes from the cell, else its row, else its column, else the table,
// as the laid-together style gives it; headings take only their own or the table's.
TEST(GridModel, ValuesComeFromTheNearestStyleThatHasOne) {
    // The four bits of set switch the table, column, row and cell values on and off, which covers
    // all 16 mixtures. With set = 5 only the table and the row have one, so cell (2, 2) should
    // give "row".
    for (int set = 0; set < 16; ++set) {
        CGridModel m;
        m.SetColCount(3);
        m.SetRowCount(3);
        if (set & 1)
            m.SetStyleRange(CGridRange::Table(), CGridStyle().SetValue("table"));
        if (set & 2)
            m.SetStyleRange(CGridRange::Cols(2, 2), CGridStyle().SetValue("column"));
        if (set & 4)
            m.SetStyleRange(CGridRange::Rows(2, 2), CGridStyle().SetValue("row"));
        if (set & 8) {
            m.SetValue(2, 2, QStringLiteral("cell"));
            m.SetValue(0, 2, QStringLiteral("heading"));
            m.SetValue(2, 0, QStringLiteral("row heading"));
        }
        // Counting from 0 takes in both kinds of heading and the corner. The two ways of reading a
        // value are compared with each other, so they must follow the same order of precedence.
        for (int r = 0; r <= 3; ++r)
            for (int c = 0; c <= 3; ++c)
                EXPECT_EQ(m.GetValue(r, c), m.GetStyle(r, c).GetValue()) << set << " " << r << " " << c;
    }
}

TEST(GridModel, StoredTextsAreNeverReformatted) {
    CGridModel m;
    m.SetColCount(1);
    m.SetRowCount(1);
    // The trailing zeros would be lost if the text went through a number on its way in or out.
    m.SetValue(1, 1, QStringLiteral("1.2300000000000"));
    EXPECT_EQ(m.GetValue(1, 1), QStringLiteral("1.2300000000000"));
    EXPECT_EQ(m.data(m.IndexOf(1, 1), Qt::DisplayRole).toString(), QStringLiteral("1.2300000000000"));
}

TEST(GridModel, ColourValuesAreRedPlus256GreenPlus65536Blue) {
    CGridModel m;
    m.SetColCount(1);
    m.SetRowCount(1);
    m.SetStyleRange(CGridRange::Cell(1, 1), CGridStyle().SetInterior(GridRgb(248, 144, 144)));
    // That is 248 + 36864 + 9437184 = 9474296, with red in the lowest byte. A QRgb has blue there,
    // so passing the number straight to QColor would swap red and blue.
    EXPECT_EQ(GridRgb(248, 144, 144), 248u + 256u * 144u + 65536u * 144u);
    EXPECT_EQ(m.data(m.IndexOf(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(248, 144, 144));
}

TEST(GridModel, RemovingColumnsShiftsTheCellsAfterThem) {
    CGridModel m;
    m.SetColCount(4);
    m.SetRowCount(1);
    for (int c = 1; c <= 4; ++c)
        m.SetValue(1, c, QString::number(c));
    m.RemoveCols(2, 3);
    EXPECT_EQ(m.GetColCount(), 2);
    EXPECT_EQ(m.GetValue(1, 2), QStringLiteral("4"));
}

TEST(GridModel, SortIsStableAndPutsNumbersByValue) {
    CGridModel m;
    m.SetColCount(2);
    m.SetRowCount(5);
    // As text "10" would come before "9"; by value the two nines come first, then 10, then the
    // words. "b" and "B" count as equal and keep their order. Column 2 holds each row's old
    // number, so the result reads 3, 5, 1, 2, 4.
    const QStringList keys = {"10", "b", "9", "B", "9"};
    for (int r = 1; r <= 5; ++r) {
        m.SetValue(r, 1, keys[r - 1]);
        m.SetValue(r, 2, QString::number(r));
    }
    m.SortRows(1, true);
    QStringList order;
    for (int r = 1; r <= 5; ++r)
        order << m.GetValue(r, 2);
    EXPECT_EQ(order, QStringList({"3", "5", "1", "2", "4"}));
}

// A cell's value and its other parts are kept apart (a long table holds
// mostly values); together they still behave as one style.
TEST(GridModel, ACellsValueAndItsOtherPartsBehaveAsOneStyle) {
    CGridModel m;
    m.SetColCount(3);
    m.SetRowCount(2);
    m.SetStyleRange(CGridRange::Rows(1, 1), CGridStyle().SetValue("row"));
    m.SetValue(1, 2, QString());
    EXPECT_EQ(m.GetValue(1, 1), QStringLiteral("row"));
    EXPECT_EQ(m.GetValue(1, 2), QString()) << "an empty value of its own hides the row's";
    m.SetStyleRange(CGridRange::Cell(1, 3), CGridStyle().SetValue("v").SetInterior(5));
    EXPECT_EQ(m.GetCellStyle(1, 3).value.value_or(QString()), QStringLiteral("v"));
    // The second style only names the parts to clear. The value goes, the row's value shows
    // through again, and interior 5 stays.
    m.ClearStyleParts(CGridRange::Cell(1, 3), CGridStyle().SetValue(QString()));
    EXPECT_EQ(m.GetValue(1, 3), QStringLiteral("row"));
    EXPECT_EQ(m.GetCellStyle(1, 3).interior.value_or(0), 5u);
    EXPECT_FALSE(m.GetCellStyle(1, 3).value.has_value());
    m.ClearStyleParts(CGridRange::Cell(1, 3), CGridStyle().SetInterior(0));
    // With its last part cleared the cell has no style of its own left, as GetCellStyle leaves out
    // what the row gives.
    EXPECT_TRUE(m.GetCellStyle(1, 3).IsEmpty());

    m.SetStyleRange(CGridRange::Cell(2, 3), CGridStyle().SetValue("x").SetReadOnly(true));
    m.SetValue(2, 1, QStringLiteral("gone"));
    // Cell (2, 3) becomes (2, 2) and must bring along both its value and its read-only part. The
    // new (2, 1) was the untouched (2, 2), so it is blank and can be edited.
    m.RemoveCols(1, 1);
    EXPECT_EQ(m.GetValue(2, 2), QStringLiteral("x"));
    EXPECT_TRUE(m.GetStyle(2, 2).IsReadOnly());
    EXPECT_FALSE(m.GetStyle(2, 1).IsReadOnly());
    EXPECT_EQ(m.GetValue(2, 1), QString());
}

TEST(GridModel, UndoPutsBackACellsWholeStyle) {
    CGridModel m;
    m.SetColCount(2);
    m.SetRowCount(1);
    // Styled before undo is switched on, so the two writes below are the only steps on the stack.
    m.SetStyleRange(CGridRange::Cell(1, 1), CGridStyle().SetValue("a").SetTextColour(7));
    m.SetUndoEnabled(true);
    m.SetValue(1, 1, QStringLiteral("b"));
    m.SetValue(1, 2, QStringLiteral("c"));
    // The newest step goes first: this takes back "c", the next one "b".
    m.UndoStack()->undo();
    m.UndoStack()->undo();
    EXPECT_EQ(m.GetValue(1, 1), QStringLiteral("a"));
    EXPECT_EQ(m.GetCellStyle(1, 1).textColour.value_or(0), 7u);
    // Undo must leave no style at all here, since an empty value of its own would hide one from
    // the row or column.
    EXPECT_TRUE(m.GetCellStyle(1, 2).IsEmpty());
    // The step undone last is redone first, so "b" returns to cell (1, 1) while "c" stays undone.
    m.UndoStack()->redo();
    EXPECT_EQ(m.GetValue(1, 1), QStringLiteral("b"));
    EXPECT_EQ(m.GetCellStyle(1, 1).textColour.value_or(0), 7u);
}

TEST(GridModel, AMillionEmptyRowsAreCheap) {
    CGridModel m;
    m.SetColCount(3);
    m.SetRowCount(1000000);
    // One value near the end of three million cells. No time is measured, so a model that stored
    // something for every cell would show only as a slow or memory-hungry run.
    m.SetValue(999999, 3, QStringLiteral("x"));
    EXPECT_EQ(m.GetValue(999999, 3), QStringLiteral("x"));
    // Shrinking must also cope with a stored value in the rows that go.
    m.SetRowCount(1);
    EXPECT_EQ(m.GetRowCount(), 1);
}
} // namespace

namespace {
TEST(GridModel, SortingColumnsMovesTheirCellsAndStyles) {
    CGridModel m;
    m.SetColCount(3);
    m.SetRowCount(2);
    const QStringList heads = {"c", "a", "b"};
    for (int c = 1; c <= 3; ++c) {
        m.SetValue(0, c, heads[c - 1]);
        m.SetValue(2, c, QString::number(c));
    }
    m.SetStyleRange(CGridRange::Cols(2, 2), CGridStyle().SetReadOnly(true));
    // Row 0 is the key, so the columns are sorted by heading. The result lists the old column
    // number at each new place: "a" came from 2, "b" from 3 and "c" from 1.
    const std::vector<int> order = m.SortCols(0, true);
    EXPECT_EQ(order, std::vector<int>({2, 3, 1}));
    EXPECT_EQ(m.GetValue(0, 1), QStringLiteral("a"));
    EXPECT_EQ(m.GetValue(2, 1), QStringLiteral("2"));
    // The read-only style belonged to the whole of column 2 and must follow it to place 1. Place 3
    // now holds old column 1, which had none.
    EXPECT_TRUE(m.GetStyle(2, 1).IsReadOnly());
    EXPECT_FALSE(m.GetStyle(2, 3).IsReadOnly());
}
} // namespace
