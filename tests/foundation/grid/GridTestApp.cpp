/*
 * Gives the grid tests a filled, shown grid and a log of its notifications, each stored with the
 * current cell read inside the handler.
 */
#include "GridTestApp.h"

#include <QApplication>
#include <gtest/gtest.h>

NotifyRecorder::NotifyRecorder(CSGridWnd& grid) {
    QObject::connect(&grid, &CSGridWnd::GridNotify, [this](CSGridWnd* g, int code) {
        int r = 0, c = 0;
        g->GetCurrentCell(r, c);
        records.push_back({code, r, c});
    });
}

std::vector<int> NotifyRecorder::Codes() const {
    std::vector<int> out;
    for (const auto& r : records)
        out.push_back(r.code);
    return out;
}

void FillGrid(CSGridWnd& grid, int rows, int cols) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int c = 1; c <= cols; ++c) {
        grid.Model().SetValue(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 1; r <= rows; ++r)
            grid.Model().SetValue(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    // Filling must not leave the grid looking edited, since tests check this flag.
    grid.SetModifiedFlag(false);
    grid.resize(600, 400);
    grid.show();
}

std::pair<int, int> Current(const CSGridWnd& grid) {
    int r = 0, c = 0;
    // No data cell has row or column 0, so {0, 0} can stand for no current cell.
    if (!grid.GetCurrentCell(r, c))
        return {0, 0};
    return {r, c};
}
