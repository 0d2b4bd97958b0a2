/*
 * Builds six pages, each in a scroll area on a stack, and keeps the tab bar, the stack and
 * m_active on one index. Clicks come in through OnTabChanged and code through SetActivePage; both
 * ask the active page's OnKillActive before ShowOnly moves anything, then call the new page's
 * OnSetActive. Pages in m_unavailable carry a mark on their tab, and a click on one ends with the
 * page just left being activated again. The order of m_pages must match PageIndex, since one index
 * serves for tabs, stack and casts.
 */
#include "app/pages/CSSheet.h"

#include "app/pages/CAppSettings.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CPageScrollArea.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CStockPage.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"

#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kUnavailableMark = QStringLiteral("-x");
const QString kResultMissing = QStringLiteral("Result does not exist");

// One symbol per page, in page order; any six distinct pictures will do.
QIcon PageIcon(const QStyle& style, int index) {
    static const QStyle::StandardPixmap kIcons[CSSheet::kPageCount] = {
        QStyle::SP_DriveHDIcon,        QStyle::SP_DialogNoButton,
        QStyle::SP_DialogResetButton,  QStyle::SP_FileDialogDetailedView,
        QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogContentsView};
    return style.standardIcon(kIcons[index]);
}
} // namespace

CSSheet::CSSheet(CJobView& view, CAppSettings& settings) : QWidget(nullptr), m_view(view) {
    setObjectName(QStringLiteral("Property Sheet"));
    m_tabs = new QTabBar(this);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);

    m_pages = {new CStockPage(*this, settings.stockColumns),
               new CDiscPage(*this, settings.partColumns),
               new CRingsPage(*this, settings.partColumns),
               new CSettingPage(*this),
               new CSummaryPage(*this),
               new CDetailsPage(*this, settings.draw)};
    for (int i = 0; i < kPageCount; ++i) {
        m_stack->addWidget(new CPageScrollArea(PageAt(i)));
        m_tabs->addTab(PageIcon(*style(), i), PageAt(i)->GetCaption());
    }
    QFont bold = m_tabs->font();
    bold.setWeight(QFont::ExtraBold);
    m_tabs->setFont(bold);
    // Connected once the tabs exist, since QTabBar emits currentChanged for the first tab added.
    connect(m_tabs, &QTabBar::currentChanged, this, &CSSheet::OnTabChanged);

    EnableResultPages(false, false);
    UpdateToolTips();
    m_pages[0]->OnSetActive();
    ShowOnly(0);
}

CSSheet::~CSSheet() = default;

CSPage* CSSheet::GetPage(int index) const {
    return index >= 0 && index < kPageCount ? PageAt(index) : nullptr;
}

CSPage* CSSheet::PageAt(int index) const {
    return m_pages.at(static_cast<std::size_t>(index));
}

CSPage* CSSheet::GetActivePage() const {
    return PageAt(m_active);
}

// The cast holds only because the constructor puts a CStockPage at kStocks; the three accessors
// below rest on the same order.
CStockPage& CSSheet::StockPage() const {
    return static_cast<CStockPage&>(*m_pages[kStocks]);
}
CDiscPage& CSSheet::DiscPage() const {
    return static_cast<CDiscPage&>(*m_pages[kDisc]);
}
CRingsPage& CSSheet::RingsPage() const {
    return static_cast<CRingsPage&>(*m_pages[kRings]);
}
CSettingPage& CSSheet::SettingPage() const {
    return static_cast<CSettingPage&>(*m_pages[kSetting]);
}

QString CSSheet::GetTabText(int index) const {
    return m_tabs->tabText(index);
}

void CSSheet::ShowOnly(int index) {
    m_active = index;
    m_stack->setCurrentIndex(index);
    if (m_tabs->currentIndex() != index) {
        // Blocked so that OnTabChanged does not take this move for a click. The earlier blocking
        // state is put back rather than plain false.
        const bool blocked = m_tabs->blockSignals(true);
        m_tabs->setCurrentIndex(index);
        m_tabs->blockSignals(blocked);
    }
}

// Asks the old page first, so a refusal leaves stack, tabs and m_active as they were. The page
// already active is neither left nor entered again.
bool CSSheet::SwitchTo(int index) {
    if (index == m_active)
        return true;
    if (!PageAt(m_active)->OnKillActive())
        return false;
    ShowOnly(index);
    PageAt(index)->OnSetActive();
    return true;
}

bool CSSheet::SetActivePage(int index) {
    if (!GetPage(index))
        return false;
    if (!SwitchTo(index)) {
        ShowOnly(m_active);
        return false;
    }
    return true;
}

// The tab bar has already moved when this runs, so a refusal has to move it back; m_active still
// holds the page being left.
void CSSheet::OnTabChanged(int index) {
    if (index < 0 || index == m_active)
        return;
    m_remembered = m_active;
    if (!PageAt(m_active)->OnKillActive()) {
        // The page being left refused; it has said why.
        ShowOnly(m_active);
        return;
    }
    if (!IsPageUnavailable(index)) {
        ShowOnly(index);
        PageAt(index)->OnSetActive();
        return;
    }
    // An unavailable page is never activated. The page left has stored its
    // data; it comes back, queued so that the tab bar finishes its own change.
    ShowMessageBox(kResultMissing, MsgButtons::Ok);
    // Copied, since another tab change may overwrite m_remembered before the timer fires. With
    // this as the context, the call is dropped if the sheet is destroyed first.
    const int back = m_remembered;
    QTimer::singleShot(0, this, [this, back] {
        ShowOnly(back);
        PageAt(back)->OnSetActive();
    });
}

void CSSheet::EnableResultPages(bool enable, bool showSummary) {
    EnablePage(kSummary, enable);
    EnablePage(kDetails, enable);
    // Noted before the switches below change m_active. From page 3 with showSummary false the path
    // is 3, 5, 3, so both pages get their OnSetActive.
    const int noted = m_active;
    if (!enable)
        return;
    SetActivePage(kDetails);
    SetActivePage(showSummary ? kSummary : noted);
}

// A tab reading "Disc" would become "Disc-x". The insert succeeds just once, so a repeated disable
// adds no second mark. Enabling cuts the text at the first "-x", so a page caption must not
// contain it.
void CSSheet::EnablePage(int index, bool enable) {
    QString text = m_tabs->tabText(index).left(256);
    if (enable) {
        m_unavailable.erase(index);
        const qsizetype at = text.indexOf(kUnavailableMark);
        if (at >= 0)
            m_tabs->setTabText(index, text.left(at));
    } else if (m_unavailable.insert(index).second) {
        m_tabs->setTabText(index, text + kUnavailableMark);
    }
    UpdateToolTips();
}

void CSSheet::ShowResultState() {
    const bool available = m_view.GetDocument().HasResults();
    EnablePage(kSummary, available);
    EnablePage(kDetails, available);
    for (CSPage* page : m_pages)
        if (page->IsInitialized())
            page->OnResultChanged();
}

void CSSheet::UpdateToolTips() {
    for (int i = 0; i < kPageCount; ++i)
        m_tabs->setTabToolTip(i, PageAt(i)->GetPageText());
}
