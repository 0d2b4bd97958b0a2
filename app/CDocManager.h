#pragma once

#include "model/MaterialDensity.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class CAnulexDoc;
class CChildFrame;
class CRecentFileList;
struct CAppSettings;
class QMdiArea;

inline constexpr char kJobFileFilter[] = "Anulex Files (*.anj)|*.anj|All Files (*.*)|*.*|";
inline constexpr char kJobFileSuffix[] = "anj";
inline constexpr char kUntitledBaseName[] = "Anulex";

// New, open, save and close of job windows: the document template of the
// program. It owns the open jobs; each is shown in one window or more and
// ends with its last window. Every question and failure goes through the UI
// services, and a job is never closed while the user may still want it saved.
// Each job weighs with `densities`; each job window works with `settings`.
class CDocManager {
public:
    CDocManager(CRecentFileList& recentFiles, CAppSettings& settings, DensityLookup densities);
    ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // The area that holds the job windows; null until the main frame exists.
    void SetMdiArea(QMdiArea* area) { m_area = area; }

    // A new untitled job from the defaults job ("Anulex1", "Anulex2", ...).
    CChildFrame* OnFileNew();
    // The file dialog, then OpenDocumentFile.
    CChildFrame* OnFileOpen();
    // The window of the job in `path`: an open one is activated, else the
    // file is read into a new window. Null, with the message shown, when the
    // file does not read; the recent-file list then forgets it.
    CChildFrame* OpenDocumentFile(const QString& path);

    // Save to the job's file (Save As for an untitled job); false when
    // nothing was written.
    bool SaveDocument(CChildFrame& frame);
    bool SaveDocumentAs(CChildFrame& frame);
    // Asks "Save changes to ...?" for a modified job; false when the user
    // cancelled or the save failed, so the job must stay open.
    bool SaveModified(CChildFrame& frame);
    // "Save As Default...": the window closes only once the defaults file
    // was written.
    void SaveAsDefault(CChildFrame& frame);
    // "Sen&d...": the saved job file as a mail attachment.
    void SendMail(CChildFrame& frame);

    // "&New Window": another window on the job of `frame`.
    CChildFrame* NewWindow(CChildFrame& frame);
    // Whether the window may close: a job's last window asks the save
    // question, any other hands its edits to the job and closes.
    bool CanCloseFrame(CChildFrame& frame);
    // A window was activated: when it shows the same job as the window
    // active before, that one's edits go into the job and this one shows the
    // job as it stands.
    void OnFrameActivated(CChildFrame* frame);
    // The window's view is gone; the job ends with its last window.
    void OnFrameDestroyed(CChildFrame& frame);

    // Closes every job window, asking for each; false when one stays open.
    bool CloseAllFrames();

    std::vector<CChildFrame*> Frames() const;
    // The windows of the job, in the order they were opened; windows already
    // closing (waiting to be deleted) only when asked.
    std::vector<CChildFrame*> FramesOf(const CAnulexDoc& doc, bool withClosing = false) const;
    CChildFrame* ActiveFrame() const;

private:
    // Job windows open maximised; one made from `like` opens as that one is:
    // maximised, or in its size one cascade step below it.
    CChildFrame* AddFrame(CChildFrame* frame, const CChildFrame* like = nullptr);
    CChildFrame* AddJob(std::unique_ptr<CAnulexDoc> doc, const QString& title);
    // The numbers ":1", ":2" ... while a job has several windows, none for one.
    void NumberFrames(const CAnulexDoc& doc);
    void SetJobTitle(const CAnulexDoc& doc, const QString& title);
    bool DoSave(CChildFrame& frame, const QString& path);
    CChildFrame* FindFrame(const QString& path) const;

    CRecentFileList& m_recentFiles;
    CAppSettings& m_settings;
    DensityLookup m_densities;
    QMdiArea* m_area = nullptr;
    int m_untitledCount = 0;
    std::vector<std::unique_ptr<CAnulexDoc>> m_docs;
    // Every job window until it is deleted, in the order they were opened;
    // kept here because windows go while their area is being taken down.
    std::vector<CChildFrame*> m_frames;
    QPointer<CChildFrame> m_lastActive;
};
