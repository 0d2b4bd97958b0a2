#pragma once

// One stop of the nearest-neighbour tour over the parts of one level.
struct CTspIndexPointVisit {
    double x = 0.0;
    double y = 0.0;
    int visited = 0;
};
