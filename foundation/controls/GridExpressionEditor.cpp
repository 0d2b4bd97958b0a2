/*
 * Asks for an expression only once the grid has yielded a usable range, and leaves the cells
 * untouched when the dialog is cancelled.
 */
#include "foundation/controls/GridExpressionEditor.h"

#include "foundation/controls/CEditValueDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/GridExpressions.h"

void EditGridData(CSGridWnd& grid, EExpressionMode mode) {
    CGridRange range;
    if (!GetExpressionRange(grid, mode, range))
        return;
    CEditValueDlg dialog(mode, &grid);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    FillRangeWithExpression(grid, range, mode, dialog.Expression());
}
