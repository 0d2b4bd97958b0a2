#pragma once

#include "output/dxf/CPlineRepEnt.h"

// An outline given whole at construction. The outline cannot be rebuilt from
// anything else, so updating the box keeps it.
class CEntPLine : public CPlineRepEnt {
public:
    explicit CEntPLine(std::unique_ptr<CDxfPolyline> polyline);

    std::unique_ptr<CEntity> Clone() const override;

protected:
    CEntPLine(const CEntPLine& other) = default;
};
