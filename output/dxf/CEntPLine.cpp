/*
 * Takes over a finished outline and clones it by deep copy.
 */
#include "output/dxf/CEntPLine.h"

CEntPLine::CEntPLine(std::unique_ptr<CDxfPolyline> polyline) : CPlineRepEnt(std::move(polyline)) {}

std::unique_ptr<CEntity> CEntPLine::Clone() const {
    return std::unique_ptr<CEntity>(new CEntPLine(*this));
}
