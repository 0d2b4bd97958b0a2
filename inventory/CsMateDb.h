#pragma once

#include "inventory/CsMaterialRec.h"
#include "inventory/DbDoc.h"

#include <vector>

// The material library file: a reserved number (kept as read, -1 when new),
// the record count, then the records.
class CsMateDb : public DbDoc {
public:
    std::int32_t reserved = -1;
    std::vector<CsMaterialRec> materials;

protected:
    void Store(CArchiveWriter& ar) const override;
    bool Load(CArchiveReader& ar, QString& reason) override;
};
