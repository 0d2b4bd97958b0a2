#pragma once

#include "model/CJobData.h"
#include "model/JobFile.h"
#include "model/MaterialDensity.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CRingsInst;
class CRmLayout;
class CRmNestJob;
class CRmPart;
class CRmPattern;
class CRmStock;

inline constexpr char kSaveBeforeOutputText[] = "The file has to be SAVED before any form of Output";
inline constexpr char kSaveAsDefaultWarning[] =
    "Warning : Current items will be saved as default. Click 'Yes' to continue.";
inline constexpr char kTimeTakenPrefix[] = "Time Taken :";

// One job: the job data with its path, title and modified flag, the derived
// counts of its result and the optimisation. No widgets: the application's
// frames and pages work through this class, and tests drive it directly.
class CAnulexDoc {
public:
    enum class SaveAsDefaultOutcome { Declined, Saved, Failed };

    // The weights are worked out with `densities` (the material library's,
    // in the program); without it every material weighs as steel does.
    explicit CAnulexDoc(DensityLookup densities = {}) : m_densities(std::move(densities)) {}
    CAnulexDoc(const CAnulexDoc&) = delete;
    CAnulexDoc& operator=(const CAnulexDoc&) = delete;

    CJobData& GetJob() { return m_job; }
    const CJobData& GetJob() const { return m_job; }

    // Document state. An untitled job has an empty path.
    QString GetPathName() const { return m_path; }
    void SetPathName(const QString& path) { m_path = path; }
    // The file name of the path, or "Untitled" for a job never saved.
    QString GetTitle() const;
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Plates. Indexes run from 0 to count - 1.
    int GetStockCount() const { return static_cast<int>(m_job.GetStocks().size()); }
    CStock* GetStockAt(int index) const { return m_job.GetStocks()[static_cast<std::size_t>(index)].get(); }
    void AddStock(std::unique_ptr<CStock> stock);
    // Clears the result first: layouts point at the plates.
    void DeleteAllStocks();
    CStock* FindStockByName(const QString& name) const;

    // Part entries, rings and discs in one list.
    int GetRingCount() const { return static_cast<int>(m_job.GetRings().size()); }
    CRing* GetRingAt(int index) const { return m_job.GetRings()[static_cast<std::size_t>(index)].get(); }
    void AddRing(std::unique_ptr<CRing> ring);
    int GetRingEntryCount() const;
    int GetDiscEntryCount() const;
    // Each clears the result before it removes anything, since placed parts
    // refer to entries by index.
    void DeleteRingEntries();
    void DeleteDiscEntries();
    // Index of the first entry of exactly that name, or -1.
    int FindRingByName(const QString& name) const;

    // Defaults and materials.
    QString GetDefaultMaterial() const { return m_job.GetDefaults().GetMaterial(); }
    // Kept as given: density look-ups and inventory matching need the exact code.
    void SetDefaultMaterial(const QString& material) { m_job.GetDefaults().SetMaterial(material); }
    double GetDefaultThickness() const { return m_job.GetDefaults().GetThickness(); }
    void SetDefaultThickness(double thickness) { m_job.GetDefaults().SetThickness(thickness); }
    bool IsMaterialPerStock() const { return m_job.GetDefaults().IsMaterialPerStock(); }
    void SetMaterialPerStock(bool perStock) { m_job.GetDefaults().SetMaterialPerStock(perStock); }
    void SetAllStocksMaterial(const QString& material, double thickness);
    void SetAllRingsMaterial(const QString& material, double thickness);
    // Applies the material dialog's choice (a different one marks the job
    // modified); true when it differed from the job's settings or the
    // library's material count changed meanwhile.
    bool ApplyDefaultMaterialChoice(const QString& material, double thickness, bool perStock,
                                    bool libraryChanged);
    // The distinct material-and-thickness combinations of the part entries, in
    // list order; any list may be null.
    void CollectMaterialThicknesses(QStringList* keys, QStringList* materials,
                                    std::vector<double>* thicknesses) const;

    bool& GetStockCostFlag() { return m_job.GetStockCostFlag(); }
    std::int32_t GetMarginMode() const { return m_job.GetMarginMode(); }
    // Stored in the job file: a change marks the job modified.
    void SetMarginMode(std::int32_t mode);
    bool GetInventoryUpdated() const { return m_job.GetInventoryUpdated(); }
    // The flag is stored in the job file: a change marks the job modified.
    void SetInventoryUpdated(bool updated);
    QString GetTimeText() const { return m_timeText; }
    void SetTimeText(const QString& text) { m_timeText = text; }

    // Merges equal entries of one kind; true when the list got shorter. Clears
    // the result whenever the entries move; a merge marks the job modified.
    bool CombineParts(EPartKind kind);

    // Result and statistics (weights in kg, areas in mm2).
    bool HasResults() const { return m_job.GetResult().GetLayoutCount() > 0; }
    // True when the job has been saved to a file that exists; otherwise shows
    // the message and gives false.
    bool CheckSavedForOutput(const QString& message = QString::fromLatin1(kSaveBeforeOutputText)) const;
    // Dropping a result marks the job modified, since the file holds it.
    void ClearResults();
    void RecalculateResults();
    // Accepts or rejects the layout at `index`; a change marks the job
    // modified. The caller recalculates once it has set every flag.
    void SetLayoutAccepted(int index, bool accepted);
    void UpdateNestedQuantities();
    void UpdateUsedStockQuantities();
    double GetRingArea(int index) const { return m_job.GetRingArea(index); }
    long long GetRequiredPartCount() const;
    double GetRequiredPartArea() const;
    long long GetNestedPartCount() const;
    double GetStockWeight(int index) const;
    double GetRingWeight(int index) const;
    double GetUsedStockWeight() const;
    double GetNestedPartWeight() const;
    double GetWasteWeight() const { return GetUsedStockWeight() - GetNestedPartWeight(); }
    // kg/m3 of a material code.
    double GetMaterialDensity(const QString& material) const;
    // Fill colour of a part entry in the drawings: R + 256 G + 65536 B.
    static std::uint32_t GetPartColor(int partIndex);

    // Optimisation: every material group through the nesting engine. Returns
    // the number of layouts in the result. The job is marked modified unless
    // it had no result before and has none after.
    int Optimize();
    int GetGroupKeys(QStringList& keys) const;
    int CollectGroupStocks(const QString& key, std::vector<std::unique_ptr<CRmStock>>& plates) const;
    int CollectGroupParts(const QString& key, std::vector<std::unique_ptr<CRmPart>>& parts) const;
    void AddNestingLayouts(const CRmNestJob& job, CLayoutArray& layouts) const;
    std::unique_ptr<CLayout> CreateLayout(const CRmLayout& layout) const;
    std::unique_ptr<CPatternRing> CreatePatternRing(const CRmPattern& node) const;

    // Every window of the job shows its result: each hears of every change
    // of the result (dropped, made, layouts accepted or rejected) and of the
    // inventory-updated flag once the change is complete. Returns the id to
    // remove the listener with.
    using ResultListener = std::function<void()>;
    int AddResultListener(ResultListener listener);
    void RemoveResultListener(int id);

    // Job files. Loading replaces the job only when the whole file reads;
    // both recompute the derived counts.
    CJobFileResult Load(const QString& path);
    CJobFileResult Save(const QString& path);

    // A new job is the defaults job file (of `paths`) read into this
    // document, untitled, dated now and with the inventory-updated flag
    // cleared; an unreadable defaults file leaves the job empty and is reported.
    bool OnNewDocument(const CRingsInst& paths);
    CJobFileResult OpenDefaultsCopy(const CRingsInst& paths);
    // Asks, then writes the job over the defaults file of `paths`; the caller
    // closes the job window only for Saved.
    SaveAsDefaultOutcome OnSaveAsDefault(const CRingsInst& paths);

private:
    void NotifyResultChanged();
    void DeleteEntriesOfKind(EPartKind kind);
    bool HasEqualParts(EPartKind kind) const;

    DensityLookup m_densities;
    CJobData m_job;
    QString m_path;
    QString m_timeText;
    bool m_modified = false;
    std::vector<std::pair<int, ResultListener>> m_resultListeners;
    int m_nextListenerId = 1;
    // While an optimisation runs, its steps tell nobody; its end does.
    int m_notifyHold = 0;
};
