#include "inventory/dialogs/StockCsvImport.h"

#include "foundation/util/CUiServices.h"

bool RunCsvImportSettingsDialog(const CStockCsvRequest&, QStringList& rows) {
    rows.clear();
    ShowMessageBox(QStringLiteral("The CSV import is not available."), MsgButtons::Ok, MsgIcon::Warning);
    return false;
}
