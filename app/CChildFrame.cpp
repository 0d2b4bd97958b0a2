#include "app/CChildFrame.h"

#include "app/CDocManager.h"
#include "model/CAnulexDoc.h"

#include <QCloseEvent>
#include <QLabel>

#if defined(ANULEX_HAVE_JOB_VIEW) && __has_include("app/pages/CJobView.h")
#include "app/pages/CJobView.h"
#define ANULEX_JOB_VIEW 1
#endif

namespace {
QWidget* MakeView(CAnulexDoc& doc) {
#ifdef ANULEX_JOB_VIEW
    auto* view = new CJobView(doc);
    view->OnInitialUpdate();
    return view;
#else
    auto* placeholder = new QLabel(
        QStringLiteral("%1 part entries, %2 plates").arg(doc.GetRingCount()).arg(doc.GetStockCount()));
    placeholder->setAlignment(Qt::AlignCenter);
    return placeholder;
#endif
}
} // namespace

CChildFrame::CChildFrame(std::unique_ptr<CAnulexDoc> doc, const QString& title, CDocManager& manager,
                         QWidget* parent)
    : QMdiSubWindow(parent), m_doc(std::move(doc)), m_manager(manager) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/app/anulex.png")));
    m_view = MakeView(*m_doc);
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
#ifdef ANULEX_JOB_VIEW
    if (auto* view = qobject_cast<CJobView*>(m_view))
        view->ExchangeActivePage(true);
#endif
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
