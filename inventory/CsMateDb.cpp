/*
 * Writes and reads the material library's content, with Load taking the fields in the order Store
 * writes them.
 */
#include "inventory/CsMateDb.h"

#include "foundation/numeric/Archive.h"

void CsMateDb::Store(CArchiveWriter& ar) const {
    ar.WriteInt32(reserved);
    ar.WriteInt32(static_cast<std::int32_t>(materials.size()));
    for (const CsMaterialRec& m : materials)
        m.Store(ar);
}

bool CsMateDb::Load(CArchiveReader& ar, QString& reason) {
    const std::int32_t first = ar.ReadInt32();
    std::int32_t count = 0;
    if (!ReadRecordCount(ar, CsMaterialRec::kMinStoredBytes, count, reason))
        return false;
    // Records are read into a local vector and moved into the members only after the last one
    // succeeds, so a truncated file leaves the current library unchanged.
    std::vector<CsMaterialRec> read(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i].Load(ar);
        if (ar.Failed()) {
            reason = QStringLiteral("it ends inside material %1 of %2").arg(i + 1).arg(count);
            return false;
        }
    }
    reserved = first;
    materials = std::move(read);
    return true;
}
