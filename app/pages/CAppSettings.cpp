/*
 * Fills the settings from the profile and asks the printer source only when one is set.
 */
#include "app/pages/CAppSettings.h"

void CAppSettings::Load() {
    partColumns.Load();
    stockColumns.Load();
    reportItems.LoadFromProfile();
    dxf.Load();
    LoadDrawSettings(draw);
}

std::optional<CPrinterPage> CAppSettings::PrinterPage() const {
    return printerPage ? printerPage() : std::nullopt;
}
