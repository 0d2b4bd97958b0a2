/*
 * Empties the caller's layer list in place; the vector stays usable.
 */
#include "output/dxf/CLayer.h"

void DeleteLayerList(std::vector<CLayer>& layers) {
    layers.clear();
}
