/*
 * Runs each inventory dialog modally and returns true when it was accepted. The dialogs get the
 * database by reference and write their result into it themselves, so nothing is copied back here.
 */
#include "inventory/dialogs/CQtInventoryDialogs.h"

#include "inventory/dialogs/CMateEditDlg.h"
#include "inventory/dialogs/CStockEditDlg.h"

bool CQtInventoryDialogs::EditMaterials(CsMateDb& library, const QString& protectedCode) {
    CMateEditDlg dlg(library, protectedCode);
    return dlg.DoModal() == QDialog::Accepted;
}

bool CQtInventoryDialogs::ManageStock(CsStockDb& stock) {
    CStockEditDlg dlg(stock, false);
    return dlg.DoModal() == QDialog::Accepted;
}

bool CQtInventoryDialogs::SelectStock(CsStockDb& stock, const CAnulexDoc* job) {
    CStockEditDlg dlg(stock, true, job);
    return dlg.DoModal() == QDialog::Accepted;
}
