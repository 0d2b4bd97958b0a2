/*
 * Turns numbers into grid cell text and cell text back into numbers, so the pages share one set of
 * formatting and parsing rules.
 */
#include "app/pages/GridCellText.h"

#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/QuantityText.h"

#include <cstdint>

// Drops trailing zeros, so 2.50 becomes "2.5"; from 1e13 upwards the text turns to exponent form.
QString GridDoubleText(double value) {
    return QString::asprintf("%.13g", value);
}

QString GridUnsignedText(long long value) {
    return QString::asprintf("%u", static_cast<unsigned>(value));
}

double CellDouble(const CSGridWnd& grid, int row, int col) {
    return ParseDouble(grid.GetValueRowCol(row, col));
}

int CellInt(const CSGridWnd& grid, int row, int col) {
    return ParseLeadingInt(grid.GetValueRowCol(row, col));
}

int CellQuantity(const CSGridWnd& grid, int row, int col) {
    std::int64_t quantity = 0;
    // The INT32_MAX ceiling keeps the cast below lossless; text that ReadQuantity refuses counts
    // as 0.
    if (!ReadQuantity(grid.GetValueRowCol(row, col), INT32_MAX, quantity))
        return 0;
    return static_cast<int>(quantity);
}

QString CellText(const CSGridWnd& grid, int row, int col) {
    return grid.GetValueRowCol(row, col);
}

void SetCellText(CSGridWnd& grid, int row, int col, const QString& text) {
    grid.SetValueRange(CGridRange::Cell(row, col), text);
}

void SetCellTextColour(CSGridWnd& grid, int row, int col, bool red) {
    CGridStyle style;
    // Black is set explicitly, so a cell that was red before is turned back.
    style.SetTextColour(red ? GridRgb(255, 0, 0) : GridRgb(0, 0, 0));
    grid.SetStyleRange(CGridRange::Cell(row, col), style, CGridModel::EStyleMode::Override);
}
