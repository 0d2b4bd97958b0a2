#pragma once

#include "output/nc/CTspIndexPointVisit.h"

#include <vector>

// The tour's distance from `last` to `next`: downward steps of more than 1 mm
// count plainly, every other step weighs its vertical part by 1.618. Never
// less than the plain distance, which is what lets the index prune.
double GetTourDistance(const CTspIndexPointVisit& last, const CTspIndexPointVisit& next);

// A k-d tree over the stops of one tour that answers "nearest stop left" and
// forgets stops as they are visited. Only stops with a finite centre are held:
// any distance to another is not finite, so a scan would never choose them.
// Boxes stay as built; a count of the stops left in each subtree lets the
// search skip what the tour has emptied.
class CCutTourIndex {
public:
    explicit CCutTourIndex(const std::vector<CTspIndexPointVisit>& stops);

    // The stop left with the smallest tour distance from (x, y) below
    // `limit`, the earliest in the list of equals; -1 when there is none.
    int FindNearest(double x, double y, double limit) const;
    void Remove(int stop);

private:
    struct Node {
        double minX, maxX, minY, maxY;
        int begin, end;
        int left = -1;
        int right = -1;
        int parent = -1;
        int remaining = 0;
    };
    struct Best {
        double distance;
        int stop;
    };

    int Build(int begin, int end, int parent);
    void Search(int node, const CTspIndexPointVisit& from, Best& best) const;
    static double BoxDistanceSquared(const Node& node, double x, double y);

    const std::vector<CTspIndexPointVisit>& m_stops;
    std::vector<int> m_order;
    std::vector<Node> m_nodes;
    std::vector<int> m_leafOf;
    std::vector<char> m_removed;
};
