#pragma once

class CSGridWnd;

// The grid's "Evaluate Expression..." (mode 1) and "Format Expression..."
// (mode 0): checks the selection, asks for the expression and fills the
// first selected range with it.
void EditGridData(CSGridWnd& grid, int mode);
// Makes EditGridData the expression editor of every grid window; the
// application calls it once at start-up.
void InstallGridExpressionEditor();
