#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// A layer of a DXF drawing: its name and DXF colour index.
struct CLayer {
    QString name;
    QString description;
    std::int32_t flags = 0;
    std::int16_t colour = 7;
};

// Every record of the list gone.
void DeleteLayerList(std::vector<CLayer>& layers);
