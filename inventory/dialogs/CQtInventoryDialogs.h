#pragma once

#include "inventory/CsInventoryDialogs.h"

// The inventory service's dialogs as modal windows without an owner: the
// material library, and the stock inventory in management or selection mode.
class CQtInventoryDialogs final : public CsInventoryDialogs {
public:
    bool EditMaterials(CsMateDb& library, const QString& protectedCode) override;
    bool ManageStock(CsStockDb& stock) override;
    bool SelectStock(CsStockDb& stock, const CAnulexDoc* job) override;
};
