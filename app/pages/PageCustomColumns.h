#pragma once

class CCustomColSettingsInfo;

// The custom column names the part and stock pages show. The application
// owns the two tables and hands them over at start-up; until then the pages
// read the names from the profile.
void SetPageCustomColumns(const CCustomColSettingsInfo* parts, const CCustomColSettingsInfo* stocks);
const CCustomColSettingsInfo& PartCustomColumns();
const CCustomColSettingsInfo& StockCustomColumns();
