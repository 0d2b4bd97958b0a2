/*
 * Hides a range of grid columns, then shows and titles one for each name that fits.
 */
#include "app/pages/PageCustomColumns.h"

#include "foundation/grid/CSGridWnd.h"
#include "model/CCustomColSettingsInfo.h"

#include <algorithm>

void ApplyCustomColumnHeadings(CSGridWnd& grid, const CCustomColSettingsInfo& names, int first, int last) {
    const bool wasModified = grid.GetModifiedFlag();
    // Columns 10 to 14 with 3 names: n = min(3, 5), so 10 to 12 reappear.
    const int n = std::min(names.GetCount(), last - first + 1);
    grid.HideCols(first, last);
    for (int i = 0; i < n; ++i) {
        grid.HideCols(first + i, first + i, false);
        grid.Model().SetValue(0, first + i, names.GetColumnName(i));
    }
    if (!wasModified)
        grid.SetModifiedFlag(false);
}
