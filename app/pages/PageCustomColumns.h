#pragma once

class CCustomColSettingsInfo;
class CSGridWnd;

// The custom column names the part and stock pages show. The application
// owns the two tables and hands them over at start-up; until then the pages
// read the names from the profile.
void SetPageCustomColumns(const CCustomColSettingsInfo* parts, const CCustomColSettingsInfo* stocks);
const CCustomColSettingsInfo& PartCustomColumns();
const CCustomColSettingsInfo& StockCustomColumns();

// Shows the named custom columns of `first`..`last` with their names as
// headings and hides the rest, leaving the grid's modified flag as it was.
void ApplyCustomColumnHeadings(CSGridWnd& grid, const CCustomColSettingsInfo& names, int first, int last);
