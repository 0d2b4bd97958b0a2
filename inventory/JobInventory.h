#pragma once

#include "inventory/CsInventory.h"

#include <vector>

class CAnulexDoc;

inline constexpr char kInventoryAlreadyUpdated[] =
    "The inventory has already been updated for this job. See Inventory help for more information.";
inline constexpr char kInventoryUnavailable[] =
    "The inventory is not available, so it cannot be updated for this job.";
inline constexpr char kInventoryUpdated[] = "The inventory has been successfully updated.Stock used in the "
                                            "optimization from the inventory, is reduced.";

// One stock record per plate type of the job that the accepted layouts used:
// id from the plate's name (plates taken from the inventory are named by
// their id; 0 for any other name), sizes, material and used quantity.
std::vector<CsStockRec> UsedStockRecords(const CAnulexDoc& doc);

// Takes the plates the job used out of the inventory and tells what happened.
CsStockDeduction UpdateInventory(const CAnulexDoc& doc, CsInventory& inventory);

// The "Update Inventory..." command: once per job, and only with results.
// A job whose saved file says it was updated (by another program that had
// it open) is not updated again. The job is marked updated (and modified)
// only when stock was really reduced; otherwise the user is told why not.
// True when it was reduced.
bool RunInventoryUpdate(CAnulexDoc& doc, CsInventory& inventory);

// The density of a material code in the process-wide inventory: what the
// program's jobs weigh with.
double InventoryDensity(const QString& material);
