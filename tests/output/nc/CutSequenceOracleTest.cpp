// The indexed cut order against the plain nearest-neighbour scan it replaced:
// the same tour, ties included, on random, lattice and degenerate inputs.
#include "output/nc/CutSequence.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// The scan every step used to make over all parts left.
std::vector<int> ScanCutSequence(const std::vector<CNcPlacedPart>& parts, double startX, double startY) {
    auto distance = [](double lx, double ly, double nx, double ny) {
        const double dx = lx - nx;
        const double dy = ly - ny;
        if (dy > 1.0)
            return std::sqrt(dx * dx + dy * dy);
        return std::sqrt(dx * dx + 1.618 * dy * dy);
    };
    std::vector<char> visited(parts.size(), 0);
    std::vector<int> order;
    double lx = startX;
    double ly = startY;
    for (std::size_t round = 0; round < parts.size(); ++round) {
        double best = 1e12;
        int chosen = -1;
        int firstLeft = -1;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (visited[i])
                continue;
            if (firstLeft < 0)
                firstLeft = static_cast<int>(i);
            const double d = distance(lx, ly, parts[i].x, parts[i].y);
            if (d < best) {
                best = d;
                chosen = static_cast<int>(i);
            }
        }
        if (chosen < 0)
            chosen = firstLeft;
        visited[static_cast<std::size_t>(chosen)] = 1;
        lx = parts[static_cast<std::size_t>(chosen)].x;
        ly = parts[static_cast<std::size_t>(chosen)].y;
        order.push_back(chosen);
    }
    return order;
}

std::vector<int> IndexedCutSequence(const std::vector<CNcPlacedPart>& parts, double startX, double startY) {
    std::vector<const CNcPlacedPart*> ptrs;
    for (const CNcPlacedPart& p : parts)
        ptrs.push_back(&p);
    return SortCutSequence(ptrs, startX, startY);
}

CNcPlacedPart At(double x, double y) {
    CNcPlacedPart p;
    p.x = x;
    p.y = y;
    return p;
}

enum class Kind { Uniform, Lattice, HalfSteps, Clustered, Degenerate };

// Lattices and half-millimetre steps give many equal distances and steps of
// exactly 1 mm down; degenerate inputs mix in copies, infinities, NaN and
// centres so far apart that no distance stays below the scan's limit.
double Coordinate(Kind kind, std::mt19937_64& rng) {
    std::uniform_real_distribution<double> uniform(-50.0, 1500.0);
    std::uniform_int_distribution<int> cell(0, 12);
    switch (kind) {
    case Kind::Uniform:
        return uniform(rng);
    case Kind::Lattice:
        return 25.0 * cell(rng);
    case Kind::HalfSteps:
        return 0.5 * cell(rng);
    case Kind::Clustered:
        return 300.0 * cell(rng) + 1e-7 * cell(rng);
    case Kind::Degenerate: {
        const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  1e300,
                                  -1e300,
                                  7e11,
                                  -7e11,
                                  1.0,
                                  0.0};
        const int pick = std::uniform_int_distribution<int>(0, 17)(rng);
        return pick < 9 ? special[pick] : 10.0 * cell(rng);
    }
    }
    return 0.0;
}

struct Case {
    Kind kind;
    int maxParts;
    int runs;
};

class CutSequenceAgainstScan : public ::testing::TestWithParam<Case> {};

TEST_P(CutSequenceAgainstScan, GivesTheSameTour) {
    const Case c = GetParam();
    std::mt19937_64 rng(4242 + static_cast<unsigned>(c.kind));
    for (int run = 0; run < c.runs; ++run) {
        const int n = std::uniform_int_distribution<int>(0, c.maxParts)(rng);
        std::vector<CNcPlacedPart> parts;
        for (int i = 0; i < n; ++i) {
            const double x = Coordinate(c.kind, rng);
            parts.push_back(At(x, Coordinate(c.kind, rng)));
        }
        // Starts at the corner, at a part's own centre, or anywhere.
        double sx = 0.0;
        double sy = 0.0;
        if (run % 3 == 1 && n > 0) {
            sx = parts[static_cast<std::size_t>(run) % parts.size()].x;
            sy = parts[static_cast<std::size_t>(run) % parts.size()].y;
        } else if (run % 3 == 2) {
            sx = Coordinate(c.kind, rng);
            sy = Coordinate(c.kind, rng);
        }
        ASSERT_EQ(IndexedCutSequence(parts, sx, sy), ScanCutSequence(parts, sx, sy))
            << "run " << run << " of " << n << " parts";
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, CutSequenceAgainstScan,
                         ::testing::Values(Case{Kind::Uniform, 400, 60}, Case{Kind::Lattice, 300, 120},
                                           Case{Kind::HalfSteps, 300, 120}, Case{Kind::Clustered, 300, 80},
                                           Case{Kind::Degenerate, 200, 150}));

TEST(CutSequenceAgainstScan, FullPlateListedColumnByColumn) {
    // A plate packed like a real layout: an offset lattice listed out of
    // row order, with every other column shifted half a pitch.
    std::vector<CNcPlacedPart> parts;
    for (int column = 0; column < 60; ++column)
        for (int row = 0; row < 40; ++row)
            parts.push_back(At(21.65 * column + 12.5, 25.0 * row + (column % 2 ? 25.0 : 12.5)));
    EXPECT_EQ(IndexedCutSequence(parts, 0.0, 0.0), ScanCutSequence(parts, 0.0, 0.0));
}

} // namespace
