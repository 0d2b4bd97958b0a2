/*
 * Holds one job's sheet of pages and runs the job window's commands. A command that reads the job
 * first calls ExchangeActivePage(true), which brings the active page's fields into the document,
 * and then hands the document and the settings to the output functions. Changes of the result come
 * back through the listener set in the constructor, which has the sheet show the new state. Panes
 * and FocusPane move the keyboard focus round the window.
 */
#include "app/pages/CJobView.h"

#include "app/pages/CAppSettings.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CStockPage.h"
#include "foundation/controls/CSetMeasureUnitsDlg.h"
#include "foundation/grid/CGridView.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"
#include "output/dxf/DxfJobInput.h"
#include "output/dxf/LayoutDxf.h"
#include "output/dxf/dialogs/CDxfInfoDialog.h"
#include "output/nc/NcJobInput.h"
#include "output/report/CJobReport.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"

#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kNoLayouts = QStringLiteral("Results do not exist. Please re - optimize");
const QString kResultMissing = QStringLiteral("Result does not exist");
} // namespace

CJobView::CJobView(CAnulexDoc& doc, CAppSettings& settings, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_settings(settings) {
    m_sheet = std::make_unique<CSSheet>(*this, m_settings);
    // The sheet has two owners, m_sheet and its Qt parent. Deleting it through m_sheet first takes
    // it off the parent's list of children, so it is not deleted twice.
    m_sheet->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sheet.get());
    resize(960, 560);
    // Whichever window of the job changes its result, this one shows it too.
    m_resultListener = m_doc.AddResultListener([this] { m_sheet->ShowResultState(); });
}

CJobView::~CJobView() {
    // The document outlives the view and the listener uses m_sheet, so it must be removed before
    // the sheet goes.
    m_doc.RemoveResultListener(m_resultListener);
    // The sheet goes first: its pages reach the document through this view.
    m_sheet.reset();
}

void CJobView::OnInitialUpdate() {
    if (m_doc.HasResults())
        m_sheet->EnableResultPages(true, false);
}

bool CJobView::ExchangeActivePage(bool store) {
    // A page not yet initialised has no fields to store or show, which counts as success.
    if (CSPage* page = m_sheet->GetActivePage(); page && page->IsInitialized())
        return page->DoDataExchange(store);
    return true;
}

void CJobView::OnOptimizeJob() {
    // Already on the Setting page no page is left, so its fields are stored
    // here: the optimisation must see what the user typed there.
    if (m_sheet->GetActiveIndex() == CSSheet::kSetting && !ExchangeActivePage(true))
        return;
    // Optimises only if the Setting page really came to the front.
    if (m_sheet->SetActivePage(CSSheet::kSetting))
        RunOptimization();
}

void CJobView::RunOptimization() {
    // Zero from Optimize means there are no layouts to show.
    if (m_doc.Optimize() != 0)
        m_sheet->EnableResultPages(true, true);
    else
        ShowMessageBox(kNoLayouts, MsgButtons::Ok);
}

void CJobView::OnShowRtfOutput() {
    if (!ExchangeActivePage(true))
        return;
    ShowRtfOutput(m_doc, m_settings.reportItems,
                  CReportInputs::FromProgram(m_settings.paths, m_settings.partColumns,
                                             m_settings.stockColumns, m_settings.draw,
                                             m_settings.PrinterPage()));
}

void CJobView::OnMultiLayoutsPage() {
    if (!ExchangeActivePage(true))
        return;
    RunMultiLayoutsPage(m_doc, m_settings.paths.GetRtfHeaderPath(), m_settings.paths.GetTempFolder(),
                        m_settings.draw, m_settings.PrinterPage());
}

void CJobView::OnExportDxfFiles() {
    if (!ExchangeActivePage(true))
        return;
    if (!m_doc.HasResults()) {
        ShowMessageBox(kResultMissing, MsgButtons::Ok);
        return;
    }
    if (!m_doc.CheckSavedForOutput())
        return;
    RunDxfExport(DxfJobFromModel(m_doc.GetJob(), m_doc.GetPathName(), IsLengthUnitInch()), m_settings.dxf);
}

void CJobView::OnGenerateNcCode() {
    if (!ExchangeActivePage(true))
        return;
    if (!m_doc.CheckSavedForOutput())
        return;
    if (!m_doc.HasResults()) {
        ShowMessageBox(kResultMissing, MsgButtons::Ok);
        return;
    }
    RunNcPrograms(m_doc.GetJob(), m_doc.GetPathName());
}

void CJobView::OnUnitSettings() {
    // Every open job window shows its active page in the new units at once,
    // not only the one the command came from.
    QList<CJobView*> views{this};
    // The search also finds this view, which already heads the list; the test keeps it from being
    // stored and shown twice.
    for (CJobView* other : window()->findChildren<CJobView*>())
        if (other != this)
            views.append(other);
    // Stored before the dialog, while the fields still hold numbers in the old units. Stored
    // afterwards, 100 typed as millimetres could be read as 100 inches.
    for (CJobView* view : views)
        view->ExchangeActivePage(true);
    EditUnitSettings(m_settings.units, this);
    for (CJobView* view : views)
        view->ExchangeActivePage(false);
}

void CJobView::OnDxfSettings() {
    CDxfInfoDialog dialog(m_settings.dxf, this);
    dialog.DoModal();
}

void CJobView::OnCustomizeHeader() {
    const QString path = m_settings.paths.GetRtfHeaderPath();
    ShowRtfFile(path);
}

QList<QWidget*> CJobView::Panes() const {
    QList<QWidget*> panes{&m_sheet->TabBar()};
    CSPage* page = m_sheet->GetActivePage();
    if (!page)
        return panes;
    QList<QWidget*> tables;
    // A hidden or disabled table cannot take the focus, so it is no pane.
    for (CGridView* grid : page->findChildren<CGridView*>())
        if (!grid->isHidden() && grid->isEnabled())
            tables << grid;
    // In reading order: from the top, and from the left at one height.
    auto at = [page](const QWidget* w) { return w->mapTo(page, QPoint()); };
    // Positions are taken relative to the page, as tables may have different parents. Tables at
    // (300,10), (0,200) and (0,10) come out as (0,10), (300,10), (0,200).
    std::stable_sort(tables.begin(), tables.end(), [&at](const QWidget* a, const QWidget* b) {
        const QPoint p = at(a), q = at(b);
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    if (tables.isEmpty())
        tables << page;
    return panes + tables;
}

namespace {
// A page entered as a pane: its first field that takes the keyboard.
QWidget* FirstField(QWidget& page) {
    // Qt's focus chain is a ring through the whole window, so the walk ends on coming back to the
    // page, and widgets outside the page are passed over.
    for (QWidget* w = page.nextInFocusChain(); w && w != &page; w = w->nextInFocusChain())
        if (page.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&page) &&
            w->isEnabled())
            return w;
    return &page;
}
} // namespace

// The tab row is always among the panes, so the list is never empty and the remainder below never
// divides by zero.
void CJobView::FocusPane(bool next) {
    const QList<QWidget*> panes = Panes();
    QWidget* focus = window()->focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < panes.size() && focus; ++i)
        if (panes[i] == focus || panes[i]->isAncestorOf(focus))
            at = i;
    const qsizetype count = panes.size();
    // Adding count - 1 steps back without going negative. Of three panes, next from 2 gives 0 and
    // back from 0 gives 2. With the focus in no pane, next enters the first and back the last.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget* pane = panes[to];
    if (qobject_cast<CSPage*>(pane))
        pane = FirstField(*pane);
    // The Tab reasons let a field react as if it had been reached by the Tab key.
    pane->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CJobView::RefreshPartCustomColumns() {
    // Both pages are brought to the front in turn before their columns change. If either switch is
    // refused, no columns are touched.
    if (!m_sheet->SetActivePage(CSSheet::kDisc) || !m_sheet->SetActivePage(CSSheet::kRings))
        return;
    m_sheet->DiscPage().ApplyPartCustomColumns();
    m_sheet->RingsPage().ApplyPartCustomColumns();
    m_sheet->StockPage().EnsureInitialized();
    m_sheet->StockPage().ApplyStockCustomColumns();
}

void CJobView::RefreshStockCustomColumns() {
    if (!m_sheet->SetActivePage(CSSheet::kStocks))
        return;
    m_sheet->StockPage().ApplyStockCustomColumns();
}
