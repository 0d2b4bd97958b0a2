#include "model/nesting/CPlacedGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Enough cells to keep queries short on the largest plates, few enough to
// keep the grid small next to the circles it holds.
constexpr double kMaxCells = 1 << 20;

} // namespace

CPlacedGrid::CPlacedGrid(double width, double height, double cellSize) {
    // A plate of no sensible size still gets one cell, so queries stay valid.
    const double w = width > 0.0 && std::isfinite(width) ? width : 0.0;
    const double h = height > 0.0 && std::isfinite(height) ? height : 0.0;
    double size = cellSize;
    if (!(size > 0.0) || !std::isfinite(size))
        size = std::max({w, h, 1.0});
    if (w * h / (size * size) > kMaxCells)
        size = std::sqrt(w * h / kMaxCells);
    m_cellSize = size;
    m_pad = 1e-6 * (1.0 + w + h);
    m_columns = std::max(1, static_cast<int>(std::ceil(w / size)));
    m_rows = std::max(1, static_cast<int>(std::ceil(h / size)));
    m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
}

// Clamping is monotone, so two overlapping intervals still share a cell
// after it; NaN goes to cell 0 like any other out-of-range value.
int CPlacedGrid::Clamp(double v, int count) const {
    const double cell = std::floor(v / m_cellSize);
    if (!(cell >= 0.0))
        return 0;
    if (cell >= static_cast<double>(count - 1))
        return count - 1;
    return static_cast<int>(cell);
}

void CPlacedGrid::Insert(int index, double x, double y, double radius) {
    const double reach = radius + m_pad;
    const int c0 = Column(x - reach);
    const int c1 = Column(x + reach);
    const int r0 = Row(y - reach);
    const int r1 = Row(y + reach);
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col)
            m_cells[Cell(col, row)].push_back(index);
}
