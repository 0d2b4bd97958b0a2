// Plate patterns: the flat list of placed parts turned into a tree.
#include "foundation/geometry/CCSPoint2D.h"
#include "model/nesting/CRmNestJob.h"

#include <algorithm>

// Flattens the composites into single parts in plate coordinates. Which part lies in which hole is
// not carried over but worked out again from the positions by BuildPositionTree.
std::unique_ptr<CRmLayout> CRmNestJob::MakePattern(const CRmTrial& trial, std::int32_t repeatCount) {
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

int CRmNestJob::BuildPositionTree(std::vector<CRmPartPos>& positions, std::vector<CRmPattern>& roots) {
    const auto n = static_cast<std::int32_t>(positions.size());
    // The mark means "no parent" and lies below every index. With 3 positions it is -13 and the
    // offset passed on is -11, so a child taken from parent 2 gets 2 + 11 = 13, which is neither
    // an index nor the mark.
    const std::int32_t mark = -10 - n;
    for (CRmPartPos& pos : positions)
        pos.parent = mark;
    AssignParents(positions);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].parent != mark)
            continue;
        roots.emplace_back(positions[i]);
        // The subtree is finished before the next root is added, since growing roots could move
        // the children array being filled.
        AddChildren(positions, static_cast<int>(i), roots.back().children, mark + 2);
    }
    return static_cast<int>(roots.size());
}

// Each position hangs under the first larger-or-equal part (in ascending
// order of entered outer diameter) whose outline holds its centre.
void CRmNestJob::AssignParents(std::vector<CRmPartPos>& positions) {
    // Parents are stored as indices into the sorted array, so the order must not change
    // afterwards. Searching only later entries makes each parent's index higher than its child's,
    // which rules out cycles and lets the recursion in AddChildren end.
    if (positions.size() >= 2)
        std::stable_sort(positions.begin(), positions.end(), [](const CRmPartPos& a, const CRmPartPos& b) {
            return a.part->outerDiameter < b.part->outerDiameter;
        });
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A parent index is at least 1, because j starts at i + 1; 0 never stands for a found
        // parent.
        if (positions[i].parent > 0)
            continue;
        for (std::size_t j = i + 1; j < positions.size(); ++j) {
            const double distance = GetPointDistance(CCSPoint2D(positions[i].x, positions[i].y),
                                                     CCSPoint2D(positions[j].x, positions[j].y));
            // A part of outer diameter 100 holds a centre 40 away, as 50 > 40, but not one exactly
            // 50 away.
            if (positions[j].part->outerDiameter * 0.5 > distance) {
                positions[i].parent = static_cast<std::int32_t>(j);
                break;
            }
        }
    }
}

// A position taken as a child has its parent moved out of the index range,
// so it is taken once.
void CRmNestJob::AddChildren(std::vector<CRmPartPos>& positions, int parent,
                             std::vector<CRmPattern>& children, std::int32_t markOffset) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].parent != parent)
            continue;
        children.emplace_back(positions[i]);
        positions[i].parent -= markOffset;
        AddChildren(positions, static_cast<int>(i), children.back().children, markOffset);
    }
}
