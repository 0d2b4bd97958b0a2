#pragma once

#include "model/nesting/CRmPattern.h"

#include <cstdint>
#include <utility>
#include <vector>

class CRmStock;

// One plate pattern: the plate type, how many plates are cut with it and the
// tree of parts placed on it (parts in holes as children of their rings).
class CRmLayout {
public:
    // Takes the roots over; the given array is left empty.
    CRmLayout(const CRmStock* plate, std::vector<CRmPattern>& roots, std::int32_t repeatCount)
        : m_plate(plate), m_repeatCount(repeatCount), m_roots(std::move(roots)) {
        roots.clear();
    }

    const CRmStock* GetPlate() const { return m_plate; }
    std::int32_t GetRepeatCount() const { return m_repeatCount; }
    const std::vector<CRmPattern>& GetRoots() const { return m_roots; }

private:
    const CRmStock* m_plate;
    std::int32_t m_repeatCount;
    std::vector<CRmPattern> m_roots;
};
