#pragma once

class CSGridWnd;

// The grid's "Evaluate Expression..." (mode 1) and "Format Expression..."
// (mode 0): checks the selection, asks for the expression and fills the
// first selected range with it. Grids that enable those commands are given
// it as their expression editor.
void EditGridData(CSGridWnd& grid, int mode);
