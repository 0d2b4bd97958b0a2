#pragma once

#include "foundation/grid/GridTypes.h"

class CSGridWnd;

// The grid's "Evaluate Expression..." and "Format Expression...": checks the
// selection, asks for the expression and fills the first selected range with
// it. Grids that enable those commands are given it as their expression
// editor.
void EditGridData(CSGridWnd& grid, EExpressionMode mode);
