#pragma once

#include <QString>

class CAnulexDoc;
class CsMateDb;
class CsStockDb;

// The dialogs the inventory service shows over its documents. The dialog
// layer supplies them; each returns true when the user confirmed with OK.
class CsInventoryDialogs {
public:
    virtual ~CsInventoryDialogs();

    virtual bool EditMaterials(CsMateDb& library, const QString& protectedCode) = 0;
    virtual bool ManageStock(CsStockDb& stock) = 0;
    // Marks the chosen records' `selected` flags; `job` is the job the
    // plates are chosen for (null: none).
    virtual bool SelectStock(CsStockDb& stock, const CAnulexDoc* job) = 0;
};
