/*
 * Keeps the cells of one row in a vector ordered by column, so that finding a cell is a binary
 * search and a cell without any style part takes no entry. A style is split on its way in, the
 * value held inline and the other parts on the heap only when there are some, and joined again on
 * its way out.
 */
#include "foundation/grid/CGridRowData.h"

#include <algorithm>

namespace {

auto LowerBound(const std::vector<CGridCellData>& cells, int col) {
    return std::lower_bound(cells.begin(), cells.end(), col,
                            [](const CGridCellData& cell, int c) { return cell.col < c; });
}

} // namespace

CGridCellData::CGridCellData(int column, const CGridStyle& style) : col(column) {
    hasValue = style.value.has_value();
    if (hasValue)
        value = *style.value;
    CGridStyle others = style;
    others.value.reset();
    if (!others.IsEmpty())
        rest = std::make_unique<CGridStyle>(std::move(others));
}

CGridStyle CGridCellData::ToStyle() const {
    CGridStyle style = rest ? *rest : CGridStyle();
    if (hasValue)
        style.value = value;
    return style;
}

void CGridCellData::MergeInto(CGridStyle& style) const {
    if (rest)
        style.Merge(*rest);
    if (hasValue)
        style.value = value;
}

const CGridCellData* CGridRowData::Find(int col) const {
    const auto it = LowerBound(cells, col);
    return it != cells.end() && it->col == col ? &*it : nullptr;
}

void CGridRowData::Put(int col, const CGridStyle& cellStyle) {
    // LowerBound hands back a const iterator; going through its offset gives a mutable one, which
    // the assignment in place needs.
    auto it = cells.begin() + (LowerBound(cells, col) - cells.cbegin());
    const bool found = it != cells.end() && it->col == col;
    if (cellStyle.IsEmpty()) {
        if (found)
            cells.erase(it);
        return;
    }
    if (found)
        *it = CGridCellData(col, cellStyle);
    else
        cells.insert(it, CGridCellData(col, cellStyle));
}

CGridStyle& CGridRowData::OwnStyle() {
    if (!style)
        style = std::make_unique<CGridStyle>();
    return *style;
}
