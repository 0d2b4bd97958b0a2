/*
 * Removes used-up stock records in memory and converts the inventory to and from its stored form;
 * saving after a removal is left to the caller.
 */
#include "inventory/CsStockDb.h"

#include "foundation/numeric/Archive.h"

#include <algorithm>

int CsStockDb::RemoveEmptyRecords(bool keepPrime) {
    const auto empty = [keepPrime](const CsStockRec& r) {
        return r.quantity == 0 && !(keepPrime && r.type == CsStockRec::kPrime);
    };
    // stable_partition moves the kept records to the front in their old order, so the tail from
    // `kept` on is exactly what gets counted and erased.
    const auto kept =
        std::stable_partition(records.begin(), records.end(), [&](const CsStockRec& r) { return !empty(r); });
    const int removed = static_cast<int>(records.end() - kept);
    records.erase(kept, records.end());
    return removed;
}

void CsStockDb::Store(CArchiveWriter& ar) const {
    ar.WriteInt32(lastId);
    ar.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const CsStockRec& r : records)
        r.Store(ar);
}

bool CsStockDb::Load(CArchiveReader& ar, QString& reason) {
    const std::int32_t first = ar.ReadInt32();
    std::int32_t count = 0;
    if (!ReadRecordCount(ar, CsStockRec::kMinStoredBytes, count, reason))
        return false;
    std::vector<CsStockRec> read(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i].Load(ar);
        if (ar.Failed()) {
            reason = QStringLiteral("it ends inside stock record %1 of %2").arg(i + 1).arg(count);
            return false;
        }
    }
    // Both members change only after every record was read; a failed load keeps the old id counter
    // together with the old records.
    lastId = first;
    records = std::move(read);
    return true;
}
