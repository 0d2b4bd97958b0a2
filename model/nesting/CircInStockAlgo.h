#pragma once

#include "foundation/geometry/CCSPoint2D.h"
#include "model/nesting/CCandidatePool.h"
#include "model/nesting/CCisCirc.h"
#include "model/nesting/CPlacedGrid.h"
#include "model/nesting/CRmPlacedCompRing.h"

#include <cstdint>
#include <memory>
#include <vector>

class CRmCompositeRing;
class CRmStock;

// Greedy filling of one plate with circles, largest first: every new circle
// touches two placed circles, or one placed circle and the plate's edge, at
// the candidate the fill rule picks. One run is one trial: only the trial's own
// copies of the counts go down.
//
// The candidates of each radius are kept between placements: a new circle only
// adds the points it makes with its neighbours and the edge, and only makes
// points near it invalid. A grid of the placed circles finds those neighbours,
// so a placement costs about the same however full the plate is, while the
// chosen centres are exactly those of testing every pair against every circle.
class CircInStockAlgo {
public:
    CircInStockAlgo(const CircInStockAlgo&) = delete;
    CircInStockAlgo& operator=(const CircInStockAlgo&) = delete;
    virtual ~CircInStockAlgo();

    // 0 fills rows from the bottom, non-zero columns from the left.
    void SetFillByColumns(std::int32_t flag) { m_fillByColumns = flag; }
    // Places as many circles as it can.
    void Run();
    // True when a copy of circle type i was placed.
    bool PlaceOne(int i);

    // The full candidate list for radius r in its defined order (every valid
    // pair point, then every valid edge point); returns its length.
    int CollectCandidates(double r, std::vector<CCSPoint2D>& candidates);
    // The fill rule over a full candidate list: the index it picks.
    int ChooseCandidate(double r, const std::vector<CCSPoint2D>& candidates) const;

    // A circle of radius r centred at (x, y) lies in the plate.
    virtual bool IsInsideStock(double r, double x, double y) const = 0;
    virtual void GetFirstCentre(double r, double& x, double& y) const = 0;
    bool IsClearOfPlaced(double r, double x, double y) const;
    bool IsValidPosition(double r, double x, double y) const;

    // The placed records; the caller moves them out before destroying this.
    std::vector<std::unique_ptr<CRmPlacedCompRing>>& GetPlaced() { return m_placed; }
    const std::vector<CCisCirc>& GetCircles() const { return m_circles; }
    double GetSmallestFailedRadius() const { return m_smallestFailed; }
    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }

protected:
    CircInStockAlgo(const CRmStock& plate, const std::vector<std::unique_ptr<CRmCompositeRing>>& composites);

    // Where a circle of radius r touches the placed circle about `centre` of
    // radius R and the plate's edge, in the edges' order, not yet tested.
    virtual int GetEdgeTouchPoints(double r, const CCSPoint2D& centre, double R, CCSPoint2D out[8]) const = 0;

private:
    void BuildCircleList(const std::vector<std::unique_ptr<CRmCompositeRing>>& composites);
    CCandidatePool& GetPool(int circle);
    void CatchUp(CCandidatePool& pool);
    void AddPairCandidates(CCandidatePool& pool, std::size_t j);
    void AddBoundaryCandidates(CCandidatePool& pool, std::size_t i);
    void AddCandidate(CCandidatePool& pool, const CCSPoint2D& p, CCandidate& c);
    int ChooseFromPool(CCandidatePool& pool);
    int FirstListed(CCandidatePool& pool);
    bool IsStillValid(double r, CCandidate& c) const;
    double GetThreshold(double r) const;
    double Score(const CCSPoint2D& p) const;
    double Secondary(const CCSPoint2D& p) const;
    void Place(const CCSPoint2D& p, CCisCirc& circle);

    std::int32_t m_fillByColumns = 0;
    double m_X;
    double m_Y;
    std::vector<CCisCirc> m_circles;
    double m_smallestFailed = 0.0;
    std::vector<std::unique_ptr<CRmPlacedCompRing>> m_placed;
    // Outer radius of each placed record, beside it for the grid's tests.
    std::vector<double> m_placedRadius;
    CPlacedGrid m_grid;
    std::vector<std::unique_ptr<CCandidatePool>> m_pools;
    // Pool of each circle type: types of one radius share their candidates.
    std::vector<int> m_poolOf;
    // Visit stamps and the neighbour buffer of AddPairCandidates.
    std::vector<std::size_t> m_seen;
    std::vector<std::size_t> m_near;
    std::size_t m_visit = 0;
};

// A rectangular plate of X x Y.
class CircInRectStockAlgo : public CircInStockAlgo {
public:
    CircInRectStockAlgo(const CRmStock& plate,
                        const std::vector<std::unique_ptr<CRmCompositeRing>>& composites);

    bool IsInsideStock(double r, double x, double y) const override;
    void GetFirstCentre(double r, double& x, double& y) const override;

protected:
    int GetEdgeTouchPoints(double r, const CCSPoint2D& centre, double R, CCSPoint2D out[8]) const override;
};

// A circular plate (or a ring's hole) of diameter X, centred at (X / 2, X / 2).
class CircInCircStockAlgo : public CircInStockAlgo {
public:
    CircInCircStockAlgo(const CRmStock& plate,
                        const std::vector<std::unique_ptr<CRmCompositeRing>>& composites);

    bool IsInsideStock(double r, double x, double y) const override;
    void GetFirstCentre(double r, double& x, double& y) const override;

protected:
    int GetEdgeTouchPoints(double r, const CCSPoint2D& centre, double R, CCSPoint2D out[8]) const override;
};
