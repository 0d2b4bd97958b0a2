#pragma once

#include "output/dxf/CEntity.h"

#include <memory>
#include <vector>

// A named group of entities about a base point that a drawing can hold
// beside its own entities.
struct CBlockDef {
    QString name;
    CDxfPoint basePoint;
    std::vector<std::unique_ptr<CEntity>> entities;
};
