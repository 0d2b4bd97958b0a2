/*
 * Keeps one job's data together with its path, modified flag and time text. Removing plates or
 * part entries drops the nesting result first, while adding them leaves it alone. The margin mode
 * and inventory flag setters compare before writing, so an unchanged value does not mark the job
 * modified. Loading and saving hand the job to the job file functions and then recompute its
 * results; a new job and save-as-default build on the same steps.
 */
#include "model/CAnulexDoc.h"

#include "foundation/install/CRingsInst.h"
#include "foundation/numeric/HlsColour.h"
#include "foundation/util/CUiServices.h"

#include <QFileInfo>
#include <algorithm>

QString CAnulexDoc::GetTitle() const {
    return m_path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_path).fileName();
}

void CAnulexDoc::AddStock(std::unique_ptr<CStock> stock) {
    m_job.GetStocks().push_back(std::move(stock));
}

void CAnulexDoc::DeleteAllStocks() {
    if (m_job.GetStocks().empty())
        return;
    ClearResults();
    m_job.GetStocks().clear();
}

void CAnulexDoc::SetMarginMode(std::int32_t mode) {
    if (m_job.GetMarginMode() == mode)
        return;
    m_job.SetMarginMode(mode);
    m_modified = true;
}

void CAnulexDoc::SetInventoryUpdated(bool updated) {
    if (m_job.GetInventoryUpdated() == updated)
        return;
    m_job.SetInventoryUpdated(updated);
    m_modified = true;
    // Told last, so listeners see both the new flag and the modified mark.
    NotifyResultChanged();
}

CStock* CAnulexDoc::FindStockByName(const QString& name) const {
    // The leading :: reaches the free function, which this member's own name would otherwise hide.
    return ::FindStockByName(m_job.GetStocks(), name);
}

void CAnulexDoc::AddRing(std::unique_ptr<CRing> ring) {
    m_job.GetRings().push_back(std::move(ring));
}

int CAnulexDoc::GetRingEntryCount() const {
    const CRingArray& rings = m_job.GetRings();
    return static_cast<int>(std::count_if(rings.begin(), rings.end(),
                                          [](const auto& r) { return r->GetKind() == EPartKind::Ring; }));
}

int CAnulexDoc::GetDiscEntryCount() const {
    const CRingArray& rings = m_job.GetRings();
    return static_cast<int>(std::count_if(rings.begin(), rings.end(),
                                          [](const auto& r) { return r->GetKind() == EPartKind::Disc; }));
}

void CAnulexDoc::DeleteEntriesOfKind(EPartKind kind) {
    CRingArray& rings = m_job.GetRings();
    const auto ofKind = [kind](const std::unique_ptr<CRing>& r) { return r->GetKind() == kind; };
    // With no entry of this kind the result is kept, since no index would shift.
    if (std::none_of(rings.begin(), rings.end(), ofKind))
        return;
    ClearResults();
    rings.erase(std::remove_if(rings.begin(), rings.end(), ofKind), rings.end());
}

void CAnulexDoc::DeleteRingEntries() {
    DeleteEntriesOfKind(EPartKind::Ring);
}

void CAnulexDoc::DeleteDiscEntries() {
    DeleteEntriesOfKind(EPartKind::Disc);
}

int CAnulexDoc::FindRingByName(const QString& name) const {
    const CRingArray& rings = m_job.GetRings();
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (rings[i]->GetName() == name)
            return static_cast<int>(i);
    return -1;
}

// Looks for the file on disk, so a job whose file has since been removed is refused as well;
// unsaved edits are not checked.
bool CAnulexDoc::CheckSavedForOutput(const QString& message) const {
    if (!m_path.isEmpty() && QFileInfo::exists(QFileInfo(m_path).absoluteFilePath()))
        return true;
    ShowMessageBox(message.isEmpty() ? QString::fromLatin1(kSaveBeforeOutputText) : message);
    return false;
}

// The first 15 entries use one formula and later ones another, both giving hue 0..239, lightness
// 140..200 and saturation of at least 200. Index 0 gives hue 23, lightness 157 and saturation 200;
// index 15 gives 208, 142 and 238.
std::uint32_t CAnulexDoc::GetPartColor(int i) {
    const bool first = i < 15;
    const int hue = first ? (23 * (i + 1)) % 240 : (13 * (i + 1)) % 240;
    const int lightness = first ? ((33 * i + 17) % 61) + 140 : ((23 * (i + 1)) % 61) + 140;
    const int saturation = first ? ((59 * i) % 40) + 200 : ((5 * i) % 19) + 220;
    int r = 0, g = 0, b = 0;
    HlsToRgb(static_cast<std::uint16_t>(hue), static_cast<std::uint16_t>(lightness),
             static_cast<std::uint16_t>(saturation), r, g, b);
    return static_cast<std::uint32_t>(r) + 256u * static_cast<std::uint32_t>(g) +
           65536u * static_cast<std::uint32_t>(b);
}

CJobFileResult CAnulexDoc::Load(const QString& path) {
    const CJobFileResult result = LoadJobFile(path, m_job);
    // After a failed load the time text and derived counts stay, matching the job that was kept.
    if (result.Ok()) {
        m_timeText.clear();
        RecalculateResults();
    }
    return result;
}

// The path is not set here, so writing to another file, as save-as-default does, leaves the job
// tied to its own file.
CJobFileResult CAnulexDoc::Save(const QString& path) {
    const CJobFileResult result = SaveJobFile(path, m_job);
    RecalculateResults();
    return result;
}

bool CAnulexDoc::OnNewDocument(const CRingsInst& paths) {
    const CJobFileResult result = OpenDefaultsCopy(paths);
    // A missing defaults file just means an empty job, so only other failures are shown.
    if (!result.Ok() && result.status != EJobFileStatus::NotFound)
        ShowMessageBox(result.message);
    return true;
}

CJobFileResult CAnulexDoc::OpenDefaultsCopy(const CRingsInst& paths) {
    // The defaults file is read directly: a copy in the temporary folder would
    // only be left behind. A file that does not read leaves the job empty.
    m_job.Reset();
    m_timeText.clear();
    const QString path = paths.GetDefaultJobPath();
    if (!QFileInfo::exists(path))
        return {EJobFileStatus::NotFound, QString()};
    const CJobFileResult result = LoadJobFile(path, m_job);
    if (result.Ok()) {
        // Set on the job data directly, since the document's setter would mark the job modified
        // and notify listeners.
        m_job.SetInventoryUpdated(false);
        RecalculateResults();
    }
    // A new job is made today, whatever date the defaults were saved with (or
    // none): the Setting page shows this date and the report prints it.
    m_job.GetSetting().SetDate(COleDate::CurrentLocal());
    m_path.clear();
    // Cleared after the steps above, so filling the new job leaves no modified mark.
    m_modified = false;
    return result;
}

CAnulexDoc::SaveAsDefaultOutcome CAnulexDoc::OnSaveAsDefault(const CRingsInst& paths) {
    if (ShowMessageBox(QString::fromLatin1(kSaveAsDefaultWarning), MsgButtons::YesNo, MsgIcon::Warning) !=
        MsgAnswer::Yes)
        return SaveAsDefaultOutcome::Declined;
    const CJobFileResult result = Save(paths.GetDefaultJobPath());
    if (!result.Ok()) {
        ShowMessageBox(result.message.isEmpty() ? QStringLiteral("Failed to save document.")
                                                : result.message);
        return SaveAsDefaultOutcome::Failed;
    }
    return SaveAsDefaultOutcome::Saved;
}
