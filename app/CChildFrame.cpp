#include "app/CChildFrame.h"

#include "app/CDocManager.h"
#include "app/pages/CJobView.h"
#include "model/CAnulexDoc.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(std::unique_ptr<CAnulexDoc> doc, const QString& title, CDocManager& manager,
                         QWidget* parent)
    : QMdiSubWindow(parent), m_doc(std::move(doc)), m_manager(manager) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/app/anulex.png")));
    m_view = new CJobView(*m_doc);
    m_view->OnInitialUpdate();
    setWidget(m_view);
    SetDocTitle(title);
}

// The view refers to the document: it goes first.
CChildFrame::~CChildFrame() {
    delete widget();
}

void CChildFrame::SetDocTitle(const QString& title) {
    m_title = title;
    setWindowTitle(title);
}

void CChildFrame::StoreViewData() {
    m_view->ExchangeActivePage(true);
}

void CChildFrame::CloseWithoutAsking() {
    m_closeApproved = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!m_closeApproved && !m_manager.SaveModified(*this)) {
        event->ignore();
        return;
    }
    m_closeApproved = true;
    QMdiSubWindow::closeEvent(event);
}
