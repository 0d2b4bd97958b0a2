#pragma once

#include "foundation/grid/GridTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

class CSGridWnd;

// Filling selected cells with the value of an expression over the other
// columns of their row. In the text, "$n" is the n-th visible column (hidden
// columns are not counted), "$0" the row number (format mode: the row's
// heading text), "$X" the cell being filled and, in format mode, "$N" the
// row number. Evaluate mode computes a number, format mode builds a text.

// Token map entry of a column the text does not refer to.
inline constexpr std::uint16_t kNoColumnToken = 1000;
using ColumnTokenMap = std::vector<std::uint16_t>;

// One entry per column 0..count: the visible position the text refers to in
// that column, else kNoColumnToken. Longer tokens are matched first, so "$12"
// never counts as "$1".
void MarkColumnTokens(const CSGridWnd& grid, const QString& text, ColumnTokenMap& map);

// Evaluate mode for one cell; `text` has its "$" already turned into "V".
// False, with the reason, when the expression cannot be evaluated or gives a
// number beyond the cell's number limit (the cell is left as it was).
bool EvaluateExpression(CSGridWnd& grid, int row, int col, const QString& text, const ColumnTokenMap& map,
                        QString* error = nullptr);
// Format mode for one cell.
void ApplyFormatExpression(CSGridWnd& grid, int row, int col, const QString& text, const ColumnTokenMap& map);

// The first selected range (or the current cell), starting at row and column
// 1 at the least; false when there is none. With `mode` it is checked that
// every column of it offers that mode, and the message is shown when one
// does not.
bool GetExpressionRange(CSGridWnd& grid, EExpressionMode mode, CGridRange& range);
// Fills every cell of the range, column by column, as one undo step, redraws
// and sends CellModified. When an expression fails, the range gets its
// old values back, the reason is shown and false is returned.
bool FillRangeWithExpression(CSGridWnd& grid, const CGridRange& range, EExpressionMode mode,
                             const QString& text);
