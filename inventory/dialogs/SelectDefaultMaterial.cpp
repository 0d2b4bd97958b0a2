/*
 * Runs the material dialog on the job's current defaults and hands the choice to the job, which
 * decides whether anything changed.
 */
#include "inventory/dialogs/SelectDefaultMaterial.h"

#include "inventory/CsInventory.h"
#include "inventory/dialogs/CMateSelDlg.h"
#include "model/CAnulexDoc.h"

namespace {

int MaterialCount() {
    CsInventory* inventory = TheInventory();
    return inventory ? inventory->GetMaterialCount() : 0;
}

} // namespace

bool SelectDefaultMaterial(CAnulexDoc& job, QWidget* parent) {
    // Counted before the dialog opens, so that materials added or removed while it is up show as a
    // different count.
    const int countBefore = MaterialCount();
    CMateSelDlg dlg(job.GetDefaultMaterial(), job.GetDefaultThickness(), job.IsMaterialPerStock(), parent);
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    return job.ApplyDefaultMaterialChoice(dlg.GetMaterial(), dlg.GetThickness(), dlg.IsPerStock(),
                                          MaterialCount() != countBefore);
}
