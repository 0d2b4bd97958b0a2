/*
 * Stores candidates in one array and orders their indices in two heaps, one per score. Ties fall
 * to the list keys, so the winner does not depend on the order of adding. Popping takes an index
 * off one heap only; the candidate itself stays in the array.
 */
#include "model/nesting/CCandidatePool.h"

#include <algorithm>

namespace {

// Bit 63 puts edge keys after pair keys, whose high word is a plain circle index.
constexpr std::uint64_t kEdgeGroup = std::uint64_t(1) << 63;

} // namespace

void SetPairKey(CCandidate& c, std::size_t i, std::size_t j, int k) {
    c.keyHigh = static_cast<std::uint64_t>(i);
    // k has the low four bits, so it must stay within 0 to 15: j = 3, k = 2 gives 50.
    c.keyLow = (static_cast<std::uint64_t>(j) << 4) | static_cast<std::uint64_t>(k);
}

void SetEdgeKey(CCandidate& c, std::size_t i, int k) {
    c.keyHigh = kEdgeGroup | static_cast<std::uint64_t>(i);
    c.keyLow = static_cast<std::uint64_t>(k);
}

bool IsListedBefore(const CCandidate& a, const CCandidate& b) {
    if (a.keyHigh != b.keyHigh)
        return a.keyHigh < b.keyHigh;
    return a.keyLow < b.keyLow;
}

void CCandidatePool::Add(const CCandidate& candidate) {
    m_items.push_back(candidate);
    // An index stays valid when the array reallocates; a pointer would not.
    const int index = static_cast<int>(m_items.size() - 1);
    m_byScore.push_back(index);
    std::push_heap(m_byScore.begin(), m_byScore.end(), [this](int a, int b) { return ScoreAfter(a, b); });
    m_bySecondary.push_back(index);
    std::push_heap(m_bySecondary.begin(), m_bySecondary.end(),
                   [this](int a, int b) { return SecondaryAfter(a, b); });
}

// The heaps keep their smallest element on top, so "after" is their order.
bool CCandidatePool::ScoreAfter(int a, int b) const {
    const CCandidate& p = m_items[static_cast<std::size_t>(a)];
    const CCandidate& q = m_items[static_cast<std::size_t>(b)];
    if (p.score != q.score)
        return p.score > q.score;
    // Swapped arguments: of equal scores, the later-listed one counts as "after".
    return IsListedBefore(q, p);
}

bool CCandidatePool::SecondaryAfter(int a, int b) const {
    const CCandidate& p = m_items[static_cast<std::size_t>(a)];
    const CCandidate& q = m_items[static_cast<std::size_t>(b)];
    if (p.secondary != q.secondary)
        return p.secondary > q.secondary;
    return IsListedBefore(q, p);
}

void CCandidatePool::PopTop(std::vector<int>& heap, After after) {
    // Needs the same order the heap was pushed with.
    std::pop_heap(heap.begin(), heap.end(), [this, after](int a, int b) { return (this->*after)(a, b); });
    heap.pop_back();
}
