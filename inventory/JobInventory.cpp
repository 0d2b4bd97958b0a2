#include "inventory/JobInventory.h"

#include "foundation/numeric/CountClamp.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"
#include "model/JobFile.h"
#include "model/MaterialDensity.h"

namespace {

// Another program may have had the same job open, updated the inventory
// and saved it: its file then carries the flag that this copy lacks.
bool SavedJobSaysUpdated(const CAnulexDoc& doc) {
    if (doc.GetPathName().isEmpty())
        return false;
    CJobData saved;
    return LoadJobFile(doc.GetPathName(), saved).Ok() && saved.GetInventoryUpdated();
}

} // namespace

std::vector<CsStockRec> UsedStockRecords(const CAnulexDoc& doc) {
    std::vector<CsStockRec> records;
    for (int i = 0; i < doc.GetStockCount(); ++i) {
        const CStock& plate = *doc.GetStockAt(i);
        // A plate nothing was cut from would lower nothing; leaving it out
        // lets a match in the inventory mean that stock was really reduced.
        if (plate.GetUsedQuantity() <= 0)
            continue;
        CsStockRec r;
        bool isNumber = false;
        // The whole trimmed name must be a number: " 12 " gives id 12, while "Plate 12" does not
        // convert and gives 0.
        const int id = plate.GetName().trimmed().toInt(&isNumber);
        r.id = isNumber ? id : 0;
        r.length = static_cast<float>(plate.GetLength());
        r.width = static_cast<float>(plate.GetWidth());
        r.thickness = static_cast<float>(plate.GetThickness());
        r.material = plate.GetMaterial();
        // The inventory's quantity is 16-bit: more plates than it can count
        // reduce it by as many as it can.
        r.quantity = ClampCount<std::uint16_t>(plate.GetUsedQuantity());
        records.push_back(r);
    }
    return records;
}

CsStockDeduction UpdateInventory(const CAnulexDoc& doc, CsInventory& inventory) {
    return inventory.DeductUsedStock(UsedStockRecords(doc));
}

bool RunInventoryUpdate(CAnulexDoc& doc, CsInventory& inventory) {
    if (doc.GetInventoryUpdated()) {
        ShowMessageBox(QString::fromLatin1(kInventoryAlreadyUpdated));
        return false;
    }
    if (!doc.HasResults())
        return false;
    if (SavedJobSaysUpdated(doc)) {
        // The job now holds what its file holds: nothing new to save.
        doc.GetJob().SetInventoryUpdated(true);
        ShowMessageBox(QString::fromLatin1(kInventoryAlreadyUpdated));
        return false;
    }
    const CsStockDeduction outcome = UpdateInventory(doc, inventory);
    if (outcome.recordsChanged > 0 && outcome.saved) {
        doc.SetInventoryUpdated(true);
        ShowMessageBox(QString::fromLatin1(kInventoryUpdated));
        return true;
    }
    const QString why =
        !outcome.failure.isEmpty()
            ? outcome.failure
            : QStringLiteral("no stock record of the inventory matches the plates this job used");
    ShowMessageBox(QStringLiteral("The inventory has not been updated: %1.").arg(why), MsgButtons::Ok,
                   MsgIcon::Warning);
    return false;
}

double InventoryDensity(const QString& material) {
    CsInventory* inventory = TheInventory();
    return inventory ? inventory->GetDensity(material) : kFallbackDensity;
}
