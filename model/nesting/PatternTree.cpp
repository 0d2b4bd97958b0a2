#include "model/nesting/PatternTree.h"

#include "foundation/geometry/CCSPoint2D.h"
#include "model/nesting/CPlacedGrid.h"
#include "model/nesting/CRmCompositeRing.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmPpRing.h"

#include <algorithm>

namespace {

// Each position hangs under the first larger-or-equal part (in ascending
// order of entered outer diameter) whose outline holds its centre. Only parts
// whose squares hold the centre can; a grid finds those, and the smallest
// index among them is the first of the list.
void AssignParents(std::vector<CRmPartPos>& positions) {
    if (positions.size() >= 2)
        std::stable_sort(positions.begin(), positions.end(), [](const CRmPartPos& a, const CRmPartPos& b) {
            return a.part->outerDiameter < b.part->outerDiameter;
        });
    if (positions.empty())
        return;
    double width = 0.0;
    double height = 0.0;
    for (const CRmPartPos& pos : positions) {
        width = std::max(width, pos.x);
        height = std::max(height, pos.y);
    }
    const double smallest = positions.front().part->outerDiameter;
    const double largest = positions.back().part->outerDiameter;
    CPlacedGrid grid(width, height, std::max(smallest, 0.125 * largest));
    for (std::size_t j = 0; j < positions.size(); ++j)
        grid.Insert(static_cast<int>(j), positions[j].x, positions[j].y,
                    positions[j].part->outerDiameter * 0.5);
    const double pad = grid.GetPad();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].parent > 0)
            continue;
        const CCSPoint2D centre(positions[i].x, positions[i].y);
        std::size_t first = positions.size();
        grid.ForEachInBox(centre.x - pad, centre.x + pad, centre.y - pad, centre.y + pad, [&](int index) {
            const auto j = static_cast<std::size_t>(index);
            if (j <= i || j >= first)
                return;
            const double distance = GetPointDistance(centre, CCSPoint2D(positions[j].x, positions[j].y));
            if (positions[j].part->outerDiameter * 0.5 > distance)
                first = j;
        });
        if (first < positions.size())
            positions[i].parent = static_cast<std::int32_t>(first);
    }
}

// A position taken as a child has its parent moved out of the index range,
// so it is taken once.
void AddChildren(std::vector<CRmPartPos>& positions, const std::vector<std::vector<int>>& children,
                 int parent, std::vector<CRmPattern>& nodes, std::int32_t markOffset) {
    for (int i : children[static_cast<std::size_t>(parent)]) {
        CRmPartPos& pos = positions[static_cast<std::size_t>(i)];
        nodes.emplace_back(pos);
        pos.parent -= markOffset;
        AddChildren(positions, children, i, nodes.back().children, markOffset);
    }
}

} // namespace

std::unique_ptr<CRmLayout> MakePattern(const CRmTrial& trial, std::int32_t repeatCount) {
    std::vector<CRmPartPos> positions;
    for (const auto& record : trial.placed) {
        const CRmCompositeRing& composite = *record->composite;
        const CRmPlacedPpRing& ring = composite.GetPlacedParts().front();
        const double dx = record->x - ring.x;
        const double dy = record->y - ring.y;
        for (const CRmPlacedPpRing& part : composite.GetPlacedParts())
            positions.push_back({part.x + dx, part.y + dy, part.part->GetFirstPart(), 0});
    }
    std::vector<CRmPattern> roots;
    BuildPositionTree(positions, roots);
    return std::make_unique<CRmLayout>(trial.plate, roots, repeatCount);
}

int BuildPositionTree(std::vector<CRmPartPos>& positions, std::vector<CRmPattern>& roots) {
    const auto n = static_cast<std::int32_t>(positions.size());
    const std::int32_t mark = -10 - n;
    for (CRmPartPos& pos : positions)
        pos.parent = mark;
    AssignParents(positions);
    // The positions of each parent in list order, so that every node finds
    // its children without a pass over the whole list.
    std::vector<std::vector<int>> children(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i].parent >= 0 && positions[i].parent < n)
            children[static_cast<std::size_t>(positions[i].parent)].push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].parent != mark)
            continue;
        roots.emplace_back(positions[i]);
        AddChildren(positions, children, static_cast<int>(i), roots.back().children, mark + 2);
    }
    return static_cast<int>(roots.size());
}
