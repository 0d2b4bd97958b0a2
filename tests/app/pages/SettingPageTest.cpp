/*
 * Checks when values entered on the setting page reach the job's settings, and which of them cost
 * the job its result. Typed text is stored when the page is left through SetActivePage or when the
 * job is optimized, whereas a radio button acts on its click. A length that cannot be read stops
 * both and leaves page, settings and result as they were. Fields nobody touched must not be
 * written back, because the page may show them rounded. The tests therefore set values in the
 * document while another page is active, enter the page, type, leave, and read CSetting.
 */
#include "PagesTestApp.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/units/UnitSystem.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Starts with the setting page active on a job that already has a result, so each test can tell
// whether the result survives.
class SettingPageTest : public JobViewTest {
protected:
    void SetUp() override {
        AddPlate(QStringLiteral("P1"), 1000, 1000, 1);
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 100.0, 0.0, 2, m_doc.GetDefaultMaterial(),
                                              m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                              EPartKind::Disc, 0));
        // Kerf 2 and nesting mode 0 are fixed before optimizing, so the result belongs to them and
        // the tests know what counts as a change.
        m_doc.GetJob().GetSetting().SetKerf(2.0);
        m_doc.GetJob().GetSetting().SetNestingMode(0);
        ASSERT_GT(m_doc.Optimize(), 0);
        JobViewTest::SetUp();
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
    }
    CSettingPage& Page() { return m_view->GetSheet().SettingPage(); }
};
} // namespace

TEST_F(SettingPageTest, KerfWithinToleranceKeepsResult) {
    // Off by 0.000001, which counts as no change: the result stays and the stored kerf remains 2.0
    // instead of taking the typed digits.
    Page().KerfEdit()->setText(QStringLiteral("2.000001"));
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_TRUE(m_doc.HasResults());
    EXPECT_DOUBLE_EQ(m_doc.GetJob().GetSetting().GetKerf(), 2.0);
}

TEST_F(SettingPageTest, ChangedKerfDropsResult) {
    Page().KerfEdit()->setText(QStringLiteral("3"));
    // Leaving the page stores the 3, and a result nested with kerf 2 no longer fits. The summary
    // page then has nothing to show and becomes unavailable.
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_FALSE(m_doc.HasResults());
    EXPECT_DOUBLE_EQ(m_doc.GetJob().GetSetting().GetKerf(), 3.0);
    EXPECT_TRUE(m_view->GetSheet().IsPageUnavailable(CSSheet::kSummary));
}

TEST_F(SettingPageTest, SameRadioKeepsResultOtherRadioDropsIt) {
    // Mode 0 is the concentric one and is already set, so this click changes nothing.
    Page().ConcentricRadio()->click();
    EXPECT_TRUE(m_doc.HasResults());
    // Takes effect at once, with no change of page: the mode becomes 1 and the result is dropped.
    Page().NonConcentricRadio()->click();
    EXPECT_FALSE(m_doc.HasResults());
    EXPECT_EQ(m_doc.GetJob().GetSetting().GetNestingMode(), 1);
    EXPECT_FALSE(Page().ConcentricRadio()->isChecked());
    EXPECT_TRUE(m_view->GetSheet().IsPageUnavailable(CSSheet::kDetails));
}

TEST_F(SettingPageTest, TextsAreTrimmedAndDateStored) {
    Page().TextEdit(CSettingPage::kProject)->setText(QStringLiteral("  Tower  "));
    // A leap day, written as month/day/year in the date text.
    Page().DateEdit()->setDate(QDate(2024, 2, 29));
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_doc.GetJob().GetSetting().GetProject(), "Tower");
    EXPECT_EQ(m_doc.GetJob().GetSetting().GetDateText(), "02/29/2024");
    // Project and date have no bearing on the nesting, so changing them keeps the result.
    EXPECT_TRUE(m_doc.HasResults());
}

TEST_F(SettingPageTest, OptimizeButtonStoresOwnFieldsAndOptimizes) {
    Page().KerfEdit()->setText(QStringLiteral("1"));
    Page().OptimizeButton()->click();
    // Going from kerf 2 to 1 makes the old result obsolete; the one found here comes from
    // optimizing with the new value, after which the summary is shown.
    EXPECT_TRUE(m_doc.HasResults());
    EXPECT_DOUBLE_EQ(m_doc.GetJob().GetSetting().GetKerf(), 1.0);
    EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kSummary);
}

TEST_F(SettingPageTest, OptimizeJobFromSettingPageUsesTypedKerf) {
    Page().KerfEdit()->setText(QStringLiteral("4"));
    // Optimizing through the view, not the page's button, must also store the typed kerf first.
    m_view->OnOptimizeJob();
    EXPECT_DOUBLE_EQ(m_doc.GetJob().GetSetting().GetKerf(), 4.0);
    EXPECT_TRUE(m_doc.HasResults());
}

TEST_F(SettingPageTest, LeavingUntouchedFieldsKeepsValuesFinerThanShownAndTheCleanFlag) {
    // The page is left before the settings are changed behind it, so that entering it again loads
    // the new values.
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    CSetting& setting = m_doc.GetJob().GetSetting();
    setting.SetKerf(2.123456789);
    setting.SetProject(QStringLiteral(" padded "));
    // A time of day is added because the date box shows a date alone; writing its value back would
    // lose 13:45.
    const COleDate withTime = COleDate::FromParts(2024, 2, 29, 13, 45);
    setting.SetDate(withTime);
    m_doc.SetModifiedFlag(false);
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    // Compared exactly: a kerf read back from rounded text, a trimmed project or a date without
    // its time would show up here.
    EXPECT_EQ(setting.GetKerf(), 2.123456789);
    EXPECT_EQ(setting.GetProject(), " padded ");
    EXPECT_EQ(setting.GetDate(), withTime);
    EXPECT_TRUE(m_doc.HasResults());
    EXPECT_FALSE(m_doc.IsModified());
}

// Under FPS (fractional inches to 1/32") an allowance of 0.3 mm shows as 0":
// typing a kerf must not store that 0 as the allowance as well.
TEST_F(SettingPageTest, UnderInchesATypedKerfLeavesTheUntouchedAllowanceExact) {
    // Switches to inches for the length of the test. The destructor restores MKS even when an
    // ASSERT returns early, so later tests do not run in inches.
    struct Fps {
        Fps() { CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS")); }
        ~Fps() { CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS")); }
    } fps;
    CSetting& setting = m_doc.GetJob().GetSetting();
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    // 0.3 mm is about 0.0118", or 0.38 of 1/32", which rounds down to 0.
    setting.SetAllowance(0.3);
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
    EXPECT_EQ(Page().AllowanceEdit()->text(), QStringLiteral("0\""));
    Page().KerfEdit()->setText(QStringLiteral("1/8\""));
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    // An eighth of an inch is 25.4 / 8 = 3.175 mm. The settings stay in mm whatever unit is shown.
    EXPECT_DOUBLE_EQ(setting.GetKerf(), 3.175);
    EXPECT_EQ(setting.GetAllowance(), 0.3);
}

namespace {
// A kerf or allowance that is no length keeps the page and its text.
struct UnreadableLengthCase {
    // "Kerf" picks the kerf box and other text the allowance box. It also becomes part of the
    // test's name, so it has to be letters or digits.
    const char* field;
    const char* typed;
    const char* message;
};

class SettingPageUnreadableLengthTest : public SettingPageTest,
                                        public ::testing::WithParamInterface<UnreadableLengthCase> {
protected:
    // Looks the box up by the case's field name, so one test body serves both lengths.
    CMeasureEdit& Edit() {
        return QString::fromLatin1(GetParam().field) == QStringLiteral("Kerf") ? *Page().KerfEdit()
                                                                               : *Page().AllowanceEdit();
    }
};
} // namespace

TEST_P(SettingPageUnreadableLengthTest, IsReportedAndThePageStaysWithTheText) {
    const CSetting& setting = m_doc.GetJob().GetSetting();
    // Copied as numbers, since setting refers to the live object and would show any change made
    // below.
    const double kerf = setting.GetKerf(), allowance = setting.GetAllowance();
    m_doc.SetModifiedFlag(false);
    Edit().setText(QString::fromLatin1(GetParam().typed));
    // Leaving the box does not make the text a number.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&Edit(), &out);
    // The page refuses to be left: the switch returns false, one message appears, and the text
    // stays for the user to correct.
    EXPECT_FALSE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{QString::fromLatin1(GetParam().message)});
    EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kSetting);
    EXPECT_EQ(Edit().text(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(setting.GetKerf(), kerf);
    EXPECT_EQ(setting.GetAllowance(), allowance);
    EXPECT_TRUE(m_doc.HasResults());
    EXPECT_FALSE(m_doc.IsModified());

    // Neither optimising refuses less.
    Page().OptimizeButton()->click();
    m_view->OnOptimizeJob();
    // One message from the refused page change and one from each of the two attempts to optimize.
    EXPECT_EQ(m_ui->MessageTexts().size(), 3);
    EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kSetting);
    EXPECT_EQ(setting.GetKerf(), kerf);

    // Corrected, the page is left and the length stored.
    Edit().setText(QStringLiteral("1.5"));
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(Edit().text(), QStringLiteral("1.5"));
    // One side is a std::string, so the texts are compared and not their addresses.
    EXPECT_EQ(GetParam().field == std::string("Kerf") ? setting.GetKerf() : setting.GetAllowance(), 1.5);
}

// Covers plain letters, a decimal comma, an empty box, which is not taken as 0, and a number with
// its unit attached.
INSTANTIATE_TEST_SUITE_P(
    Fields, SettingPageUnreadableLengthTest,
    ::testing::Values(
        UnreadableLengthCase{"Kerf", "abc",
                             "Kerf \"abc\" is not a length in mm. Please enter a valid length."},
        UnreadableLengthCase{"Kerf", "1,5",
                             "Kerf \"1,5\" is not a length in mm. Please enter a valid length."},
        UnreadableLengthCase{"Kerf", "", "Kerf \"\" is not a length in mm. Please enter a valid length."},
        UnreadableLengthCase{
            "Allowance", "2mm",
            "Additional Allowance \"2mm\" is not a length in mm. Please enter a valid length."}),
    [](const ::testing::TestParamInfo<UnreadableLengthCase>& testCase) {
        // The index keeps the names unique, as the three kerf cases share a field: Kerf0, Kerf1,
        // Kerf2, then Allowance3.
        return std::string(testCase.param.field) + std::to_string(testCase.index);
    });

// Under FPS lengths show to 1/32"; a kerf or allowance typed finer is stored
// as typed, also where its rounded text is the one shown before.
TEST_F(SettingPageTest, UnderInchesATypedLengthIsStoredAsTypedNotAsShown) {
    struct Fps {
        Fps() { CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS")); }
        ~Fps() { CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS")); }
    } fps;
    // Lengths before and stored are in mm. 5/64" is 2.5/32", shown as 3/32" but stored as 25.4 * 5
    // / 64 = 1.984375. In the second row the old 2.38125 is 3/32" itself, so the shown text is the
    // same before and after although the value changed. The last row repeats this with a decimal:
    // 1.03 is 32.96/32", shown as 1 1/32" and stored as 26.162.
    const struct {
        const char* field;
        double before;
        const char* typed;
        const char* shown;
        double stored;
    } cases[] = {
        {"Kerf", 2.0, "5/64", "3/32\"", 1.984375},
        {"Kerf", 2.38125, "5/64\"", "3/32\"", 1.984375},
        {"Allowance", 0.0, "1 1/64", "1 1/32\"", 25.796875},
        {"Allowance", 25.796875, "1.03", "1 1/32\"", 26.162},
    };
    CSetting& setting = m_doc.GetJob().GetSetting();
    for (const auto& c : cases) {
        const bool kerf = std::string(c.field) == "Kerf";
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        // Set while the stocks page is active, so that entering the setting page loads it. Each
        // row sets its own starting value and does not depend on the row before.
        kerf ? setting.SetKerf(c.before) : setting.SetAllowance(c.before);
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
        CMeasureEdit& edit = kerf ? *Page().KerfEdit() : *Page().AllowanceEdit();
        edit.clear();
        edit.insert(QString::fromLatin1(c.typed));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // Losing the focus rewrites the text to the nearest 1/32"; the finer value typed has to
        // outlive that until the page is left.
        QCoreApplication::sendEvent(&edit, &out);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        // Reading the shown 3/32" back would give 2.38125 instead of 1.984375.
        EXPECT_DOUBLE_EQ(kerf ? setting.GetKerf() : setting.GetAllowance(), c.stored)
            << c.field << " " << c.typed;
        // Shown again and left untouched, the value stays as typed.
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        EXPECT_DOUBLE_EQ(kerf ? setting.GetKerf() : setting.GetAllowance(), c.stored)
            << c.field << " " << c.typed;
    }
    // Fractions, mixed numbers and decimals, with or without the inch mark, were all accepted
    // without a message.
    EXPECT_TRUE(m_ui->MessageTexts().isEmpty());
}
