/*
 * Switches the measure units through the real units dialog of a job window and checks that
 * captions, totals and cells follow. SetUp() optimises a small job before the view is used, so the
 * pages have totals to show. RunUnitSettings() queues a callback and then opens the modal dialog;
 * the callback picks a unit system and has to end the dialog, as control comes back to the test
 * only then. The chosen units live in m_settings, which the second job window of the last test
 * shares.
 */
#include "PagesTestApp.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CStockPage.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/controls/CSetMeasureUnitsDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/UnitSystem.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace {

// A job with a result: one 1000 x 1000 steel plate of 10 mm holding two
// discs of 40 mm.
class UnitCaptionsTest : public JobViewTest {
protected:
    // The units and the optimised job have to be in place before the base SetUp(), so that the
    // view starts with a result. If Optimize() fails the ASSERT, GoogleTest skips the test body
    // but still runs TearDown().
    void SetUp() override {
        m_settings.units.ApplyUnitSystem(QStringLiteral("MKS"));
        m_doc.SetMaterialPerStock(true);
        m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("P1"), 1000, 1000, 5, QString(), QString(),
                                                10.0, QStringLiteral("steel"), QStringList(), -1.0, 0, 0, 0,
                                                0, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 40.0, 0.0, 2, QStringLiteral("steel"),
                                              10.0, QString(), QStringList(), 0.0, EPartKind::Disc, 0));
        ASSERT_EQ(m_doc.Optimize(), 1);
        JobViewTest::SetUp();
        m_view->resize(1200, 800);
    }
    // A test may end in FPS, as the one with two job windows does, so the units go back to MKS
    // here.
    void TearDown() override {
        JobViewTest::TearDown();
        m_settings.units.ApplyUnitSystem(QStringLiteral("MKS"));
    }

    // Runs "Unit Settings..." of the job window; `act` works on the dialog
    // while it is open and ends it.
    void RunUnitSettings(std::function<void(CSetMeasureUnitsDlg&)> act) {
        // An ASSERT inside the lambda leaves only the lambda. This flag carries the outcome out,
        // so a callback that found no dialog fails the test.
        bool ran = false;
        // The timer has to be set before the dialog opens, because OnUnitSettings() blocks. It
        // fires from the dialog's own event loop, when the dialog is the active modal widget.
        // Capturing by reference holds because this function is still waiting at that point.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSetMeasureUnitsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
        });
        m_view->OnUnitSettings();
        EXPECT_TRUE(ran);
    }

    // Draws the whole job window, as the screen does behind the dialog.
    void PaintJobWindow() { m_view->grab(); }

    // Looks the row up by its kind, since the number of kinds listed can differ. A missing kind
    // gives "(no row)", which then shows up in the failed comparison.
    static QString Example(CSetMeasureUnitsDlg& dialog, const char* kind) {
        CSGridWnd& grid = *dialog.Grid();
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            if (grid.GetValueRowCol(r, CSetMeasureUnitsDlg::kColKind) == QLatin1String(kind))
                return grid.GetValueRowCol(r, CSetMeasureUnitsDlg::kColExample);
        return QStringLiteral("(no row)");
    }
    // Returns 0 when the kind is not listed. Row 0 is the caption row, so 0 never stands for a
    // kind.
    static int RowOf(CSetMeasureUnitsDlg& dialog, const char* kind) {
        CSGridWnd& grid = *dialog.Grid();
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            if (grid.GetValueRowCol(r, CSetMeasureUnitsDlg::kColKind) == QLatin1String(kind))
                return r;
        return 0;
    }

    // The cast is unchecked, so `Page` must be the class of the page at `index`. Show<CSPage>
    // serves where only the switch matters.
    template <class Page>
    Page& Show(int index) {
        EXPECT_TRUE(m_view->GetSheet().SetActivePage(index));
        return static_cast<Page&>(*m_view->GetSheet().GetPage(index));
    }
};

} // namespace

// Painting the job window formats its own cells while the dialog is open, and none of that may
// leak into the example column. The job is therefore painted again before each change of system.
TEST_F(UnitCaptionsTest, ExampleColumnIgnoresTheJobGridPaintedBehindTheDialog) {
    Show<CSPage>(CSSheet::kDisc);
    PaintJobWindow();
    RunUnitSettings([this](CSetMeasureUnitsDlg& dialog) {
        EXPECT_EQ(Example(dialog, "Length"), "1181.9");
        EXPECT_EQ(Example(dialog, "Area"), "45.852");

        PaintJobWindow();
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kFps);
        // 1181.9 mm / 25.4 is 46.5315 inches, and 0.5315 is 17/32 to the nearest 32nd.
        EXPECT_EQ(Example(dialog, "Length"), "46 17/32\"");
        EXPECT_EQ(Example(dialog, "Area"), "493.551");

        // The job grid now shows the disc in inches; the custom choice starts
        // from the imperial settings.
        PaintJobWindow();
        // 40 mm is 1.5748 inches; the nearest 32nd is 50/32, shown as 1 9/16.
        EXPECT_EQ(m_view->GetSheet().DiscPage().Grid()->GetControlText(1, 2), "1 9/16\"");
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
        EXPECT_EQ(Example(dialog, "Length"), "46 17/32\"");
        EXPECT_EQ(Example(dialog, "Area"), "493.551");
        CSGridWnd& grid = *dialog.Grid();
        ASSERT_TRUE(grid.SetCurrentCell(1, CSetMeasureUnitsDlg::kColUnit));
        grid.SetValueRange(CGridRange::Cell(1, CSetMeasureUnitsDlg::kColUnit), "ft");
        // The example is read once the current cell has moved off the edited one. With feet
        // chosen, 46 17/32 inches becomes 3 feet (36 inches) and 10 17/32.
        ASSERT_TRUE(grid.SetCurrentCell(2, CSetMeasureUnitsDlg::kColUnit));
        EXPECT_EQ(Example(dialog, "Length"), "3' 10 17/32\"");
        PaintJobWindow();
        // Choosing the custom system again must keep the feet picked before, not start over from
        // the imperial settings.
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
        EXPECT_EQ(Example(dialog, "Length"), "3' 10 17/32\"");
        EXPECT_EQ(Example(dialog, "Area"), "493.551");

        PaintJobWindow();
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kMks);
        EXPECT_EQ(Example(dialog, "Length"), "1181.9");
        EXPECT_EQ(Example(dialog, "Area"), "45.852");
        dialog.reject();
    });
    EXPECT_EQ(m_settings.units.GetUnitSystemMode(), EUnitSystem::Metric);
}

TEST_F(UnitCaptionsTest, CaptionsOfEveryPageFollowEachSwitch) {
    // The plate gives the totals: 1000 x 1000 mm is 1 sqm, or 10.764 sqft, or 10000 sqcm; its 78
    // kg are 171.96 lbs or 78000 g. The order of the steps matters: the custom step starts from
    // FPS and changes only area and weight, so thickness and disc size stay in inches. 10 mm is
    // 0.3937 inches, which rounds to 13/32.
    const struct {
        const char* name;
        std::function<void(CSetMeasureUnitsDlg&)> choose;
        const char* area;
        const char* weight;
        const char* stockArea;
        const char* stockWeight;
        const char* thickness;
        const char* discOd;
    } steps[] = {
        {"FPS", [](CSetMeasureUnitsDlg& d) { d.ChooseSystem(CSetMeasureUnitsDlg::kFps); }, "Sqft",
         "Weight (lbs)", "10.764", "171.96", "13/32\"", "1 9/16\""},
        {"custom",
         [](CSetMeasureUnitsDlg& d) {
             d.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
             d.Grid()->SetValueRange(CGridRange::Cell(RowOf(d, "Area"), CSetMeasureUnitsDlg::kColUnit),
                                     "Sqcm");
             d.Grid()->SetValueRange(CGridRange::Cell(RowOf(d, "Weight"), CSetMeasureUnitsDlg::kColUnit),
                                     "g");
             // Both units were written by code, so the grid is marked as changed before the dialog
             // is accepted.
             d.Grid()->SetModifiedFlag(true);
         },
         "Sqcm", "Weight (g)", "10000", "78000", "13/32\"", "1 9/16\""},
        {"MKS", [](CSetMeasureUnitsDlg& d) { d.ChooseSystem(CSetMeasureUnitsDlg::kMks); }, "Sqm",
         "Weight (Kg)", "1", "78", "10", "40"},
    };
    // Every kind is listed, so that the custom step reaches the weight.
    m_ui->controlKeyHeld = true;
    // This reference is used throughout the loop, which relies on the page object surviving each
    // switch to another page.
    CSummaryPage& summary = Show<CSummaryPage>(CSSheet::kSummary);
    EXPECT_EQ(summary.AreaCaption()->text(), "Area [Sqm]");
    EXPECT_EQ(summary.WeightCaption()->text(), "Weight (Kg)");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The pass before this one ended on the disc page. The summary has to be showing when the
        // dialog closes, because the first checks are about the visible page.
        Show<CSPage>(CSSheet::kSummary);
        RunUnitSettings([&](CSetMeasureUnitsDlg& dialog) {
            step.choose(dialog);
            dialog.accept();
        });
        // At once on the page that was showing ...
        const QString area = QString::fromLatin1(step.area);
        EXPECT_EQ(summary.AreaCaption()->text(), "Area [" + area + "]");
        EXPECT_EQ(summary.WeightCaption()->text(), step.weight);
        EXPECT_EQ(summary.TotalField(CSummaryPage::kStockArea)->text(), step.stockArea);
        EXPECT_EQ(summary.TotalField(CSummaryPage::kStockWeight)->text(), step.stockWeight);
        // ... and on each page when it is shown.
        CDetailsPage& details = Show<CDetailsPage>(CSSheet::kDetails);
        const QStringList captions = {details.FieldCaption(0)->text(), details.FieldCaption(1)->text(),
                                      details.FieldCaption(2)->text(), details.FieldCaption(3)->text()};
        EXPECT_EQ(captions, (QStringList{"Nett Stock area [" + area + "]", "Total Waste area [" + area + "]",
                                         "Utilization % ", "Pattern area [" + area + "]"}));
        CStockPage& stock = Show<CStockPage>(CSSheet::kStocks);
        EXPECT_EQ(stock.DefaultThicknessField()->text(), step.thickness);
        CDiscPage& disc = Show<CDiscPage>(CSSheet::kDisc);
        EXPECT_EQ(disc.Grid()->GetControlText(1, 2), step.discOd);
    }
    // A change of units alters only how values are shown, so the optimised result must still be
    // there.
    EXPECT_TRUE(m_doc.HasResults());
}

TEST_F(UnitCaptionsTest, EveryOpenJobWindowFollowsAtOnce) {
    QWidget frame;
    m_view->setParent(&frame);
    // The second view works on the same document and settings as the fixture's view. The dialog is
    // opened from the fixture's view, while the checks read this one.
    auto* other = new CJobView(m_doc, m_settings, &frame);
    other->OnInitialUpdate();
    frame.show();
    ASSERT_TRUE(other->GetSheet().SetActivePage(CSSheet::kSummary));
    auto& summary = static_cast<CSummaryPage&>(*other->GetSheet().GetPage(CSSheet::kSummary));
    // Reading the metric caption first proves that the later "Sqft" comes from the switch.
    EXPECT_EQ(summary.AreaCaption()->text(), "Area [Sqm]");
    RunUnitSettings([](CSetMeasureUnitsDlg& dialog) {
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kFps);
        dialog.accept();
    });
    EXPECT_EQ(summary.AreaCaption()->text(), "Area [Sqft]");
    EXPECT_EQ(summary.WeightCaption()->text(), "Weight (lbs)");
    EXPECT_EQ(summary.TotalField(CSummaryPage::kStockArea)->text(), "10.764");
    // The fixture owns its view; the frame deletes only the other one.
    m_view->setParent(nullptr);
}
