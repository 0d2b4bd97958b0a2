#include "output/nc/CCutTourIndex.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRowWeight = 1.618;
constexpr int kLeafSize = 8;
// A box is skipped only when it is clearly farther than the best stop, so
// the rounding of the two distances can never drop an equal one.
constexpr double kPruneMargin = 1.0 + 1e-9;

bool HasFiniteCentre(const CTspIndexPointVisit& stop) {
    return std::isfinite(stop.x) && std::isfinite(stop.y);
}

} // namespace

double GetTourDistance(const CTspIndexPointVisit& last, const CTspIndexPointVisit& next) {
    const double dx = last.x - next.x;
    const double dy = last.y - next.y;
    if (dy > 1.0)
        return std::sqrt(dx * dx + dy * dy);
    return std::sqrt(dx * dx + kRowWeight * dy * dy);
}

CCutTourIndex::CCutTourIndex(const std::vector<CTspIndexPointVisit>& stops)
    : m_stops(stops), m_leafOf(stops.size(), -1), m_removed(stops.size(), 0) {
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (HasFiniteCentre(stops[i]))
            m_order.push_back(static_cast<int>(i));
    if (!m_order.empty())
        Build(0, static_cast<int>(m_order.size()), -1);
}

// Splits the wider side of the box at the median until a leaf holds a few
// stops.
int CCutTourIndex::Build(int begin, int end, int parent) {
    const int index = static_cast<int>(m_nodes.size());
    Node node{};
    node.begin = begin;
    node.end = end;
    node.parent = parent;
    node.remaining = end - begin;
    node.minX = node.maxX = m_stops[static_cast<std::size_t>(m_order[static_cast<std::size_t>(begin)])].x;
    node.minY = node.maxY = m_stops[static_cast<std::size_t>(m_order[static_cast<std::size_t>(begin)])].y;
    for (int k = begin; k < end; ++k) {
        const CTspIndexPointVisit& s =
            m_stops[static_cast<std::size_t>(m_order[static_cast<std::size_t>(k)])];
        node.minX = std::min(node.minX, s.x);
        node.maxX = std::max(node.maxX, s.x);
        node.minY = std::min(node.minY, s.y);
        node.maxY = std::max(node.maxY, s.y);
    }
    m_nodes.push_back(node);
    if (end - begin <= kLeafSize) {
        for (int k = begin; k < end; ++k)
            m_leafOf[static_cast<std::size_t>(m_order[static_cast<std::size_t>(k)])] = index;
        return index;
    }
    // Halved, so that an infinite width (finite ends far apart) still compares.
    const bool alongX = node.maxX / 2 - node.minX / 2 >= node.maxY / 2 - node.minY / 2;
    const int middle = begin + (end - begin) / 2;
    std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
                     [this, alongX](int a, int b) {
                         const CTspIndexPointVisit& p = m_stops[static_cast<std::size_t>(a)];
                         const CTspIndexPointVisit& q = m_stops[static_cast<std::size_t>(b)];
                         return alongX ? p.x < q.x : p.y < q.y;
                     });
    const int left = Build(begin, middle, index);
    const int right = Build(middle, end, index);
    m_nodes[static_cast<std::size_t>(index)].left = left;
    m_nodes[static_cast<std::size_t>(index)].right = right;
    return index;
}

void CCutTourIndex::Remove(int stop) {
    const auto s = static_cast<std::size_t>(stop);
    if (m_removed[s])
        return;
    m_removed[s] = 1;
    for (int node = m_leafOf[s]; node >= 0; node = m_nodes[static_cast<std::size_t>(node)].parent)
        --m_nodes[static_cast<std::size_t>(node)].remaining;
}

int CCutTourIndex::FindNearest(double x, double y, double limit) const {
    if (m_nodes.empty() || !std::isfinite(x) || !std::isfinite(y))
        return -1;
    Best best{limit, -1};
    Search(0, CTspIndexPointVisit{x, y, 0}, best);
    return best.stop;
}

// The plain distance to the box is a lower bound of the tour distance to any
// stop in it.
double CCutTourIndex::BoxDistanceSquared(const Node& node, double x, double y) {
    const double ex = std::max({0.0, node.minX - x, x - node.maxX});
    const double ey = std::max({0.0, node.minY - y, y - node.maxY});
    return ex * ex + ey * ey;
}

// Within a leaf the scan's own rule: a smaller distance wins, and of equal
// ones the earlier stop; nothing at or beyond the limit counts.
void CCutTourIndex::Search(int index, const CTspIndexPointVisit& from, Best& best) const {
    const Node& node = m_nodes[static_cast<std::size_t>(index)];
    if (node.remaining == 0)
        return;
    if (BoxDistanceSquared(node, from.x, from.y) > best.distance * best.distance * kPruneMargin)
        return;
    if (node.left < 0) {
        for (int k = node.begin; k < node.end; ++k) {
            const int stop = m_order[static_cast<std::size_t>(k)];
            if (m_removed[static_cast<std::size_t>(stop)])
                continue;
            const double d = GetTourDistance(from, m_stops[static_cast<std::size_t>(stop)]);
            if (d < best.distance || (d == best.distance && best.stop >= 0 && stop < best.stop))
                best = {d, stop};
        }
        return;
    }
    const Node& left = m_nodes[static_cast<std::size_t>(node.left)];
    const Node& right = m_nodes[static_cast<std::size_t>(node.right)];
    const bool leftFirst =
        BoxDistanceSquared(left, from.x, from.y) <= BoxDistanceSquared(right, from.x, from.y);
    Search(leftFirst ? node.left : node.right, from, best);
    Search(leftFirst ? node.right : node.left, from, best);
}
