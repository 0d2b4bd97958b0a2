#pragma once

#include "inventory/CsMaterialRec.h"
#include "inventory/CsStockRec.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CAnulexDoc;

// Return codes of the inventory's dialog operations.
inline constexpr int kInventoryOk = 0;
inline constexpr int kInventoryCancel = 3;

// What a deduction of used stock did, so a caller can tell an update from
// nothing done.
struct CsStockDeduction {
    bool stockRead = false; // the stock file was read (a missing file reads as empty)
    int recordsChanged = 0; // stock records that matched a used record and were lowered
    bool saved = false;     // the lowered stock was written back
    QString failure;        // why nothing could be done, when that is the case
};

// The one way the program reaches the material library and the stock
// inventory. Materials are named by their codes; codes compare exactly.
class CsInventory {
public:
    virtual ~CsInventory();

    // The material library dialog with `codeInUse` protected from deletion;
    // kInventoryOk after OK (the library is saved), kInventoryCancel otherwise.
    virtual int EditMaterials(QString codeInUse) = 0;
    // The stock inventory dialog over the stock file; saved after OK.
    virtual int ManageStock() = 0;
    // Appends every material code, in library order.
    virtual void GetMaterialNames(QStringList& names) = 0;
    // Lowers the stock by the plates a job used (see CsDefInventory).
    virtual CsStockDeduction DeductUsedStock(const std::vector<CsStockRec>& used) = 0;
    // Appends the records with new ids (written back into `records`); false
    // when the stock could not be updated.
    virtual bool AddStock(std::vector<CsStockRec>& records) = 0;
    // Append one line per entry to the log files; the number of lines
    // written, -1 when the file could not be written.
    virtual int LogUsedStock(const QStringList& entries) = 0;
    virtual int LogPartsCut(const QStringList& entries) = 0;
    // The stock inventory dialog in selection mode for `job` (which its
    // "Auto Select Stocks" reads; null offers none); after OK `selected`
    // holds copies of the chosen records in file order.
    virtual int SelectStock(std::vector<CsStockRec>& selected, const CAnulexDoc* job) = 0;
    // 0 when the stock file could be read (used-up offcuts are then removed), 1 otherwise.
    virtual int CheckStockDb() = 0;
    virtual int GetMaterialCount() = 0;
    // 7800 for a code the library lacks.
    virtual double GetDensity(const QString& code) = 0;
    // Cost per kg; 100 for a code the library lacks or whose cost is zero.
    virtual double GetMaterialValue(const QString& code) = 0;
    // The code at `index`, taken as 0 when outside the list; "" for an empty library.
    virtual QString GetMaterialName(int index) = 0;
    virtual CsMaterialRec* FindMaterial(const QString& code) = 0;
};

// The process-wide inventory, which the application context installs once
// the data folders have been checked. Asked for while none is installed, the
// composition is at fault (see ReportMissingService) and it is null.
CsInventory* TheInventory();
// Makes `inventory` the process-wide one and hands back the one it replaces.
std::unique_ptr<CsInventory> InstallInventory(std::unique_ptr<CsInventory> inventory);

// Every material code of the process-wide inventory, each followed by "\n",
// in library order: the choice list of a drop-down grid cell. "" for an
// empty library.
QString GetMaterialChoiceList();
