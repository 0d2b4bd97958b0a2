#pragma once

#include "foundation/grid/CGridStyle.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

// One cell's own style, kept small: a table of a million rows holds tens of
// millions of cells that have a value and nothing else. The value lives
// here; every other part, rarely set on a single cell, in `rest`.
struct CGridCellData {
    QString value;
    std::unique_ptr<CGridStyle> rest; // the parts other than the value; null when none
    int col = 0;
    bool hasValue = false;

    CGridCellData() = default;
    CGridCellData(int column, const CGridStyle& style);
    CGridCellData(CGridCellData&&) noexcept = default;
    CGridCellData& operator=(CGridCellData&&) noexcept = default;

    CGridStyle ToStyle() const;
    // Lays the cell's parts over `style`.
    void MergeInto(CGridStyle& style) const;
};

// One row of the table: the row's own style and the styles of those of its
// cells that have one, in column order. Rows without anything stay
// unallocated, so a table of a million mostly empty rows costs little.
struct CGridRowData {
    std::unique_ptr<CGridStyle> style; // the row's own; null when it has none
    std::vector<CGridCellData> cells;  // ascending columns, none empty

    const CGridCellData* Find(int col) const;
    // Sets the cell's own style; an empty style removes the cell.
    void Put(int col, const CGridStyle& style);
    // The row's own style, made when asked for.
    CGridStyle& OwnStyle();
    // Renumbers the cells through `newCol`; a cell it gives -1 is dropped.
    template <typename NewCol>
    void RenumberCells(NewCol newCol);
};

template <typename NewCol>
void CGridRowData::RenumberCells(NewCol newCol) {
    std::vector<CGridCellData> kept;
    kept.reserve(cells.size());
    for (CGridCellData& cell : cells) {
        const int col = newCol(cell.col);
        if (col < 0)
            continue;
        cell.col = col;
        kept.push_back(std::move(cell));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const CGridCellData& a, const CGridCellData& b) { return a.col < b.col; });
    cells = std::move(kept);
}

using CGridRowPtr = std::unique_ptr<CGridRowData>;
