#pragma once

#include <QString>

class CSGridWnd;

// Number texts of the page grids, "." whatever the locale: doubles with 13
// significant digits, counts as unsigned integers.
QString GridDoubleText(double value);
QString GridUnsignedText(long long value);
// A cell read as a number (0 when it holds none) or as a leading integer.
double CellDouble(const CSGridWnd& grid, int row, int col);
int CellInt(const CSGridWnd& grid, int row, int col);
// A count cell read by the rule its column checks (0 when empty): "1e2" is 100.
int CellQuantity(const CSGridWnd& grid, int row, int col);
QString CellText(const CSGridWnd& grid, int row, int col);
void SetCellText(CSGridWnd& grid, int row, int col, const QString& text);
void SetCellTextColour(CSGridWnd& grid, int row, int col, bool red);
