#pragma once

#include "inventory/dialogs/CStockEditDlg.h"

// The CSV import settings dialog over the request (no owner window); true
// after OK with the imported rows.
bool RunCsvImportSettingsDialog(const CStockCsvRequest& request, QList<QStringList>& rows);
