#include "model/nesting/CircInStockAlgo.h"

#include "foundation/numeric/Tolerance.h"
#include "model/nesting/CRmCompositeRing.h"
#include "model/nesting/CRmStock.h"
#include "model/nesting/TouchPoints.h"

#include <algorithm>
#include <cmath>

namespace {

// IntersectCircles still reports a touch when the squared centre distance is
// up to the tolerance beyond the squared radius sum; this covers that reach
// (sqrt of the tolerance) for any radii.
constexpr double kTouchReach = 0.004;

// Cells about as wide as the smallest circle, but not so small that the
// largest circles fill thousands of them.
double ChooseCellSize(const std::vector<CCisCirc>& circles) {
    if (circles.empty())
        return 0.0;
    const double largest = circles.front().radius;
    const double smallest = circles.back().radius;
    return std::max(2.0 * smallest, 0.25 * largest);
}

} // namespace

CircInStockAlgo::CircInStockAlgo(const CRmStock& plate,
                                 const std::vector<std::unique_ptr<CRmCompositeRing>>& composites)
    : m_X(plate.length - kTolerance), m_Y(plate.width - kTolerance), m_grid(0.0, 0.0, 1.0) {
    BuildCircleList(composites);
    m_grid = CPlacedGrid(m_X, m_Y, ChooseCellSize(m_circles));
}

CircInStockAlgo::~CircInStockAlgo() = default;

// A composite as wide as the plate's smaller side never fits: the radius must
// be strictly below half of the side less the tolerance.
void CircInStockAlgo::BuildCircleList(const std::vector<std::unique_ptr<CRmCompositeRing>>& composites) {
    const double half = 0.5 * std::min(m_X, m_Y);
    std::vector<CRmCompositeRing*> selected;
    for (const auto& composite : composites)
        if (composite->count > 0 && composite->GetOuterRadius() < half)
            selected.push_back(composite.get());
    std::stable_sort(
        selected.begin(), selected.end(),
        [](const CRmCompositeRing* a, const CRmCompositeRing* b) { return IsPlacedBefore(*a, *b); });
    for (CRmCompositeRing* composite : selected) {
        m_circles.push_back({composite->GetOuterRadius(), composite->count, composite});
        int pool = -1;
        for (std::size_t k = 0; k < m_pools.size(); ++k)
            if (m_pools[k]->GetRadius() == composite->GetOuterRadius())
                pool = static_cast<int>(k);
        if (pool < 0) {
            m_pools.push_back(std::make_unique<CCandidatePool>(composite->GetOuterRadius()));
            pool = static_cast<int>(m_pools.size() - 1);
        }
        m_poolOf.push_back(pool);
    }
    m_smallestFailed = half;
}

// After every placement the search starts again at the last type that failed,
// so larger types get another chance once smaller ones have moved on.
void CircInStockAlgo::Run() {
    const int n = static_cast<int>(m_circles.size());
    int failed = 0;
    for (;;) {
        int i = failed;
        if (i >= n)
            return;
        while (!PlaceOne(i)) {
            failed = i;
            if (++i >= n)
                return;
        }
    }
}

bool CircInStockAlgo::PlaceOne(int i) {
    CCisCirc& circle = m_circles[static_cast<std::size_t>(i)];
    const double r = circle.radius;
    if (circle.remaining < 1)
        return false;
    if (r > m_smallestFailed)
        return false;
    if (m_placed.empty()) {
        CCSPoint2D first;
        GetFirstCentre(r, first.x, first.y);
        Place(first, circle);
        return true;
    }
    CCandidatePool& pool = GetPool(i);
    CatchUp(pool);
    const int chosen = ChooseFromPool(pool);
    if (chosen < 0) {
        if (r < m_smallestFailed)
            m_smallestFailed = r;
        return false;
    }
    const CCandidate& c = pool.GetItems()[static_cast<std::size_t>(chosen)];
    Place(CCSPoint2D(c.x, c.y), circle);
    return true;
}

void CircInStockAlgo::Place(const CCSPoint2D& p, CCisCirc& circle) {
    const std::size_t index = m_placed.size();
    m_placed.push_back(std::make_unique<CRmPlacedCompRing>(p.x, p.y, circle.composite));
    m_placedRadius.push_back(circle.composite->GetOuterRadius());
    m_grid.Insert(static_cast<int>(index), p.x, p.y, m_placedRadius.back());
    m_seen.push_back(0);
    --circle.remaining;
}

CCandidatePool& CircInStockAlgo::GetPool(int circle) {
    return *m_pools[static_cast<std::size_t>(m_poolOf[static_cast<std::size_t>(circle)])];
}

// Turns every circle placed since the pool's last use into candidates. Each
// point is tested against everything placed so far; as validity can only be
// lost, testing later gives the same answer as testing when it was made.
void CircInStockAlgo::CatchUp(CCandidatePool& pool) {
    for (std::size_t j = pool.GetSynced(); j < m_placed.size(); ++j) {
        AddPairCandidates(pool, j);
        AddBoundaryCandidates(pool, j);
    }
    pool.SetSynced(m_placed.size());
}

// The points where a circle of the pool's radius touches placed circle j and
// each earlier placed circle i near enough to give one.
void CircInStockAlgo::AddPairCandidates(CCandidatePool& pool, std::size_t j) {
    const double r = pool.GetRadius();
    const CRmPlacedCompRing& b = *m_placed[j];
    const double reach = m_placedRadius[j] + 2.0 * r + kTouchReach + m_grid.GetPad();
    std::vector<std::size_t>& near = m_near;
    near.clear();
    const std::size_t visit = ++m_visit;
    m_grid.ForEachInBox(b.x - reach, b.x + reach, b.y - reach, b.y + reach, [&](int index) {
        const auto i = static_cast<std::size_t>(index);
        if (i < j && m_seen[i] != visit) {
            m_seen[i] = visit;
            near.push_back(i);
        }
    });
    for (std::size_t i : near) {
        const CRmPlacedCompRing& a = *m_placed[i];
        CCSPoint2D points[2];
        const int count = TouchCircles(CCSPoint2D(a.x, a.y), m_placedRadius[i] + r, CCSPoint2D(b.x, b.y),
                                       m_placedRadius[j] + r, points);
        for (int k = 0; k < count; ++k) {
            CCandidate c{};
            SetPairKey(c, i, j, k);
            AddCandidate(pool, points[k], c);
        }
    }
}

void CircInStockAlgo::AddBoundaryCandidates(CCandidatePool& pool, std::size_t i) {
    const double r = pool.GetRadius();
    const CRmPlacedCompRing& a = *m_placed[i];
    CCSPoint2D points[8];
    const int count = GetEdgeTouchPoints(r, CCSPoint2D(a.x, a.y), m_placedRadius[i], points);
    for (int k = 0; k < count; ++k) {
        CCandidate c{};
        SetEdgeKey(c, i, k);
        AddCandidate(pool, points[k], c);
    }
}

void CircInStockAlgo::AddCandidate(CCandidatePool& pool, const CCSPoint2D& p, CCandidate& c) {
    if (!IsValidPosition(pool.GetRadius(), p.x, p.y))
        return;
    c.x = p.x;
    c.y = p.y;
    c.score = Score(p);
    c.secondary = Secondary(p);
    c.checkedAt = m_placed.size();
    c.dead = false;
    pool.Add(c);
}

bool CircInStockAlgo::IsStillValid(double r, CCandidate& c) const {
    if (c.dead)
        return false;
    if (c.checkedAt == m_placed.size())
        return true;
    if (!IsClearOfPlaced(r, c.x, c.y)) {
        c.dead = true;
        return false;
    }
    c.checkedAt = m_placed.size();
    return true;
}

// The fill rule of ChooseCandidate, read from the pool's heaps: the smallest
// (score, list position) is the first candidate of the smallest score.
int CircInStockAlgo::ChooseFromPool(CCandidatePool& pool) {
    const double r = pool.GetRadius();
    auto valid = [this, r](CCandidate& c) { return IsStillValid(r, c); };
    int a = pool.TopByScore(valid);
    if (a < 0)
        return -1;
    int b = pool.TopBySecondary(valid);
    const auto& items = pool.GetItems();
    // The rule starts from these bounds; a candidate not below them leaves
    // the choice at the first of the list.
    if (!(items[static_cast<std::size_t>(a)].score < 1500.0 * (m_X + m_Y)))
        a = FirstListed(pool);
    if (!(items[static_cast<std::size_t>(b)].secondary < m_X + m_Y))
        b = FirstListed(pool);
    const CCandidate& best = items[static_cast<std::size_t>(a)];
    const double room = m_fillByColumns ? m_X - best.x : m_Y - best.y;
    return room - 0.715 * r > GetThreshold(r) ? a : b;
}

int CircInStockAlgo::FirstListed(CCandidatePool& pool) {
    int first = -1;
    auto& items = pool.GetItems();
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (!IsStillValid(pool.GetRadius(), items[k]))
            continue;
        if (first < 0 || IsListedBefore(items[k], items[static_cast<std::size_t>(first)]))
            first = static_cast<int>(k);
    }
    return first;
}

int CircInStockAlgo::CollectCandidates(double r, std::vector<CCSPoint2D>& candidates) {
    if (m_placed.empty()) {
        CCSPoint2D first;
        GetFirstCentre(r, first.x, first.y);
        candidates.push_back(first);
        return static_cast<int>(candidates.size());
    }
    CCandidatePool* pool = nullptr;
    for (const auto& p : m_pools)
        if (p->GetRadius() == r)
            pool = p.get();
    CCandidatePool scratch(r);
    if (!pool)
        pool = &scratch;
    CatchUp(*pool);
    std::vector<const CCandidate*> listed;
    for (CCandidate& c : pool->GetItems())
        if (IsStillValid(r, c))
            listed.push_back(&c);
    std::sort(listed.begin(), listed.end(),
              [](const CCandidate* a, const CCandidate* b) { return IsListedBefore(*a, *b); });
    for (const CCandidate* c : listed)
        candidates.emplace_back(c->x, c->y);
    return static_cast<int>(candidates.size());
}

int CircInStockAlgo::ChooseCandidate(double r, const std::vector<CCSPoint2D>& candidates) const {
    if (candidates.size() < 2)
        return 0;
    double bestScore = 1500.0 * (m_X + m_Y);
    double bestSecondary = m_X + m_Y;
    std::size_t a = 0;
    std::size_t b = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const double score = Score(candidates[k]);
        const double secondary = Secondary(candidates[k]);
        if (score < bestScore) {
            bestScore = score;
            a = k;
        }
        if (secondary < bestSecondary) {
            bestSecondary = secondary;
            b = k;
        }
    }
    const double room = m_fillByColumns ? m_X - candidates[a].x : m_Y - candidates[a].y;
    return static_cast<int>(room - 0.715 * r > GetThreshold(r) ? a : b);
}

// Rows: lowest row first, then leftmost; columns: leftmost column first, then
// highest.
double CircInStockAlgo::Score(const CCSPoint2D& p) const {
    return m_fillByColumns ? 1500.0 * p.x + (m_Y - p.y) : 1500.0 * p.y + p.x;
}

double CircInStockAlgo::Secondary(const CCSPoint2D& p) const {
    return m_fillByColumns ? m_Y - p.y : p.x;
}

// The smallest type still wanted more than once decides how much room beyond
// the best candidate is enough to keep filling rows (or columns).
double CircInStockAlgo::GetThreshold(double r) const {
    for (auto it = m_circles.rbegin(); it != m_circles.rend(); ++it)
        if (it->remaining > 1)
            return 2.0 * it->radius;
    return 2.0 * r;
}

// Only circles whose squares around the point reach it can overlap; the rest
// are skipped by the same box test, so the answer is that of testing all.
bool CircInStockAlgo::IsClearOfPlaced(double r, double x, double y) const {
    const double reach = r + m_grid.GetPad();
    bool clear = true;
    m_grid.ForEachInBox(x - reach, x + reach, y - reach, y + reach, [&](int index) {
        if (!clear)
            return;
        const auto k = static_cast<std::size_t>(index);
        const CRmPlacedCompRing& placed = *m_placed[k];
        const double s = m_placedRadius[k] + r;
        if (std::fabs(placed.x - x) > s || std::fabs(placed.y - y) > s)
            return;
        const double dx = placed.x - x;
        const double dy = placed.y - y;
        const double d2 = dx * dx + dy * dy;
        if (std::fabs(d2 - s * s) < kTolerance)
            return;
        if (d2 < s * s)
            clear = false;
    });
    return clear;
}

bool CircInStockAlgo::IsValidPosition(double r, double x, double y) const {
    return IsInsideStock(r, x, y) && IsClearOfPlaced(r, x, y);
}

CircInRectStockAlgo::CircInRectStockAlgo(const CRmStock& plate,
                                         const std::vector<std::unique_ptr<CRmCompositeRing>>& composites)
    : CircInStockAlgo(plate, composites) {}

bool CircInRectStockAlgo::IsInsideStock(double r, double x, double y) const {
    return IsBetween(x, r, GetX() - r) && IsBetween(y, r, GetY() - r);
}

void CircInRectStockAlgo::GetFirstCentre(double r, double& x, double& y) const {
    x = r;
    y = r;
}

// The four edges offset inward by r: bottom, right, top, left, each running
// anticlockwise round the plate.
int CircInRectStockAlgo::GetEdgeTouchPoints(double r, const CCSPoint2D& centre, double R,
                                            CCSPoint2D out[8]) const {
    const double X = GetX();
    const double Y = GetY();
    const CCSPoint2D corners[4] = {{r, r}, {X - r, r}, {X - r, Y - r}, {r, Y - r}};
    int count = 0;
    for (int e = 0; e < 4; ++e)
        count += TouchLineCircle(corners[e], corners[(e + 1) % 4], centre, R + r, out + count);
    return count;
}

CircInCircStockAlgo::CircInCircStockAlgo(const CRmStock& plate,
                                         const std::vector<std::unique_ptr<CRmCompositeRing>>& composites)
    : CircInStockAlgo(plate, composites) {}

bool CircInCircStockAlgo::IsInsideStock(double r, double x, double y) const {
    const double R = GetX() / 2.0;
    const double dx = x - R;
    const double dy = y - R;
    return IsLessOrEqual(dx * dx + dy * dy, (R - r) * (R - r));
}

void CircInCircStockAlgo::GetFirstCentre(double r, double& x, double& y) const {
    x = GetX() / 2.0;
    y = r;
}

int CircInCircStockAlgo::GetEdgeTouchPoints(double r, const CCSPoint2D& centre, double R,
                                            CCSPoint2D out[8]) const {
    const double plateRadius = GetX() / 2.0;
    return TouchCircles(CCSPoint2D(plateRadius, plateRadius), plateRadius - r, centre, R + r, out);
}
