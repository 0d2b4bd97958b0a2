/*
 * Creates, opens, saves, mails and closes jobs and keeps track of their windows. m_docs owns the
 * documents, while m_frames lists the windows without owning them; a window enters the list in
 * AddFrame and leaves it in OnFrameDestroyed, which also frees the document after its last window.
 * Because a page holds its edits until told to store them, the save, mail and close paths call
 * StoreViewData before they look at the document.
 */
#include "app/CDocManager.h"

#include "app/CChildFrame.h"
#include "app/CRecentFileList.h"
#include "app/pages/CAppSettings.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QStyle>
#include <memory>

namespace {
// Gives different spellings of a path one form, so that they can be compared: "jobs/../a" and "a"
// become the same. The file need not exist.
QString CleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString FileTitle(const QString& path) {
    return QFileInfo(path).fileName();
}
} // namespace

CDocManager::CDocManager(CRecentFileList& recentFiles, CAppSettings& settings, DensityLookup densities)
    : m_recentFiles(recentFiles), m_settings(settings), m_densities(std::move(densities)) {}

CDocManager::~CDocManager() = default;

// Taken from the workspace in creation order, skipping sub-windows that are not job windows. The
// result is a copy, so windows may be closed while a caller walks through it.
std::vector<CChildFrame*> CDocManager::Frames() const {
    std::vector<CChildFrame*> frames;
    if (!m_area)
        return frames;
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* frame = qobject_cast<CChildFrame*>(window))
            frames.push_back(frame);
    }
    return frames;
}

// Without withClosing, only windows that still count as open are returned; with it, also those
// that have agreed to close but are not yet deleted and still refer to the job.
std::vector<CChildFrame*> CDocManager::FramesOf(const CAnulexDoc& doc, bool withClosing) const {
    std::vector<CChildFrame*> frames;
    for (CChildFrame* frame : m_frames)
        if (&frame->GetDocument() == &doc && (withClosing || !frame->IsClosing()))
            frames.push_back(frame);
    return frames;
}

CChildFrame* CDocManager::ActiveFrame() const {
    return m_area ? qobject_cast<CChildFrame*>(m_area->activeSubWindow()) : nullptr;
}

// `like` is the window a new one was made from, or null for a newly opened job. It decides between
// a maximised window and one placed slightly below and to the right.
CChildFrame* CDocManager::AddFrame(CChildFrame* frame, const CChildFrame* like) {
    m_frames.push_back(frame);
    if (m_area) {
        m_area->addSubWindow(frame);
        if (!like || like->isMaximized() || like->isMinimized()) {
            // Job windows open maximised, as the job view asks for (also one
            // made from a window shown as an icon).
            frame->showMaximized();
        } else {
            const QRect area = m_area->viewport()->rect();
            QRect place = like->geometry();
            const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
            place.translate(step, step);
            // Back to the top-left corner rather than out of the workspace.
            if (!area.contains(place))
                place.moveTopLeft(area.topLeft());
            // Trims a window larger than the workspace. With an area of 800 x 600, a 900 x 500
            // window at the corner and a step of 30, the moved place does not fit, returns to the
            // corner and is cut to 800 x 500.
            frame->setGeometry(place.intersected(area));
            frame->showNormal();
        }
        m_area->setActiveSubWindow(frame);
    }
    return frame;
}

CChildFrame* CDocManager::AddJob(std::unique_ptr<CAnulexDoc> doc, const QString& title) {
    // Taken before the move, which leaves doc empty. The reference stays valid when m_docs grows,
    // because the vector moves the pointers and not the documents.
    CAnulexDoc& job = *doc;
    m_docs.push_back(std::move(doc));
    return AddFrame(new CChildFrame(job, title, *this, m_settings));
}

CChildFrame* CDocManager::NewWindow(CChildFrame& frame) {
    // The new window shows the job with the edits of the window it came from.
    frame.StoreViewData();
    CChildFrame* added =
        AddFrame(new CChildFrame(frame.GetDocument(), frame.GetDocTitle(), *this, m_settings), &frame);
    // Comes after AddFrame, so that the new window is counted: the second window of a job turns
    // the captions into ":1" and ":2".
    NumberFrames(frame.GetDocument());
    return added;
}

// Numbers are given anew each time, without gaps. When the second of three windows goes, the third
// becomes 2; when one window is left, it gets 0 and shows the title alone.
void CDocManager::NumberFrames(const CAnulexDoc& doc) {
    const std::vector<CChildFrame*> frames = FramesOf(doc);
    const bool several = frames.size() > 1;
    int number = 0;
    for (CChildFrame* f : frames)
        f->SetWindowNumber(several ? ++number : 0);
}

void CDocManager::SetJobTitle(const CAnulexDoc& doc, const QString& title) {
    for (CChildFrame* f : FramesOf(doc))
        f->SetDocTitle(title);
}

// While another window shows the job, the edits only have to reach the shared document. The last
// open window has to settle whether the file is saved.
bool CDocManager::CanCloseFrame(CChildFrame& frame) {
    if (FramesOf(frame.GetDocument()).size() > 1) {
        frame.StoreViewData();
        return true;
    }
    return SaveModified(frame);
}

void CDocManager::OnFrameActivated(CChildFrame* frame) {
    CChildFrame* previous = m_lastActive.data();
    // Recorded before the test below, so the next activation compares against this window even
    // when nothing is exchanged now.
    m_lastActive = frame;
    if (!frame || !previous || previous == frame || &previous->GetDocument() != &frame->GetDocument())
        return;
    // Two windows of one job share the document, but each page holds its own edits. The window
    // being left stores first, or the other would show the job without them.
    previous->StoreViewData();
    frame->ShowViewData();
}

void CDocManager::OnFrameDestroyed(CChildFrame& frame) {
    // Removed first, so that the window being destroyed is neither counted nor renumbered below.
    std::erase(m_frames, &frame);
    const CAnulexDoc& doc = frame.GetDocument();
    // A window still closing keeps its view on the job until it is deleted.
    if (!FramesOf(doc, true).empty()) {
        NumberFrames(doc);
        return;
    }
    // Ends the job, so it has to stay the last step: doc refers to nothing afterwards. The
    // comparison uses only its address.
    std::erase_if(m_docs, [&doc](const std::unique_ptr<CAnulexDoc>& d) { return d.get() == &doc; });
}

CChildFrame* CDocManager::OnFileNew() {
    auto doc = std::make_unique<CAnulexDoc>(m_densities);
    doc->OnNewDocument(m_settings.paths);
    // The count is not lowered when a job closes: after the first untitled job is gone, the next
    // one still gets number 2.
    ++m_untitledCount;
    const QString title = QString::fromLatin1(kUntitledBaseName) + QString::number(m_untitledCount);
    return AddJob(std::move(doc), title);
}

CChildFrame* CDocManager::OnFileOpen() {
    CFileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QString::fromLatin1(kJobFileFilter);
    request.mustExist = true;
    const QString path = UiServices().GetOpenFileName(request);
    return path.isEmpty() ? nullptr : OpenDocumentFile(path);
}

CChildFrame* CDocManager::FindFrame(const QString& path) const {
    const QString wanted = CleanAbsolute(path);
    for (CChildFrame* frame : Frames()) {
        const QString own = frame->GetDocument().GetPathName();
        // Untitled jobs have no path and can never match.
        if (!own.isEmpty() && CleanAbsolute(own) == wanted)
            return frame;
    }
    return nullptr;
}

CChildFrame* CDocManager::OpenDocumentFile(const QString& path) {
    // A job that is already open is brought to the front and not read again, so its unsaved edits
    // stay and no second document exists for the same file.
    if (CChildFrame* open = FindFrame(path)) {
        if (m_area)
            m_area->setActiveSubWindow(open);
        return open;
    }
    auto doc = std::make_unique<CAnulexDoc>(m_densities);
    const CJobFileResult result = doc->Load(path);
    // Tested before any window is made, so a failed load leaves nothing behind but the message;
    // the document is freed on return.
    if (!result.Ok()) {
        ShowMessageBox(result.message.isEmpty() ? QStringLiteral("Failed to open document.") : result.message,
                       MsgButtons::Ok, MsgIcon::Warning);
        m_recentFiles.Remove(path);
        return nullptr;
    }
    const QString absolute = CleanAbsolute(path);
    doc->SetPathName(absolute);
    doc->SetModifiedFlag(false);
    m_recentFiles.Add(absolute);
    return AddJob(std::move(doc), FileTitle(absolute));
}

bool CDocManager::DoSave(CChildFrame& frame, const QString& path) {
    // The page being edited hands its grid over first, or the file would
    // miss the last edits; a page that refuses them keeps the job unsaved
    // rather than have the file lack what the page shows.
    if (!frame.StoreViewData())
        return false;
    CAnulexDoc& doc = frame.GetDocument();
    // Path, title and modified flag change only after the file has been written. A failed save
    // leaves the job under its old name and still marked as modified.
    const CJobFileResult result = doc.Save(path);
    if (!result.Ok()) {
        ShowMessageBox(result.message.isEmpty() ? QStringLiteral("Failed to save document.") : result.message,
                       MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    const QString absolute = CleanAbsolute(path);
    doc.SetPathName(absolute);
    doc.SetModifiedFlag(false);
    // Every open window of the job takes the new name; SetDocTitle keeps the window numbers.
    SetJobTitle(doc, FileTitle(absolute));
    m_recentFiles.Add(absolute);
    return true;
}

bool CDocManager::SaveDocument(CChildFrame& frame) {
    const QString path = frame.GetDocument().GetPathName();
    // A job without a path has never been saved to a file, so a name has to be asked for first.
    if (path.isEmpty())
        return SaveDocumentAs(frame);
    return DoSave(frame, path);
}

bool CDocManager::SaveDocumentAs(CChildFrame& frame) {
    CFileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = QString::fromLatin1(kJobFileFilter);
    request.defaultSuffix = QString::fromLatin1(kJobFileSuffix);
    const QString current = frame.GetDocument().GetPathName();
    // An untitled job offers its title, such as "Anulex1", as the file name.
    request.initialPath = current.isEmpty() ? frame.GetDocTitle() : current;
    request.confirmOverwrite = true;
    request.mustExist = false;
    const QString path = UiServices().GetSaveFileName(request);
    if (path.isEmpty())
        return false;
    return DoSave(frame, path);
}

// True means the window may close: nothing to save, saved, or the user chose No. False keeps it
// open, after Cancel, refused edits, a cancelled Save As or a failed write.
bool CDocManager::SaveModified(CChildFrame& frame) {
    // Stored before IsModified is read, so that edits still in the page count. A refusal is only
    // remembered here, because the user may still answer No and give the edits up.
    const bool stored = frame.StoreViewData();
    if (!frame.GetDocument().IsModified())
        return true;
    const MsgAnswer answer = ShowMessageBox(QStringLiteral("Save changes to %1?").arg(frame.GetDocTitle()),
                                            MsgButtons::YesNoCancel, MsgIcon::Warning);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer == MsgAnswer::No)
        return true;
    // The page has said why it refused its edits: the window stays open to
    // mend them, since saving now would lose them.
    if (!stored)
        return false;
    return SaveDocument(frame);
}

void CDocManager::SaveAsDefault(CChildFrame& frame) {
    if (!frame.StoreViewData())
        return;
    // The windows are closed only for the outcome Saved; after any other the job stays open as it
    // was.
    if (frame.GetDocument().OnSaveAsDefault(m_settings.paths) != CAnulexDoc::SaveAsDefaultOutcome::Saved)
        return;
    // The job closes with every window it has.
    for (CChildFrame* f : FramesOf(frame.GetDocument()))
        f->CloseWithoutAsking();
}

void CDocManager::SendMail(CChildFrame& frame) {
    CAnulexDoc& doc = frame.GetDocument();
    // Comes before the IsModified test below, which would otherwise miss edits still held by the
    // page. A changed job is then saved without a question, and an untitled one goes through Save
    // As, where cancelling ends the mailing.
    if (!frame.StoreViewData())
        return;
    // The attachment is the file itself, so it has to hold the job as shown.
    if ((doc.IsModified() || doc.GetPathName().isEmpty()) && !SaveDocument(frame))
        return;
    if (!UiServices().SendMail(frame.GetDocTitle(), doc.GetPathName()))
        ShowMessageBox(QStringLiteral("No mail program could be started."), MsgButtons::Ok, MsgIcon::Warning);
}

// Stops at the first window that refuses; those closed before it stay closed. With two windows on
// one changed job, the first only stores its edits and counts as closing, so the second is the
// last one and asks: one question for the job.
bool CDocManager::CloseAllFrames() {
    for (CChildFrame* frame : Frames()) {
        if (!frame->close())
            return false;
    }
    return true;
}
