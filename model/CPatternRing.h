#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CJobData;
class CObjectArchiveReader;
class CObjectArchiveWriter;
class CPatternRing;

using CPatternRingArray = std::vector<std::unique_ptr<CPatternRing>>;

// One placed part: its centre (millimetres from the corner of the plate's
// usable area), the index of its part entry and the parts placed inside its
// hole, which it owns.
class CPatternRing {
public:
    static constexpr char kClassName[] = "CPatternRing";
    // Smallest body in the job file, for checking counts before reading.
    static constexpr std::size_t kMinArchiveBytes = 22;
    // Deepest chain of parts inside holes a job file may hold; real nests are
    // a few levels deep, and the bound keeps a hostile file off the stack.
    static constexpr int kMaxNestingDepth = 64;

    CPatternRing() = default;
    CPatternRing(double x, double y, std::int32_t partIndex) : m_x(x), m_y(y), m_partIndex(partIndex) {}
    CPatternRing(const CPatternRing&) = delete;
    CPatternRing& operator=(const CPatternRing&) = delete;

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    std::int32_t GetPartIndex() const { return m_partIndex; }
    const CPatternRingArray& GetNested() const { return m_nested; }
    CPatternRingArray& GetNested() { return m_nested; }

    // Appends a part inside the hole; returns the new number of nested parts.
    int AddNested(std::unique_ptr<CPatternRing> part);
    // Parts inside the hole through every level.
    int GetNestedCount() const;
    // This part's ring area plus that of every part inside its hole.
    double GetPartsArea(const CJobData& job) const;
    // Copies of the part entry here and inside the hole.
    int CountPart(std::int32_t partIndex) const;
    // Adds `copies` to counts[part index] for this part and every part inside
    // its hole, in one walk; indexes outside the counts are passed over.
    void AddPartCounts(std::vector<std::int64_t>& counts, std::int64_t copies) const;
    // Gives up the nested parts without deleting them, for a temporary root
    // that only borrows them; the caller takes them over.
    CPatternRingArray DetachNested();

    void Serialize(CObjectArchiveWriter& ar) const;
    // Reads the body; refuses (reader failed) a part index outside
    // 0..ringCount-1 and nesting deeper than kMaxNestingDepth.
    void Serialize(CObjectArchiveReader& ar, std::size_t ringCount, int depth = 0);

private:
    double m_x = 0.0;
    double m_y = 0.0;
    std::int32_t m_partIndex = -1;
    CPatternRingArray m_nested;
};
