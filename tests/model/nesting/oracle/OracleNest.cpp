/*
 * Works out by brute force how rings and discs are laid onto plates. Job turns the ordered parts
 * into ring sizes grown by the spacing, fills the holes of larger rings with smaller ones to make
 * composites, then repeatedly picks the best-filled plate until nothing more can be placed. Placer
 * does the geometry for both stages, because a hole is treated as a circular plate. The stages
 * share the composites' counts: a trial leaves them alone, and they go down only when Use follows
 * Repeats on the same list, since Repeats leaves its tallies in scratch for Use to read.
 */
#include "oracle/OracleNest.h"

#include "foundation/geometry/Intersections.h"
#include "foundation/numeric/Tolerance.h"
#include "model/nesting/CRmPpRing.h"

#include <algorithm>
#include <cmath>

namespace oracle {
namespace {

// A composite as one trial sees it. The remaining number is the trial's own copy of the count, so
// placing circles here leaves the composite itself unchanged.
struct Circle {
    double radius;
    std::int32_t remaining;
    CRmCompositeRing* composite;
};

class Placer {
public:
    Placer(const CRmStock& plate, const std::vector<std::unique_ptr<CRmCompositeRing>>& all, bool columns)
        : m_circlePlate(plate.kind == EPlateShape::Circle), m_columns(columns && !m_circlePlate),
          m_X(plate.length - 1e-05), m_Y(plate.width - 1e-05) {
        // A composite must be strictly smaller than half the shorter side, which is already
        // reduced by 1e-05. This keeps R - r and the inset rectangle in Boundary positive, and a
        // hole of zero diameter chooses nothing.
        const double half = 0.5 * std::min(m_X, m_Y);
        std::vector<CRmCompositeRing*> chosen;
        for (const auto& c : all)
            if (c->count > 0 && c->GetOuterRadius() < half)
                chosen.push_back(c.get());
        // Largest first, fuller first among equals. Run tries circles in this order and Choose
        // walks it backwards to find the smallest, so both depend on it.
        std::stable_sort(chosen.begin(), chosen.end(), [](CRmCompositeRing* a, CRmCompositeRing* b) {
            if (a->GetDiameter() != b->GetDiameter())
                return a->GetDiameter() > b->GetDiameter();
            return a->GetFillPercentage() > b->GetFillPercentage();
        });
        for (CRmCompositeRing* c : chosen)
            m_circles.push_back({c->GetOuterRadius(), c->count, c});
        m_smallestFailed = half;
    }

    // After a success the search restarts at f, the last entry that failed, not at the beginning.
    // If entry 0 fails and entry 1 is placed, the next round tries 0 again and then 1. If 0 and 1
    // fail and 2 is placed, it resumes at 1. The run ends when the entries from f onwards all fail
    // in a row.
    std::vector<Placed> Run() {
        const int n = static_cast<int>(m_circles.size());
        int i = 0;
        int f = 0;
        for (;;) {
            i = f;
            if (i >= n)
                break;
            bool placed = false;
            while (!placed) {
                if (PlaceOne(i)) {
                    placed = true;
                } else {
                    f = i;
                    ++i;
                    if (i >= n)
                        return m_placed;
                }
            }
        }
        return m_placed;
    }

private:
    bool PlaceOne(int i) {
        Circle& c = m_circles[static_cast<std::size_t>(i)];
        const double r = c.radius;
        if (c.remaining < 1)
            return false;
        // Once some radius has found no position, larger ones are skipped for the rest of the run.
        // An equal radius is still tried.
        if (r > m_smallestFailed)
            return false;
        std::vector<CCSPoint2D> candidates;
        // The first circle has no neighbours to touch, so it gets a fixed start: against the edge
        // of a round plate, or in the corner at the origin of a rectangular one.
        if (m_placed.empty()) {
            candidates.push_back(m_circlePlate ? CCSPoint2D(m_X / 2, r) : CCSPoint2D(r, r));
        } else {
            Pairs(r, candidates);
            Boundary(r, candidates);
        }
        if (candidates.empty()) {
            if (r < m_smallestFailed)
                m_smallestFailed = r;
            return false;
        }
        const CCSPoint2D p = candidates[static_cast<std::size_t>(Choose(r, candidates))];
        m_placed.push_back({p.x, p.y, c.composite});
        --c.remaining;
        return true;
    }

    // A circle of radius r touches two placed ones when its centre lies on both of their circles
    // widened by r. With placed radii of 10 and 8 and r = 5, the centres are where circles of
    // radius 15 and 13 cross.
    void Pairs(double r, std::vector<CCSPoint2D>& out) const {
        for (std::size_t i = 0; i < m_placed.size(); ++i)
            for (std::size_t j = i + 1; j < m_placed.size(); ++j) {
                CCSPoint2D pts[2];
                int count = 0;
                IntersectCircles(CCSPoint2D(m_placed[i].x, m_placed[i].y),
                                 m_placed[i].composite->GetOuterRadius() + r,
                                 CCSPoint2D(m_placed[j].x, m_placed[j].y),
                                 m_placed[j].composite->GetOuterRadius() + r, pts, count);
                for (int k = 0; k < count; ++k)
                    if (Valid(r, pts[k]))
                        out.push_back(pts[k]);
            }
    }

    // Finds centres where the circle touches one placed circle and the plate's edge. Such a centre
    // lies on the plate's outline moved inwards by r: a circle of radius R - r, or the four edges
    // below.
    void Boundary(double r, std::vector<CCSPoint2D>& out) const {
        if (m_circlePlate) {
            const double R = m_X / 2;
            for (const Placed& p : m_placed) {
                CCSPoint2D pts[2];
                int count = 0;
                IntersectCircles(CCSPoint2D(R, R), R - r, CCSPoint2D(p.x, p.y),
                                 p.composite->GetOuterRadius() + r, pts, count);
                for (int k = 0; k < count; ++k)
                    if (Valid(r, pts[k]))
                        out.push_back(pts[k]);
            }
            return;
        }
        const CCSLine2D edges[4] = {CCSLine2D(CCSPoint2D(r, r), CCSPoint2D(m_X - r, r)),
                                    CCSLine2D(CCSPoint2D(m_X - r, r), CCSPoint2D(m_X - r, m_Y - r)),
                                    CCSLine2D(CCSPoint2D(m_X - r, m_Y - r), CCSPoint2D(r, m_Y - r)),
                                    CCSLine2D(CCSPoint2D(r, m_Y - r), CCSPoint2D(r, r))};
        std::vector<CCSPoint2D> gathered;
        for (const Placed& p : m_placed) {
            const CCSArc2D circle(CCSPoint2D(p.x, p.y), p.composite->GetOuterRadius() + r);
            for (const CCSLine2D& edge : edges) {
                CCSPoint2D pts[2];
                const int count = IntersectLineArc(edge, circle, pts);
                gathered.insert(gathered.end(), pts, pts + count);
            }
        }
        for (const CCSPoint2D& p : gathered)
            if (Valid(r, p))
                out.push_back(p);
    }

    bool Inside(double r, const CCSPoint2D& p) const {
        if (m_circlePlate) {
            const double R = m_X / 2;
            const double dx = p.x - R;
            const double dy = p.y - R;
            return IsLessOrEqual(dx * dx + dy * dy, (R - r) * (R - r));
        }
        return IsBetween(p.x, r, m_X - r) && IsBetween(p.y, r, m_Y - r);
    }

    // Candidates are built to touch their neighbours, so rounding can leave them a hair too close.
    // A squared distance within 1e-05 of the squared sum of radii therefore counts as touching,
    // not overlapping; without that, good candidates would be dropped at random.
    bool Clear(double r, const CCSPoint2D& p) const {
        for (const Placed& k : m_placed) {
            const double s = k.composite->GetOuterRadius() + r;
            if (std::fabs(k.x - p.x) > s || std::fabs(k.y - p.y) > s)
                continue;
            const double d2 = (k.x - p.x) * (k.x - p.x) + (k.y - p.y) * (k.y - p.y);
            if (std::fabs(d2 - s * s) < 1e-05)
                continue;
            if (d2 < s * s)
                return false;
        }
        return true;
    }

    bool Valid(double r, const CCSPoint2D& p) const { return Inside(r, p) && Clear(r, p); }

    // Returns the index of the candidate to use. Candidate a is lowest in y, then in x; when
    // filling by columns it is lowest in x, then highest in y. Candidate b looks at the other
    // direction alone. Comparisons are strict, so the earliest candidate wins a tie and the order
    // in which Pairs and Boundary add them matters.
    int Choose(double r, const std::vector<CCSPoint2D>& c) const {
        if (c.size() < 2)
            return 0;
        double t = 2.0 * r;
        // t becomes the diameter of the smallest circle with more than one left, or stays at this
        // circle's own diameter if there is none.
        for (auto it = m_circles.rbegin(); it != m_circles.rend(); ++it)
            if (it->remaining > 1) {
                t = 2.0 * it->radius;
                break;
            }
        double S = 1500.0 * (m_X + m_Y);
        double T = m_X + m_Y;
        std::size_t a = 0;
        std::size_t b = 0;
        for (std::size_t k = 0; k < c.size(); ++k) {
            // The factor makes the main direction dominate: being 0.01 lower in y outweighs being
            // up to 15 further along in x.
            const double score = m_columns ? 1500.0 * c[k].x + (m_Y - c[k].y) : 1500.0 * c[k].y + c[k].x;
            const double secondary = m_columns ? m_Y - c[k].y : c[k].x;
            if (score < S) {
                S = score;
                a = k;
            }
            if (secondary < T) {
                T = secondary;
                b = k;
            }
        }
        // Takes a while there is room beyond it for another circle of diameter t, otherwise b. By
        // rows with m_Y = 100, r = 10 and t = 20, a at y = 50 leaves 50 - 7.15 = 42.85 and is
        // taken; at y = 80 it leaves 12.85, so b is used.
        const double room = m_columns ? m_X - c[a].x : m_Y - c[a].y;
        return static_cast<int>(room - 0.715 * r > t ? a : b);
    }

    // Must stay declared before m_columns, whose initialiser reads it.
    bool m_circlePlate;
    bool m_columns;
    double m_X;
    double m_Y;
    std::vector<Circle> m_circles;
    double m_smallestFailed;
    std::vector<Placed> m_placed;
};

class Job {
public:
    Job(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts, const CNestParams& params)
        : m_plates(plates), m_parts(parts), m_params(params) {}

    Result Run() {
        for (const CRmPart* part : m_parts) {
            if (part->quantity <= 0 || !(part->outerDiameter > 0.0) ||
                !(part->innerDiameter < part->outerDiameter))
                continue;
            // Growing the outside and shrinking the hole by the spacing lets Placer treat touching
            // circles as correctly spaced. With a spacing of 4, two parts of diameter 100 become
            // 104 and, when touching, leave a gap of 4 between the real parts.
            auto size =
                std::make_unique<CRmPpRing>(part->outerDiameter + m_params.GetSpacing(),
                                            std::max(0.0, part->innerDiameter - m_params.GetSpacing()));
            size->AddPart(part);
            m_result.sizes.push_back(std::move(size));
        }
        // Smallest holes first, so discs and small rings already exist as composites when
        // FillHoles looks for something to put into a larger hole.
        std::stable_sort(m_result.sizes.begin(), m_result.sizes.end(), [](const auto& a, const auto& b) {
            if (a->GetInnerDiameter() != b->GetInnerDiameter())
                return a->GetInnerDiameter() < b->GetInnerDiameter();
            return a->GetOuterDiameter() < b->GetOuterDiameter();
        });
        for (const auto& size : m_result.sizes)
            FillHoles(*size);
        auto& comps = m_result.composites;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->count < 1; }),
                    comps.end());
        std::stable_sort(comps.begin(), comps.end(), [](const auto& a, const auto& b) {
            if (a->GetDiameter() != b->GetDiameter())
                return a->GetDiameter() > b->GetDiameter();
            return a->GetFillPercentage() > b->GetFillPercentage();
        });
        NestAll();
        // The move is explicit because a member is not moved on return by itself, and Result holds
        // unique pointers that cannot be copied. It empties m_result, so a Job runs once.
        return std::move(m_result);
    }

private:
    // How many times the whole list can be made from the counts left. A composite with count 7
    // listed 3 times allows 7 / 3 = 2, and the lowest such number wins. All tallies are cleared
    // before any is raised, because a composite may be listed several times.
    static std::int32_t Repeats(const std::vector<Placed>& list) {
        for (const Placed& p : list)
            p.composite->scratch = 0;
        for (const Placed& p : list)
            p.composite->scratch += 1;
        std::int32_t n = 10000000;
        for (const Placed& p : list)
            n = std::min(n, p.composite->count / p.composite->scratch);
        return n;
    }

    // Needs the tallies from Repeats on the same list. Each is zeroed after its first use, so a
    // composite listed again takes off nothing more.
    static void Use(const std::vector<Placed>& list, std::int32_t n) {
        for (const Placed& p : list) {
            p.composite->count -= p.composite->scratch * n;
            p.composite->scratch = 0;
        }
    }

    // Splits the ring's count into composites by what goes into the hole. With 10 rings and 25
    // discs, 4 to a hole, the first pass makes 6 filled rings, the next 1 ring with the last disc,
    // and the remaining 3 stay empty if nothing else fits.
    void FillHoles(const CRmPpRing& ring) {
        auto& comps = m_result.composites;
        std::int32_t left = ring.GetTotalCount();
        const double Do = ring.GetOuterDiameter();
        const double Di = ring.GetInnerDiameter();
        bool takeable = false;
        for (const CRmStock* plate : m_plates)
            if (plate->remaining > 0 && IsLessOrEqual(Do * 0.5, 0.5 * std::min(plate->length, plate->width)))
                takeable = true;
        // A ring that no available plate can take is added unfilled, so it does not use up smaller
        // parts.
        if (!takeable) {
            comps.push_back(std::make_unique<CRmCompositeRing>(&ring, left));
            return;
        }
        while (left > 0) {
            std::vector<Placed> list;
            if (m_params.GetConcentric()) {
                // Searches from the newest composite backwards and centres a single one in the
                // hole.
                for (std::size_t k = comps.size(); k-- > 0;)
                    if (comps[k]->GetDiameter() < Di && comps[k]->count >= 1) {
                        list.push_back({Di / 2, Di / 2, comps[k].get()});
                        break;
                    }
            } else {
                const CRmStock hole(-1, Di, Di, 1, EPlateShape::Circle);
                list = Placer(hole, comps, false).Run();
            }
            for (Placed& p : list) {
                // Moves positions from the hole's square to the ring's. For diameters 104 and 56
                // the shift is 24, so the hole's centre at 28 lands on the ring's centre at 52.
                p.x += Do * 0.5 - Di * 0.5;
                p.y += Do * 0.5 - Di * 0.5;
            }
            if (list.empty()) {
                comps.push_back(std::make_unique<CRmCompositeRing>(&ring, left));
                return;
            }
            const std::int32_t n = std::min(Repeats(list), left);
            auto composite = std::make_unique<CRmCompositeRing>(&ring, n);
            std::vector<std::unique_ptr<CRmPlacedCompRing>> inner;
            for (const Placed& p : list)
                inner.push_back(std::make_unique<CRmPlacedCompRing>(p.x, p.y, p.composite));
            composite->AddInnerParts(inner);
            comps.push_back(std::move(composite));
            left -= n;
            Use(list, n);
        }
    }

    bool WorkLeft() const {
        for (const CRmStock* plate : m_plates) {
            if (plate->remaining <= 0)
                continue;
            for (const auto& c : m_result.composites)
                if (c->count > 0 &&
                    IsLessOrEqual(c->GetOuterRadius(), 0.5 * std::min(plate->length, plate->width)))
                    return true;
        }
        return false;
    }

    void NestAll() {
        while (WorkLeft()) {
            std::vector<Placed> best;
            CRmStock* bestPlate = nullptr;
            double bestU = 0.0;
            auto consider = [&](CRmStock* plate, bool columns) {
                std::vector<Placed> trial = Placer(*plate, m_result.composites, columns).Run();
                double area = 0.0;
                for (const Placed& p : trial)
                    area += p.composite->GetFilledArea();
                const double u = area / plate->GetArea();
                // Strictly greater, so an empty trial is never chosen, and on a tie the earlier
                // plate wins, and rows before columns.
                if (u > bestU) {
                    bestU = u;
                    best = trial;
                    bestPlate = plate;
                }
            };
            for (CRmStock* plate : m_plates) {
                if (plate->remaining < 1)
                    continue;
                consider(plate, false);
                if (plate->kind == EPlateShape::Rectangle && !IsEqual(plate->length, plate->width))
                    consider(plate, true);
            }
            // WorkLeft accepts a circle that exactly fits the plate, while Placer wants it
            // slightly smaller. Without this exit such a circle would keep the loop running
            // forever.
            if (!bestPlate)
                break;
            const std::int32_t a = std::min(bestPlate->remaining, Repeats(best));
            m_result.layouts.push_back({bestPlate, a, Tree(best)});
            Use(best, a);
            bestPlate->remaining -= a;
        }
    }

    struct Pos {
        double x;
        double y;
        const CRmPart* part;
        int parent;
    };

    // Rebuilds which part lies inside which from positions alone. Each composite's parts are
    // shifted so that the first lands on the placed centre and the others keep their offsets from
    // it.
    static std::vector<Node> Tree(const std::vector<Placed>& placed) {
        std::vector<Pos> pos;
        for (const Placed& p : placed) {
            const auto& parts = p.composite->GetPlacedParts();
            for (const CRmPlacedPpRing& e : parts)
                pos.push_back({e.x + (p.x - parts.front().x), e.y + (p.y - parts.front().y),
                               e.part->GetFirstPart(), -1});
        }
        std::stable_sort(pos.begin(), pos.end(), [](const Pos& a, const Pos& b) {
            return a.part->outerDiameter < b.part->outerDiameter;
        });
        // With diameters ascending, the first later part whose radius exceeds the distance between
        // centres is the smallest one around it. For concentric parts of 20, 60 and 100, the 20
        // goes under the 60, the 60 under the 100, and the 100 keeps -1 as a root.
        for (std::size_t i = 0; i < pos.size(); ++i)
            for (std::size_t j = i + 1; j < pos.size(); ++j)
                if (pos[j].part->outerDiameter * 0.5 >
                    GetPointDistance(CCSPoint2D(pos[i].x, pos[i].y), CCSPoint2D(pos[j].x, pos[j].y))) {
                    pos[i].parent = static_cast<int>(j);
                    break;
                }
        return Children(pos, -1);
    }

    // The recursion ends because a parent's index is always higher than its child's.
    static std::vector<Node> Children(const std::vector<Pos>& pos, int parent) {
        std::vector<Node> nodes;
        for (std::size_t i = 0; i < pos.size(); ++i)
            if (pos[i].parent == parent)
                nodes.push_back({pos[i].x, pos[i].y, pos[i].part, Children(pos, static_cast<int>(i))});
        return nodes;
    }

    std::vector<CRmStock*>& m_plates;
    const std::vector<CRmPart*>& m_parts;
    const CNestParams& m_params;
    Result m_result;
};

} // namespace

std::vector<Placed> PlaceCircles(const CRmStock& plate,
                                 const std::vector<std::unique_ptr<CRmCompositeRing>>& all,
                                 bool fillByColumns) {
    return Placer(plate, all, fillByColumns).Run();
}

// The layouts keep pointers to the caller's plates, so the plates must outlive the result.
Result Nest(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts, const CNestParams& params) {
    return Job(plates, parts, params).Run();
}

} // namespace oracle
