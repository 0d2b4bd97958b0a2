/*
 * Copies a grid's cell texts row by row, starting at row 1 and column 1 so that the headings stay
 * out, and later compares the same cells with that copy text by text.
 */
#include "inventory/dialogs/CGridRowsSnapshot.h"

#include "foundation/grid/CGridView.h"

namespace {

QStringList RowValues(const CGridView& grid, int row) {
    QStringList values;
    for (int c = 1; c <= grid.GetColCount(); ++c)
        values.append(grid.GetValueRowCol(row, c));
    return values;
}

} // namespace

void CGridRowsSnapshot::Take(const CGridView& grid) {
    m_rows.clear();
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        m_rows.push_back(RowValues(grid, r));
}

bool CGridRowsSnapshot::Matches(const CGridView& grid, int rows) const {
    // The grid may hold more rows than `rows`, such as one just appended, but the number of rows
    // taken has to equal it.
    if (rows != static_cast<int>(m_rows.size()) || rows > grid.GetRowCount())
        return false;
    for (int r = 1; r <= rows; ++r)
        if (RowValues(grid, r) != m_rows[static_cast<std::size_t>(r - 1)])
            return false;
    return true;
}
