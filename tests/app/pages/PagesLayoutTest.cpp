/*
 * Lays out the job window's pages at given sizes and checks the geometry that results: controls
 * that fit without overlapping, fields of bounded width, and totals without gaps. The fixture
 * fills the document and runs the optimiser before the view is created, so the pages are built
 * over a finished result. A test activates its page, calls LayoutFaultsAt with a size, and only
 * then measures widgets, because the measurements rely on the layout that call leaves behind. The
 * case tables feed parameterised suites, and their name fields supply the test names.
 */
#include "PagesTestApp.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CSPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CStockPage.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/grid/CSGridWnd.h"
#include "support/gui/LayoutCheck.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <functional>
#include <ostream>

namespace {

// The job window's client area maximised on the smallest and the largest
// screen the program is used on, and cascaded on the smallest.
struct WindowCase {
    // Becomes part of a test name, where googletest accepts only letters, digits and underscores.
    const char* name;
    QSize size;
};
constexpr WindowCase kWindows[] = {
    {"Maximised1024x768", {1016, 640}},
    {"Maximised1920x1200", {1912, 1072}},
    {"Cascaded1024x768", {680, 430}},
};

struct PageCase {
    const char* name;
    // Index handed to SetActivePage, so it has to be one of the CSSheet page constants.
    int page;
};
constexpr PageCase kPages[] = {
    {"Stocks", CSSheet::kStocks},   {"Disc", CSSheet::kDisc},       {"Rings", CSSheet::kRings},
    {"Setting", CSSheet::kSetting}, {"Summary", CSSheet::kSummary}, {"Details", CSSheet::kDetails},
};

// Cases print as their names in the test list.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// A job with a result, so that Summary and Details show their tables filled.
class ResultJobTest : public JobViewTest {
protected:
    void SetUp() override {
        // Plate and parts share the default material and a thickness of 10, and parts 100 and 250
        // across fit on a plate of 1000 by 1000, so the optimiser has something to place.
        m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("P1"), 1000, 1000, 5, QString(), QString(),
                                                10.0, m_doc.GetDefaultMaterial(), QStringList(), -1.0, 0, 0,
                                                0, 0, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 100.0, 0.0, 2, m_doc.GetDefaultMaterial(),
                                              10.0, QStringLiteral("a disc"), QStringList(), 0.0,
                                              EPartKind::Disc, 0));
        // With an inner diameter of 100 and the kind Ring, this entry gives the rings table a row,
        // as the disc above does for the disc table.
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("R2"), 250.0, 100.0, 2,
                                              m_doc.GetDefaultMaterial(), 10.0, QString(), QStringList(), 0.0,
                                              EPartKind::Ring, 0));
        // A fatal failure here returns before the view is made, and googletest then skips the test
        // body, so no test reaches a null m_view.
        ASSERT_GT(m_doc.Optimize(), 0);
        // Comes last because it builds the view, which is meant to find the parts and the result
        // already in the document.
        JobViewTest::SetUp();
    }
};

class PagesLayoutTest : public ResultJobTest,
                        public ::testing::WithParamInterface<std::tuple<PageCase, WindowCase>> {};

TEST_P(PagesLayoutTest, EveryControlFitsAndNothingOverlaps) {
    const auto& [page, window] = GetParam();
    // Has to stop the test: after a refused change another page would still be showing, and the
    // layout check would report on that one.
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(page.page));
    const QStringList faults = LayoutFaultsAt(*m_view, window.size);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Combine pairs each page with each window, so six pages and three windows give 18 tests.
INSTANTIATE_TEST_SUITE_P(Pages, PagesLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kPages), ::testing::ValuesIn(kWindows)),
                         [](const auto& testCase) {
                             // Gives names such as Stocks_Maximised1024x768. Both parts are
                             // needed, since googletest wants the names within a suite to be
                             // unique.
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });

// Cascading gives a job window its preferred size: the page shows whole in
// it, without scrolling.
class PagePreferredSizeTest : public ResultJobTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PagePreferredSizeTest, ShowsWholeWithoutScrolling) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(GetParam().page));
    SettleLayouts(*m_view); // the page's new controls reach the window's preferred size
    const QStringList faults = LayoutFaultsAt(*m_view, m_view->sizeHint());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // A QScrollArea holds its widget as a child of the viewport, and the viewport is a child of
    // the area, hence two steps up from the page. The cast yields null if the page is wrapped
    // differently.
    auto* scroller = qobject_cast<QScrollArea*>(sheet.GetActivePage()->parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePreferredSizeTest, ::testing::ValuesIn(kPages),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Fields keep the width of what they hold on the largest screen instead of
// stretching over the window: number fields about 12 digits, texts about 40.
struct FieldCase {
    const char* name;
    int page;
    // Finds the widget to measure. It takes the common base class, so that fields of different
    // page classes fit into one table.
    std::function<QWidget*(CSPage&)> field;
    // Characters the field must have room for, measured as zeros in the field's own font.
    int chars;
};

// Adapts a getter for one page class to the common signature. The static cast checks nothing at
// run time, so Page must be the class of the page whose index stands in the same table row, as
// CSettingPage goes with kSetting.
template <class Page>
std::function<QWidget*(CSPage&)> Field(QWidget* (*get)(Page&)) {
    return [get](CSPage& page) { return get(static_cast<Page&>(page)); };
}

// Page is spelled out in each row because it cannot be deduced from a lambda. Once it is known, a
// lambda without captures converts to the plain function pointer that Field takes.
const FieldCase kFields[] = {
    {"Kerf", CSSheet::kSetting, Field<CSettingPage>([](CSettingPage& p) -> QWidget* { return p.KerfEdit(); }),
     12},
    {"Allowance", CSSheet::kSetting,
     Field<CSettingPage>([](CSettingPage& p) -> QWidget* { return p.AllowanceEdit(); }), 12},
    {"Project", CSSheet::kSetting,
     Field<CSettingPage>([](CSettingPage& p) -> QWidget* { return p.TextEdit(CSettingPage::kProject); }), 40},
    {"Notes", CSSheet::kSetting,
     Field<CSettingPage>([](CSettingPage& p) -> QWidget* { return p.NotesEdit(); }), 40},
    {"DefaultThickness", CSSheet::kStocks,
     Field<CStockPage>([](CStockPage& p) -> QWidget* { return p.DefaultThicknessField(); }), 12},
    {"DefaultMaterial", CSSheet::kStocks,
     Field<CStockPage>([](CStockPage& p) -> QWidget* { return p.DefaultMaterialField(); }), 20},
    {"SheetCount", CSSheet::kSummary,
     Field<CSummaryPage>([](CSummaryPage& p) -> QWidget* { return p.TotalField(CSummaryPage::kSheets); }),
     12},
    {"LayoutUtilization", CSSheet::kDetails,
     Field<CDetailsPage>([](CDetailsPage& p) -> QWidget* { return p.UtilizationField(); }), 12},
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class PageFieldWidthTest : public ResultJobTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(PageFieldWidthTest, HoldsItsCharactersWithoutStretching) {
    const FieldCase& c = GetParam();
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(c.page));
    EXPECT_TRUE(LayoutFaultsAt(*m_view, {1912, 1072}).isEmpty());
    QWidget& field = *c.field(*sheet.GetActivePage());
    // With 12 characters and zeros 8 px wide this is 96, so the field may be from 96 to 144 px
    // wide.
    const int digits = field.fontMetrics().horizontalAdvance(QString(c.chars, QLatin1Char('0')));
    EXPECT_GE(field.width(), digits);
    EXPECT_LE(field.width(), digits * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageFieldWidthTest, ::testing::ValuesIn(kFields),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The totals of the Summary page stay together: the area and weight block
// follows the utilisation without a band between them, however high the window.
TEST_F(ResultJobTest, SummaryTotalsStayTogetherOnALargeScreen) {
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSummary));
    ASSERT_TRUE(LayoutFaultsAt(*m_view, {1912, 1072}).isEmpty());
    auto& page = static_cast<CSummaryPage&>(*m_view->GetSheet().GetActivePage());
    QWidget* utilization = page.TotalField(CSummaryPage::kUtilization);
    QWidget* stockArea = page.TotalField(CSummaryPage::kStockArea);
    // Both positions are mapped into the page, since a widget's own position is relative to its
    // parent and the two fields need not share one. The distance runs from top to top and so
    // includes the height of the utilisation field: at 22 px a field, up to 66 px are allowed.
    const int gap = stockArea->mapTo(&page, QPoint()).y() - utilization->mapTo(&page, QPoint()).y();
    EXPECT_LE(gap, 3 * utilization->height()); // the Area/Weight heading row lies between them
}

} // namespace

namespace {
// The Summary page on the smallest and the largest screen: the part summary
// begins right under the totals, with no empty band between them.
class SummaryBandTest : public ResultJobTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SummaryBandTest, NoEmptyBandOpensUnderTheTotals) {
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSummary));
    ASSERT_TRUE(LayoutFaultsAt(*m_view, GetParam().size).isEmpty());
    auto& page = static_cast<CSummaryPage&>(*m_view->GetSheet().GetActivePage());
    // The containers are measured, not the field and the grid themselves, so whatever else lies
    // inside them counts with its block and not as an empty band.
    const QWidget* totals = page.TotalField(CSummaryPage::kSheets)->parentWidget();
    const QWidget* rings = page.RingGrid()->parentWidget();
    const int totalsBottom = totals->mapTo(&page, QPoint(0, totals->height())).y();
    const int ringsTop = rings->mapTo(&page, QPoint()).y();
    // Overlapping blocks would give a negative distance, which the upper limit below would let
    // pass.
    EXPECT_GE(ringsTop, totalsBottom);
    // The limit follows the style's own spacing: at 6 px, a band of up to 18 px is accepted.
    EXPECT_LE(ringsTop - totalsBottom, 3 * page.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing))
        << "a band of " << ringsTop - totalsBottom << " px";
}

INSTANTIATE_TEST_SUITE_P(Windows, SummaryBandTest, ::testing::ValuesIn(kWindows),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
} // namespace
