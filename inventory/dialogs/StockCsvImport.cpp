/*
 * Passes a CSV import request to the settings dialog and returns the rows it produced.
 */
#include "inventory/dialogs/StockCsvImport.h"

#include "inventory/dialogs/CCsvImportSetDlg.h"

bool RunCsvImportSettingsDialog(const CStockCsvRequest& request, QList<QStringList>& rows) {
    CCsvImportSetDlg dlg(request.fieldNames, request.samples, request.title, request.path, request.section,
                         request.minColumns);
    dlg.SetFieldRules(request.rules);
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    // Reached only after OK, so a cancelled import leaves the caller's rows untouched.
    rows = dlg.ImportedRows();
    return true;
}
