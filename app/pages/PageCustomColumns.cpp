/*
 * Supplies the part and stock pages with custom column names and turns a run of grid columns into
 * headings for them. Each getter returns the table handed over at start-up or, while its pointer
 * is null, one loaded from the profile during the call. The heading routine hides the whole run
 * first, then reveals one column per name.
 */
#include "app/pages/PageCustomColumns.h"

#include "foundation/grid/CSGridWnd.h"
#include "model/CCustomColSettingsInfo.h"

#include <algorithm>

namespace {
const CCustomColSettingsInfo* g_parts = nullptr;
const CCustomColSettingsInfo* g_stocks = nullptr;

const CCustomColSettingsInfo& FromProfile(const char* table) {
    // Read afresh each time: without the application's tables the profile
    // is the only place the names live.
    thread_local CCustomColSettingsInfo info{QString()};
    // Both getters reload this one record per thread, so finish with one profile table before
    // asking for the other.
    info = CCustomColSettingsInfo(QString::fromLatin1(table));
    info.Load();
    return info;
}
} // namespace

void SetPageCustomColumns(const CCustomColSettingsInfo* parts, const CCustomColSettingsInfo* stocks) {
    g_parts = parts;
    g_stocks = stocks;
}

const CCustomColSettingsInfo& PartCustomColumns() {
    return g_parts ? *g_parts : FromProfile("Ring");
}

const CCustomColSettingsInfo& StockCustomColumns() {
    return g_stocks ? *g_stocks : FromProfile("Stock");
}

void ApplyCustomColumnHeadings(CSGridWnd& grid, const CCustomColSettingsInfo& names, int first, int last) {
    const bool wasModified = grid.GetModifiedFlag();
    // Three names for columns 10 to 14 give min(3, 5) = 3: columns 10 to 12 show, 13 and 14 stay
    // hidden. Names beyond the run are dropped.
    const int n = std::min(names.GetCount(), last - first + 1);
    grid.HideCols(first, last);
    for (int i = 0; i < n; ++i) {
        grid.HideCols(first + i, first + i, false);
        grid.Model().SetValue(0, first + i, names.GetColumnName(i));
    }
    if (!wasModified)
        grid.SetModifiedFlag(false);
}
