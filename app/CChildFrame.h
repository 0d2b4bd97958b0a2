#pragma once

#include <QMdiSubWindow>
#include <memory>

class CAnulexDoc;
class CDocManager;
class CJobView;

// One job window: the job document and the job view that shows it. The
// window owns the document, so closing the window ends the job.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(std::unique_ptr<CAnulexDoc> doc, const QString& title, CDocManager& manager,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    CAnulexDoc& GetDocument() const { return *m_doc; }
    CJobView* GetView() const { return m_view; }

    // The name shown for the job: the file name, or "AnulexN" while untitled.
    QString GetDocTitle() const { return m_title; }
    void SetDocTitle(const QString& title);

    // Lets the job view's active page store its edits into the document.
    void StoreViewData();
    // Closes without asking again (the question has been answered).
    void CloseWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CAnulexDoc> m_doc;
    CDocManager& m_manager;
    CJobView* m_view = nullptr; // owned as the window's widget
    QString m_title;
    bool m_closeApproved = false;
};
