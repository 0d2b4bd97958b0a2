/*
 * Gives the sheet's pages their common life cycle and their way to the document. OnSetActive
 * builds a page on first use and otherwise refills it, and OnKillActive stores it and passes on
 * any refusal. Derived pages supply DoDataExchange and report changed inputs through SetModified,
 * which discards results that no longer match.
 */
#include "app/pages/CSPage.h"

#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "model/CAnulexDoc.h"

#include <memory>

namespace {
// One font shared by all pages, made from the font of the first page built; until then the pointer
// is null.
std::unique_ptr<QFont>& BoldFont() {
    static std::unique_ptr<QFont> font;
    return font;
}
} // namespace

CSPage::CSPage(const QString& caption, const QString& pageText, CSSheet& sheet)
    : QWidget(nullptr), m_sheet(sheet), m_caption(caption), m_pageText(pageText) {}

CSPage::~CSPage() = default;

bool CSPage::OnInitDialog() {
    if (!BoldFont()) {
        auto bold = std::make_unique<QFont>(font());
        bold->setWeight(QFont::ExtraBold);
        BoldFont() = std::move(bold);
    }
    OnInitPage();
    return true;
}

void CSPage::EnsureInitialized() {
    if (m_initialized)
        return;
    // Marked first: the initialisation shows the data, which may look back here.
    m_initialized = true;
    OnInitDialog();
    DoDataExchange(false);
}

void CSPage::OnSetActive() {
    // EnsureInitialized also fills the page, so falling through would fill it twice.
    if (!m_initialized) {
        EnsureInitialized();
        return;
    }
    DoDataExchange(false);
}

bool CSPage::OnKillActive() {
    if (!m_initialized)
        return true;
    return DoDataExchange(true);
}

CAnulexDoc& CSPage::GetDocument() const {
    return m_sheet.GetView().GetDocument();
}

CJobView& CSPage::GetView() const {
    return m_sheet.GetView();
}

void CSPage::SetModified(bool modified) {
    CAnulexDoc& doc = GetDocument();
    if (modified) {
        m_sheet.EnableResultPages(false, false);
        if (doc.HasResults())
            doc.ClearResults();
    }
    doc.SetModifiedFlag(modified);
}

bool CSPage::SetBoldFont(QWidget* control) {
    if (BoldFont() && control) {
        control->setFont(*BoldFont());
        control->update();
    }
    return true;
}
