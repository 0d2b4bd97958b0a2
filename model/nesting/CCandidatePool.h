#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One candidate centre for circles of one radius. The key reproduces the
// position the point has in the full candidate list of a placement: all pair
// points (placed i < j, then the point's number) before all edge points
// (placed circle, then the point's number), so that of equal scores the point
// that stands first in that list wins.
struct CCandidate {
    double x;
    double y;
    double score;
    double secondary;
    std::uint64_t keyHigh;
    std::uint64_t keyLow;
    // The placed count at which the point was last found clear; a point once
    // overlapped stays overlapped, as circles are only ever added.
    std::size_t checkedAt;
    bool dead;
};

// Key of the k-th point from the pair of placed circles i < j.
void SetPairKey(CCandidate& c, std::size_t i, std::size_t j, int k);
// Key of the k-th edge point gathered for placed circle i.
void SetEdgeKey(CCandidate& c, std::size_t i, int k);
// The candidate's place in the full list: true when a stands before b.
bool IsListedBefore(const CCandidate& a, const CCandidate& b);

// The candidates of one radius, kept from placement to placement. Two heaps
// give the smallest (score, list position) and (secondary, list position);
// points that became overlapped are dropped lazily when they come to the top.
class CCandidatePool {
public:
    explicit CCandidatePool(double radius) : m_radius(radius) {}

    double GetRadius() const { return m_radius; }
    // Placed circles [0, synced) have given their candidates to this pool.
    std::size_t GetSynced() const { return m_synced; }
    void SetSynced(std::size_t synced) { m_synced = synced; }

    void Add(const CCandidate& candidate);

    // Index of the best still-valid candidate by score, or -1 when none is
    // left. isValid(candidate&) re-tests a candidate and may mark it dead.
    template <typename Valid>
    int TopByScore(Valid&& isValid) {
        return Top(m_byScore, &CCandidatePool::ScoreAfter, isValid);
    }
    template <typename Valid>
    int TopBySecondary(Valid&& isValid) {
        return Top(m_bySecondary, &CCandidatePool::SecondaryAfter, isValid);
    }

    std::vector<CCandidate>& GetItems() { return m_items; }

private:
    using After = bool (CCandidatePool::*)(int, int) const;

    bool ScoreAfter(int a, int b) const;
    bool SecondaryAfter(int a, int b) const;
    void PopTop(std::vector<int>& heap, After after);

    template <typename Valid>
    int Top(std::vector<int>& heap, After after, Valid& isValid) {
        while (!heap.empty()) {
            const int top = heap.front();
            if (isValid(m_items[static_cast<std::size_t>(top)]))
                return top;
            PopTop(heap, after);
        }
        return -1;
    }

    double m_radius;
    std::size_t m_synced = 0;
    std::vector<CCandidate> m_items;
    std::vector<int> m_byScore;
    std::vector<int> m_bySecondary;
};
