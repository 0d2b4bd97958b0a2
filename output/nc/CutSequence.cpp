#include "output/nc/CutSequence.h"

#include "output/nc/CTspIndexPointVisit.h"

#include <cmath>

namespace {

constexpr double kRowWeight = 1.618;
constexpr double kNoDistance = 1e12;

double TourDistance(const CTspIndexPointVisit& last, const CTspIndexPointVisit& next) {
    const double dx = last.x - next.x;
    const double dy = last.y - next.y;
    if (dy > 1.0)
        return std::sqrt(dx * dx + dy * dy);
    return std::sqrt(dx * dx + kRowWeight * dy * dy);
}

void AddOwnCutContours(const CNcPlacedPart& part, const std::vector<CNcPartEntry>& entries,
                       std::vector<CNcContour>& contours) {
    if (part.partIndex < 0 || part.partIndex >= static_cast<int>(entries.size()))
        return;
    const CNcPartEntry& entry = entries[static_cast<std::size_t>(part.partIndex)];
    contours.push_back({part.x, part.y, entry.innerDiameter / 2.0, 0.0, 360.0});
    contours.push_back({part.x, part.y, entry.outerDiameter / 2.0, 90.0, -360.0});
}

} // namespace

std::vector<int> SortCutSequence(const std::vector<const CNcPlacedPart*>& parts, double startX,
                                 double startY) {
    std::vector<CTspIndexPointVisit> visits;
    visits.reserve(parts.size());
    for (const CNcPlacedPart* p : parts)
        visits.push_back({p->x, p->y, 0});

    std::vector<int> order;
    order.reserve(parts.size());
    CTspIndexPointVisit last{startX, startY, 0};
    for (std::size_t round = 0; round < visits.size(); ++round) {
        double best = kNoDistance;
        int chosen = -1;
        int firstLeft = -1;
        for (std::size_t i = 0; i < visits.size(); ++i) {
            if (visits[i].visited)
                continue;
            if (firstLeft < 0)
                firstLeft = static_cast<int>(i);
            const double d = TourDistance(last, visits[i]);
            if (d < best) {
                best = d;
                chosen = static_cast<int>(i);
            }
        }
        // A part beyond every finite distance (or with no finite centre) is
        // still cut: it takes the first place left rather than none.
        if (chosen < 0)
            chosen = firstLeft;
        visits[static_cast<std::size_t>(chosen)].visited = 1;
        last = visits[static_cast<std::size_t>(chosen)];
        order.push_back(chosen);
    }
    return order;
}

std::vector<const CNcPlacedPart*> GetCutOrderedNested(const std::vector<CNcPlacedPart>& nested) {
    std::vector<const CNcPlacedPart*> parts;
    parts.reserve(nested.size());
    for (const CNcPlacedPart& p : nested)
        parts.push_back(&p);
    if (parts.size() <= 1)
        return parts;
    std::vector<const CNcPlacedPart*> ordered;
    ordered.reserve(parts.size());
    for (int i : SortCutSequence(parts, 0.0, 0.0))
        ordered.push_back(parts[static_cast<std::size_t>(i)]);
    return ordered;
}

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
    return static_cast<int>(contours.size());
}
