#pragma once

class CCustomColSettingsInfo;
class CSGridWnd;

// Shows the named custom columns of `first`..`last` with their names as
// headings and hides the rest, leaving the grid's modified flag as it was.
void ApplyCustomColumnHeadings(CSGridWnd& grid, const CCustomColSettingsInfo& names, int first, int last);
