#pragma once

#include <QMdiSubWindow>
#include <memory>

class CAnulexDoc;
class CDocManager;
class CJobView;
struct CAppSettings;

// One job window: a job view on a job document. A job can be shown in several
// windows; the document manager keeps the job while any window shows it, and
// closing the last one ends the job. Its view works with `settings`, and the
// view's requests for commands go to the main frame's command table.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CAnulexDoc& doc, const QString& title, CDocManager& manager, CAppSettings& settings,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    CAnulexDoc& GetDocument() const { return m_doc; }
    CJobView* GetView() const { return m_view; }

    // The name shown for the job: the file name, or "AnulexN" while untitled.
    QString GetDocTitle() const { return m_title; }
    void SetDocTitle(const QString& title);
    // Among several windows of one job, the window's number (1, 2, ...) is
    // shown after the title (":1"); 0 shows the title alone.
    void SetWindowNumber(int number);

    // Lets the job view's active page store its edits into the document;
    // false when the page refused them (it has said why).
    bool StoreViewData();
    // Lets the job view's active page show the document as it stands.
    void ShowViewData();
    // Closes without asking again (the question has been answered).
    void CloseWithoutAsking();
    // Once the window has agreed to close, until it is deleted.
    bool IsClosing() const { return m_closeApproved; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateWindowTitle();

    CAnulexDoc& m_doc;
    CDocManager& m_manager;
    CJobView* m_view = nullptr; // owned as the window's widget
    QString m_title;
    int m_number = 0;
    bool m_closeApproved = false;
};
