#include "app/pages/PageCustomColumns.h"

#include "model/CCustomColSettingsInfo.h"

namespace {
const CCustomColSettingsInfo* g_parts = nullptr;
const CCustomColSettingsInfo* g_stocks = nullptr;

const CCustomColSettingsInfo& FromProfile(const char* table) {
    // Read afresh each time: without the application's tables the profile
    // is the only place the names live.
    thread_local CCustomColSettingsInfo info{QString()};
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
