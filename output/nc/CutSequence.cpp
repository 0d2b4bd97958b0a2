/*
 * Puts a plate's parts into cutting order and turns them into contours. GetCutGeometry orders the
 * top level, and CollectCutGeometry goes down through the nested parts, ordering each level by its
 * own tour. SortCutSequence makes that tour by asking CCutTourIndex for the nearest part left,
 * again and again.
 */
#include "output/nc/CutSequence.h"

#include "output/nc/CCutTourIndex.h"

namespace {

// Search limit for the tour: a part at this distance or beyond is not found and is taken by the
// fallback instead.
constexpr double kNoDistance = 1e12;

void AddOwnCutContours(const CNcPlacedPart& part, const std::vector<CNcPartEntry>& entries,
                       std::vector<CNcContour>& contours) {
    // A part without a valid entry adds no contours, but its nested parts have already been added
    // by then.
    if (part.partIndex < 0 || part.partIndex >= static_cast<int>(entries.size()))
        return;
    const CNcPartEntry& entry = entries[static_cast<std::size_t>(part.partIndex)];
    contours.push_back({part.x, part.y, entry.innerDiameter / 2.0, 0.0, 360.0});
    contours.push_back({part.x, part.y, entry.outerDiameter / 2.0, 90.0, -360.0});
}

} // namespace

// Each step takes the nearest part left (the earliest of equals); a part
// beyond every finite distance, or with no finite centre, is still cut: it
// takes the first place left rather than none.
std::vector<int> SortCutSequence(const std::vector<const CNcPlacedPart*>& parts, double startX,
                                 double startY) {
    std::vector<CTspIndexPointVisit> visits;
    visits.reserve(parts.size());
    for (const CNcPlacedPart* p : parts)
        visits.push_back({p->x, p->y, 0});
    // The index keeps a reference to `visits`, so the vector must not grow or move from here on.
    // Setting `visited` does no harm, as the index reads only the coordinates.
    CCutTourIndex index(visits);

    std::vector<int> order;
    order.reserve(parts.size());
    std::size_t firstLeft = 0;
    CTspIndexPointVisit last{startX, startY, 0};
    for (std::size_t round = 0; round < visits.size(); ++round) {
        // Each round marks exactly one stop, so an unvisited one is still left here. firstLeft
        // never goes back, which keeps all these steps together within one pass over the list.
        while (visits[firstLeft].visited)
            ++firstLeft;
        int chosen = index.FindNearest(last.x, last.y, kNoDistance);
        if (chosen < 0)
            chosen = static_cast<int>(firstLeft);
        // The index and the `visited` flags must agree, or the fallback could choose a part twice.
        index.Remove(chosen);
        visits[static_cast<std::size_t>(chosen)].visited = 1;
        last = visits[static_cast<std::size_t>(chosen)];
        order.push_back(chosen);
    }
    return order;
}

// The pointers refer into `nested`, which must outlive the result unchanged.
std::vector<const CNcPlacedPart*> GetCutOrderedNested(const std::vector<CNcPlacedPart>& nested) {
    std::vector<const CNcPlacedPart*> parts;
    parts.reserve(nested.size());
    for (const CNcPlacedPart& p : nested)
        parts.push_back(&p);
    if (parts.size() <= 1)
        return parts;
    std::vector<const CNcPlacedPart*> ordered;
    ordered.reserve(parts.size());
    // Every level starts from the plate's origin, not from the last cut. From there a part at (10,
    // 0) is 10 away and one at (0, 10) about 12.72, so the first is cut first.
    for (int i : SortCutSequence(parts, 0.0, 0.0))
        ordered.push_back(parts[static_cast<std::size_t>(i)]);
    return ordered;
}

// For ring A with disc B in its hole the order is B's hole, B's outer contour, A's hole, A's outer
// contour.
void CollectCutGeometry(const CNcPlacedPart& part, const std::vector<CNcPartEntry>& entries,
                        std::vector<CNcContour>& contours) {
    for (const CNcPlacedPart* child : GetCutOrderedNested(part.nested))
        CollectCutGeometry(*child, entries, contours);
    AddOwnCutContours(part, entries, contours);
}

int GetCutGeometry(const std::vector<CNcPlacedPart>& placed, const std::vector<CNcPartEntry>& entries,
                   std::vector<CNcContour>& contours) {
    for (const CNcPlacedPart* part : GetCutOrderedNested(placed))
        CollectCutGeometry(*part, entries, contours);
    // Counts everything in `contours`, so it is this plate's number only if the vector came in
    // empty, as it does from Open.
    return static_cast<int>(contours.size());
}
