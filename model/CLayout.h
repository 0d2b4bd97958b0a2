#pragma once

#include "model/CPatternRing.h"

#include <cstdint>
#include <memory>
#include <vector>

class CJobData;
class CObjectArchiveReader;
class CObjectArchiveWriter;
class CStock;

// One layout: a plate of the job with the parts placed on it, and how many
// plates are cut that way. A rejected layout drops out of every total and
// output. Plate and job are the job's own objects, not owned here; the plate
// is stored in the job file by its name.
class CLayout {
public:
    static constexpr char kClassName[] = "CLayout";
    // Smallest body in the job file, for checking counts before reading.
    static constexpr std::size_t kMinArchiveBytes = 9;

    CLayout() = default;
    // Takes over the placed parts (pass them with std::move).
    CLayout(const CJobData* job, const CStock* stock, std::int32_t timesToCut, CPatternRingArray parts,
            bool accepted);
    CLayout(const CLayout&) = delete;
    CLayout& operator=(const CLayout&) = delete;

    const CStock* GetStock() const { return m_stock; }
    std::int32_t GetTimesToCut() const { return m_timesToCut; }
    bool IsAccepted() const { return m_accepted; }
    void SetAccepted(bool accepted) { m_accepted = accepted; }
    const CJobData* GetDocument() const { return m_job; }
    void SetDocument(const CJobData* job) { m_job = job; }
    const CPatternRingArray& GetPlacedParts() const { return m_parts; }
    CPatternRingArray& GetPlacedParts() { return m_parts; }

    // All per plate unless the name says otherwise.
    double GetStockUsableArea() const;
    double GetPartsArea() const;
    double GetWasteArea() const;
    // Percent of the usable area; 0 for a plate without usable area.
    double GetUtilization() const;
    std::int64_t GetPlacedPartCount() const;
    // Placed parts x times to cut, in 64 bits: a file may cut a plate
    // 2147483647 times.
    std::int64_t GetTotalPartCount() const;
    int GetPartCountByIndex(std::int32_t partIndex) const;
    // GetPartCountByIndex of every entry 0..entryCount-1 in one walk, for
    // callers that list all entries.
    std::vector<std::int64_t> GetPartCountsPerEntry(std::size_t entryCount) const;
    // Adds the copies of every part entry on this layout x times to cut to
    // counts[entry index], walking the placed parts once.
    void AddCutPartCounts(std::vector<std::int64_t>& counts) const;
    // Cost per plate x times to cut.
    double GetTotalCost() const;

    void Serialize(CObjectArchiveWriter& ar) const;
    // Reads the body and finds the plate by name among the job's plates; a
    // name that matches no plate, or a bad placed part, fails the reader.
    void Serialize(CObjectArchiveReader& ar, const CJobData& job);

private:
    const CJobData* m_job = nullptr;
    const CStock* m_stock = nullptr;
    std::int32_t m_timesToCut = 0;
    bool m_accepted = true;
    CPatternRingArray m_parts;
};

using CLayoutArray = std::vector<std::unique_ptr<CLayout>>;
