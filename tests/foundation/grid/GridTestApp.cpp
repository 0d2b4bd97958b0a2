/*
 * Supplies the shared steps of the grid tests: a table filled with predictable text, a log of the
 * notifications it sends, and readable printing for failed expectations. The log asks the grid for
 * its current cell inside the handler, so a record shows the state at that moment and not the
 * final one.
 */
#include "GridTestApp.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <iterator>

NotifyRecorder::NotifyRecorder(CSGridWnd& grid) {
    QObject::connect(&grid, &CSGridWnd::GridNotify, [this](CSGridWnd* g, EGridNotify what) {
        int r = 0, c = 0;
        g->GetCurrentCell(r, c);
        records.push_back({what, r, c});
    });
}

std::vector<EGridNotify> NotifyRecorder::Notifications() const {
    std::vector<EGridNotify> out;
    for (const auto& r : records)
        out.push_back(r.what);
    return out;
}

void PrintTo(EGridNotify what, std::ostream* os) {
    static const char* const kNames[] = {"CellMoved",    "RowChanged",   "ButtonClicked", "CellDblClk",
                                         "CellModified", "RowsDeleting", "RowAppended",   "Activated",
                                         "Deactivated",  "RowsSorted",   "RowsDeleted",   "CellChanging",
                                         "FillDone"};
    // FillDone has the value 12, so the table must hold 13 names or the build stops.
    static_assert(std::size(kNames) == static_cast<std::size_t>(EGridNotify::FillDone) + 1);
    const auto i = static_cast<std::size_t>(what);
    *os << (i < std::size(kNames) ? kNames[i] : "?");
}

void PrintTo(const NotifyRecord& record, std::ostream* os) {
    PrintTo(record.what, os);
    *os << " at (" << record.row << ", " << record.col << ")";
}

void FillGrid(CSGridWnd& grid, int rows, int cols) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int c = 1; c <= cols; ++c) {
        grid.Model().SetValue(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 1; r <= rows; ++r)
            grid.Model().SetValue(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    // Cleared after the fill, so a flag found set later comes from the test's own action.
    grid.SetModifiedFlag(false);
    // A real size on screen gives visualRect and simulated clicks cells to work with.
    grid.resize(600, 400);
    grid.show();
}

std::pair<int, int> Current(const CSGridWnd& grid) {
    int r = 0, c = 0;
    // (0, 0) cannot be mistaken for a data cell, since data rows and columns count from 1.
    if (!grid.GetCurrentCell(r, c))
        return {0, 0};
    return {r, c};
}
