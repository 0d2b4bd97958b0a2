/*
 * Ties one job view to a job document that the document manager owns. Closing asks the manager for
 * consent, and the destructor reports back so that the manager can drop the window and, after the
 * last one, the job.
 */
#include "app/CChildFrame.h"

#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/pages/CJobView.h"
#include "model/CAnulexDoc.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CAnulexDoc& doc, const QString& title, CDocManager& manager, CAppSettings& settings,
                         QWidget* parent)
    : QMdiSubWindow(parent), m_doc(doc), m_manager(manager) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/app/anulex.png")));
    m_view = new CJobView(m_doc, settings);
    connect(m_view, &CJobView::CommandRequested, this, [this](int command) {
        // The main frame is looked up when a command arrives, since this window is not yet inside
        // it during construction. Outside a main frame the command is dropped.
        if (auto* main = qobject_cast<CMainFrame*>(window()))
            main->TriggerCommand(command);
    });
    m_view->OnInitialUpdate();
    setWidget(m_view);
    SetDocTitle(title);
}

// The view refers to the document: it goes first, then the manager may end
// the job when this was its last window.
CChildFrame::~CChildFrame() {
    delete widget();
    // Called from the destructor body, where the manager can still read this window's document.
    m_manager.OnFrameDestroyed(*this);
}

void CChildFrame::SetDocTitle(const QString& title) {
    m_title = title;
    UpdateWindowTitle();
}

void CChildFrame::SetWindowNumber(int number) {
    m_number = number;
    UpdateWindowTitle();
}

void CChildFrame::UpdateWindowTitle() {
    // The number goes only into the caption: "Anulex1" as window 2 reads "Anulex1:2", while
    // GetDocTitle still gives "Anulex1".
    setWindowTitle(m_number > 0 ? QStringLiteral("%1:%2").arg(m_title).arg(m_number) : m_title);
}

bool CChildFrame::StoreViewData() {
    // True moves the page's edits into the document, false fills the page from it.
    return m_view->ExchangeActivePage(true);
}

void CChildFrame::ShowViewData() {
    m_view->ExchangeActivePage(false);
}

void CChildFrame::CloseWithoutAsking() {
    // Set before close(), so that closeEvent skips the manager's question.
    m_closeApproved = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!m_closeApproved && !m_manager.CanCloseFrame(*this)) {
        event->ignore();
        return;
    }
    // Marks the window as closing until it is deleted. The manager then no longer counts it as
    // open, so the job's remaining window is treated as the last and asks about saving.
    m_closeApproved = true;
    QMdiSubWindow::closeEvent(event);
}
