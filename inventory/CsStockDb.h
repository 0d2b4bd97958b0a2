#pragma once

#include "inventory/CsStockRec.h"
#include "inventory/DbDoc.h"

#include <vector>

// The stock inventory file: the last id handed out (0 when new), the record
// count, then the records.
class CsStockDb : public DbDoc {
public:
    std::int32_t lastId = 0;
    std::vector<CsStockRec> records;

    // Drops the records of quantity 0, keeping prime plates when `keepPrime`;
    // the rest keep their order. Returns the number removed.
    int RemoveEmptyRecords(bool keepPrime);

protected:
    void Store(CArchiveWriter& ar) const override;
    bool Load(CArchiveReader& ar, QString& reason) override;
};
