// The numbers and rules the manual, the tutorial and the tips state, worked
// out by the program itself: each test computes a claim and checks that the
// help says exactly that.
#include "TutorPictures.h"
#include "app/pages/CAppSettings.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CGenNamesDlg.h"
#include "app/pages/CJobView.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CStockPage.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/controls/CEditValueDlg.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/GridEditKeys.h"
#include "foundation/grid/GridExpressions.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/units/UnitSystem.h"
#include "foundation/util/CCheckedFile.h"
#include "inventory/CsDefInventory.h"
#include "inventory/CsStockDb.h"
#include "inventory/CsvImportEngine.h"
#include "inventory/InventoryLock.h"
#include "inventory/JobInventory.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "model/CAnulexDoc.h"
#include "model/CLayout.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "model/JobFile.h"
#include "model/MaterialDensity.h"
#include "output/drawing/CDrawSettings.h"
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/dialogs/CDxfInfoDialog.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/LayoutPictures.h"
#include "output/report/OutputWriteFailure.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"
#include "support/gui/PopupMenuDriver.h"
#include "support/help/HelpFileText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kManual = QStringLiteral("Anulex.html");
const QString kTutorial = QStringLiteral("anulex_tutor.html");

// Searching the whole manual suits a check that something is absent. Tests that look for a claim
// can take one section instead, so that the same words elsewhere in the manual do not satisfy
// them.
QString Manual() {
    return HelpPlainText(ReadProgramFile(kManual));
}

QString Tutorial() {
    return HelpPlainText(ReadProgramFile(kTutorial));
}

// The plain text of the manual's section `id` (up to the next section of its level or above).
QString ManualSection(const QString& id) {
    return SectionPlainText(ReadProgramFile(kManual), id);
}

// Up to ten significant digits and no trailing zeros, which is how the help writes its figures:
// 62.5 gives "62.5", 5.0 gives "5" and 7800.0 gives "7800". Rounding at ten digits also hides the
// last-bit noise of a computed double.
QString Number(double x) {
    return QString::number(x, 'g', 10);
}

// Plates are named by their position, P1 for the first, and all four margins get the same value.
// The usable area is therefore smaller by twice the margin each way: 2000 x 1000 with a margin of
// 10 leaves 1980 x 980. Material and thickness come from the document's defaults at the time of
// the call.
void AddPlate(CAnulexDoc& doc, double length, double width, int quantity, double margin) {
    doc.AddStock(std::make_unique<CStock>(QStringLiteral("P%1").arg(doc.GetStockCount() + 1), length, width,
                                          quantity, QString(), QString(), doc.GetDefaultThickness(),
                                          doc.GetDefaultMaterial(), QStringList(), -1.0, margin, margin,
                                          margin, margin, 0));
}

// An inner diameter of 0 makes the part a disc, anything above it a ring. Since material and
// thickness are the document's defaults, as for AddPlate, parts and plates made by these helpers
// match each other unless a test changes the defaults in between.
void AddPart(CAnulexDoc& doc, const QString& name, double od, double id, int quantity) {
    doc.AddRing(std::make_unique<CRing>(name, od, id, quantity, doc.GetDefaultMaterial(),
                                        doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                        id > 0.0 ? EPartKind::Ring : EPartKind::Disc, 0));
}

void SetSpacing(CAnulexDoc& doc, double kerf, double allowance, int mode) {
    CSetting& setting = doc.GetJob().GetSetting();
    setting.SetKerf(kerf);
    setting.SetAllowance(allowance);
    setting.SetNestingMode(mode);
}

double Spacing(const CAnulexDoc& doc) {
    const CSetting& s = doc.GetJob().GetSetting();
    return s.GetAllowance() + 2.0 * s.GetKerf();
}

// The placed part carries the index of its part in the document, which supplies the name and the
// diameters. The reference points into the document, so it must not be kept beyond it.
const CRing& PartOf(const CAnulexDoc& doc, const CPatternRing& placed) {
    return *doc.GetRingAt(placed.GetPartIndex());
}

// Every placed part on the top level of every layout.
std::vector<const CPatternRing*> TopLevelParts(const CAnulexDoc& doc) {
    // The pointers are borrowed from the result the document owns, so they must not be used once
    // that result is replaced or the document is gone. Parts lying in the hole of another are not
    // listed; HoleContents reaches them through their ring.
    std::vector<const CPatternRing*> parts;
    for (const auto& layout : doc.GetJob().GetResult().GetLayouts())
        for (const auto& placed : layout->GetPlacedParts())
            parts.push_back(placed.get());
    return parts;
}

// Names of the parts in the hole of `ring`, in placing order, "+"-joined.
QString HoleContents(const CAnulexDoc& doc, const CPatternRing& ring) {
    // Goes one level deep: a part inside a nested part's own hole is not named. An empty hole
    // gives an empty string, and a hole with a disc D120 and two of D80 could read "D120+D80+D80".
    QStringList names;
    for (const auto& inner : ring.GetNested())
        names << PartOf(doc, *inner).GetName();
    return names.join(u'+');
}

// The help spells small numbers as words. From 0 to 8 the table is used, with "no" for 0; anything
// else, a negative number included, comes back in digits, so 9 gives "9".
QString CountWord(int n) {
    static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    return n >= 0 && n <= 8 ? QString::fromLatin1(words[n]) : QString::number(n);
}

} // namespace

// ---- nesting: spacing, exact fits, hole filling

// Kerf 1.5, allowance 2: 5 mm between parts, half of it to the edge.
TEST(HelpClaims, SpacingLeavesHalfOfItToTheEdgeOfTheUsableArea) {
    ScopedTestProfile profile;
    CAnulexDoc doc;
    SetSpacing(doc, 1.5, 2.0, CSetting::kConcentric);
    AddPlate(doc, 2000.0, 1000.0, 1, 10.0);
    AddPart(doc, QStringLiteral("D120"), 120.0, 0.0, 1);
    // Optimize returns 1 when it has produced a result; the tests rely on that value, and
    // AnExactFitIsNotPlaced on getting a different one when nothing could be placed.
    ASSERT_EQ(doc.Optimize(), 1);
    const auto parts = TopLevelParts(doc);
    ASSERT_EQ(parts.size(), 1u);
    const double x = parts[0]->GetX(), y = parts[0]->GetY();
    EXPECT_DOUBLE_EQ(x, y);
    // The coordinates are those of the centre, counted from the corner of the usable area, so the
    // 10 mm margin does not appear in them. Taking off the radius of 60 leaves the distance from
    // the cut to the edge: 62.5 - 60 = 2.5, half of the 5 mm spacing.
    const double gap = x - 60.0;
    EXPECT_DOUBLE_EQ(gap, Spacing(doc) / 2.0);
    // The sentence is put together from the computed figures, here 62.5 and 2.5. A change in the
    // nesting or in the wording therefore fails the test until the two agree again.
    EXPECT_TRUE(
        ManualSection(QStringLiteral("spacing"))
            .contains(QStringLiteral("A disc placed in the corner of the usable area has its centre %1 mm "
                                     "from both edges: its cut keeps %2 mm from them.")
                          .arg(Number(x), Number(gap))));
    EXPECT_TRUE(
        ManualSection(QStringLiteral("spacing"))
            .contains(QStringLiteral("between a part and the edge of the usable area there is half the "
                                     "spacing")));
    EXPECT_TRUE(Tutorial().contains(QStringLiteral("and %1 mm from the inner edge of the margin").arg(gap)));
    EXPECT_TRUE(
        ReadProgramFile(QStringLiteral("Tips.txt"))
            .contains(QStringLiteral("kerf 1.5 and allowance 2 leave %1 mm between cuts, and half of it, %2 "
                                     "mm, to the edge of the usable area")
                          .arg(Number(Spacing(doc)), Number(gap))));
}

// The tutorial's plate: no two parts closer than the spacing, and some exactly that close.
TEST(HelpClaims, NeighbouringPartsKeepTheFullSpacing) {
    ScopedTestProfile profile;
    CAnulexDoc doc;
    FillTutorJob(doc);
    const auto parts = TopLevelParts(doc);
    double closest = 1e9;
    // Each pair is looked at once. Coordinates are compared without regard to the layout they
    // belong to, so the loop is meant for a job that fills one plate.
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const double d =
                std::hypot(parts[i]->GetX() - parts[j]->GetX(), parts[i]->GetY() - parts[j]->GetY());
            closest = std::min(closest, d - PartOf(doc, *parts[i]).GetOuterDiameter() / 2.0 -
                                            PartOf(doc, *parts[j]).GetOuterDiameter() / 2.0);
        }
    // One comparison covers both halves of the claim: a smaller minimum would mean two parts too
    // close, and a larger one that no pair uses the spacing fully.
    EXPECT_NEAR(closest, Spacing(doc), 1e-6);
    EXPECT_TRUE(ManualSection(QStringLiteral("spacing"))
                    .contains(QStringLiteral("which leaves %1 mm of plate between the two cuts")
                                  .arg(Number(Spacing(doc)))));
}

// A part that would fill the usable width exactly is not placed, and the red
// mark of the part pages does not count the spacing.
TEST(HelpClaims, AnExactFitIsNotPlaced) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    struct Case {
        double od;
        bool placed;
        bool red;
    };
    // The usable width is 1000 - 2 x 10 = 980. A disc of 975 with its spacing of 5 needs exactly
    // 980 and is refused, 974.9 needs 979.9 and goes in. The red mark compares the bare diameter
    // with 980, so 975 stays unmarked and 1000 is red.
    const Case cases[] = {{975.0, false, false}, {974.9, true, false}, {1000.0, false, true}};
    for (const Case& c : cases) {
        CAnulexDoc doc;
        SetSpacing(doc, 1.5, 2.0, CSetting::kConcentric);
        AddPlate(doc, 2000.0, 1000.0, 1, 10.0);
        AddPart(doc, QStringLiteral("D"), c.od, 0.0, 1);
        EXPECT_EQ(doc.Optimize() == 1, c.placed) << c.od;
        CTutorWindowServices services;
        CAppSettings& settings = services.Settings();
        // The view is declared after the document and the services it refers to, and so is
        // destroyed before them. Keep this order when adding a test with a view.
        CJobView view(doc, settings);
        view.OnInitialUpdate();
        ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kDisc));
        // Row 1 is the first data row, as row 0 holds the headings. A cell without a colour of its
        // own counts as 0 here, which differs from red.
        const auto colour = view.GetSheet().DiscPage().Grid()->GetStyleRowCol(1, CPartPage::kOd).textColour;
        EXPECT_EQ(colour.value_or(0) == GridRgb(255, 0, 0), c.red) << c.od;
    }
    const QString margins = ManualSection(QStringLiteral("margins"));
    EXPECT_TRUE(
        margins.contains(QStringLiteral("With a spacing of 5 mm a disc of 975 mm is not placed either "
                                        "(975 + 5 = 980 fills the width exactly), although it is not "
                                        "shown in red")));
    EXPECT_TRUE(margins.contains(QStringLiteral("A disc of 974.9 mm is placed.")));
    EXPECT_TRUE(margins.contains(QStringLiteral("usable area of 1980 × 980 mm")));
}

// The same rule for holes: a part that would fill a hole exactly stays out of it.
TEST(HelpClaims, APartThatFillsAHoleExactlyStaysOutOfIt) {
    ScopedTestProfile profile;
    // The hole of 300 less the spacing of 5 is 295. The disc of 290 with its own spacing comes to
    // 295 as well and stays out, while 289.9 comes to 294.9 and is nested.
    for (const double od : {290.0, 289.9}) {
        CAnulexDoc doc;
        SetSpacing(doc, 1.5, 2.0, CSetting::kConcentric);
        AddPlate(doc, 2000.0, 1000.0, 1, 10.0);
        AddPart(doc, QStringLiteral("R500"), 500.0, 300.0, 1);
        AddPart(doc, QStringLiteral("D"), od, 0.0, 1);
        ASSERT_EQ(doc.Optimize(), 1);
        // A disc kept out of the hole may lie beside the ring on the top level, so the ring is
        // found by its name and not by its position.
        const CPatternRing* ring = nullptr;
        for (const CPatternRing* p : TopLevelParts(doc))
            if (PartOf(doc, *p).GetName() == QStringLiteral("R500"))
                ring = p;
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetNested().size(), od < 290.0 ? 1u : 0u) << od;
    }
    EXPECT_TRUE(
        ManualSection(QStringLiteral("holes"))
            .contains(QStringLiteral("is smaller than the reduced hole (inner diameter - spacing); a part "
                                     "that would fill the hole exactly is not put into it")));
}

// Concentric filling takes the last prepared part that fits, not the largest.
TEST(HelpClaims, ConcentricHolesTakeTheLastPreparedPartThatFits) {
    ScopedTestProfile profile;
    // Indexed by the nesting mode itself, which needs the two mode constants to be 0 and 1.
    QStringList contents[2];
    for (const int mode : {CSetting::kConcentric, CSetting::kNonConcentric}) {
        CAnulexDoc doc;
        SetSpacing(doc, 1.5, 2.0, mode);
        AddPlate(doc, 2000.0, 1000.0, 4, 10.0);
        // Both the washer and the 160 mm disc would fit the hole: 160 + 5 = 165 is below 220 - 5 =
        // 215. With more than one candidate, the choice the hole makes becomes visible.
        AddPart(doc, QStringLiteral("R340"), 340.0, 220.0, 2);
        AddPart(doc, QStringLiteral("W40"), 40.0, 21.0, 2);
        AddPart(doc, QStringLiteral("D160"), 160.0, 0.0, 2);
        ASSERT_EQ(doc.Optimize(), 1);
        for (const CPatternRing* p : TopLevelParts(doc))
            if (PartOf(doc, *p).GetName() == QStringLiteral("R340"))
                contents[mode] << HoleContents(doc, *p);
    }
    EXPECT_EQ(contents[CSetting::kConcentric], QStringList({"W40", "W40"}));
    // Non-concentric: the disc of 160 in every hole, washers beside it while they last.
    ASSERT_EQ(contents[CSetting::kNonConcentric].size(), 2);
    for (const QString& hole : contents[CSetting::kNonConcentric])
        EXPECT_EQ(hole.count(QStringLiteral("D160")), 1) << hole.toStdString();
    // The two washers are counted over both holes together, because the claim does not say how
    // they are shared out between them.
    EXPECT_EQ(contents[CSetting::kNonConcentric].join(u'+').count(QStringLiteral("W40")), 2);
    const QString holes = ManualSection(QStringLiteral("holes"));
    EXPECT_TRUE(
        holes.contains(QStringLiteral("Of the parts that fit and are still needed, the hole takes the one "
                                      "prepared last, which is not always the largest.")));
    EXPECT_TRUE(
        holes.contains(QStringLiteral("Concentric nesting centres a washer in each 220 mm hole, not a 160 "
                                      "mm disc")));
    EXPECT_TRUE(
        holes.contains(QStringLiteral("a 160 mm disc and, while washers are left, washers beside it")));
}

// One ring 500 / 300 and twenty discs of 80: one disc in the hole, or several.
TEST(HelpClaims, NonConcentricHolesTakeSeveralParts) {
    ScopedTestProfile profile;
    std::size_t inHole[2] = {0, 0};
    for (const int mode : {CSetting::kConcentric, CSetting::kNonConcentric}) {
        CAnulexDoc doc;
        SetSpacing(doc, 1.5, 2.0, mode);
        AddPlate(doc, 2000.0, 1000.0, 4, 10.0);
        AddPart(doc, QStringLiteral("R500"), 500.0, 300.0, 1);
        AddPart(doc, QStringLiteral("D80"), 80.0, 0.0, 20);
        ASSERT_EQ(doc.Optimize(), 1);
        for (const CPatternRing* p : TopLevelParts(doc))
            if (PartOf(doc, *p).GetName() == QStringLiteral("R500"))
                inHole[mode] = p->GetNested().size();
    }
    EXPECT_EQ(inHole[CSetting::kConcentric], 1u);
    EXPECT_GT(inHole[CSetting::kNonConcentric], 1u);
    // The number of discs is taken from the nesting and put into the sentence. What is fixed here
    // is just that it is above one.
    EXPECT_TRUE(
        ManualSection(QStringLiteral("holes"))
            .contains(QStringLiteral("concentric nesting centres one disc in the hole; non-concentric "
                                     "nesting places %1 discs in it")
                          .arg(inHole[CSetting::kNonConcentric])));
}

// ---- the tutorial's job

// Step 6 gives the utilisation, step 11 what non-concentric nesting changes.
TEST(TutorJob, NonConcentricNestingChangesTheTutorialJobOnlyWithoutR250) {
    ScopedTestProfile profile;
    // Nests the tutorial's job in the given mode, appends the contents of each R500 hole to holes
    // and returns the utilisation as text with two decimals, the form in which the tutorial prints
    // it. Each call builds a new document, so one run does not affect the next.
    const auto utilisation = [](int mode, bool withR250, QStringList* holes) {
        CAnulexDoc doc;
        FillTutorJob(doc);
        doc.GetJob().GetSetting().SetNestingMode(mode);
        // Asking for none of R250 takes it out of the nesting and leaves the part in the list, so
        // the loop's indexes stay good.
        for (int i = 0; i < doc.GetRingCount(); ++i)
            if (!withR250 && doc.GetRingAt(i)->GetName() == QStringLiteral("R250"))
                doc.GetRingAt(i)->SetQuantity(0);
        EXPECT_EQ(doc.Optimize(), 1);
        for (const CPatternRing* p : TopLevelParts(doc))
            if (PartOf(doc, *p).GetName() == QStringLiteral("R500"))
                *holes << HoleContents(doc, *p);
        return QString::number(doc.GetJob().GetResult().GetUtilization(), 'f', 2);
    };
    QStringList concentric, nonConcentric, alone[2];
    const QString u = utilisation(CSetting::kConcentric, true, &concentric);
    // Equal utilisation alone could hide a different arrangement, so the hole contents are
    // compared too.
    EXPECT_EQ(utilisation(CSetting::kNonConcentric, true, &nonConcentric), u);
    EXPECT_EQ(concentric, nonConcentric);
    const QString tutorial = Tutorial();
    EXPECT_TRUE(tutorial.contains(QStringLiteral("Overall Utilization % %1)").arg(u)));
    EXPECT_TRUE(tutorial.contains(QStringLiteral("With this job the result stays the same (%1 %)").arg(u)));

    utilisation(CSetting::kConcentric, false, &alone[0]);
    utilisation(CSetting::kNonConcentric, false, &alone[1]);
    ASSERT_FALSE(alone[0].isEmpty());
    for (const QString& hole : alone[0])
        EXPECT_EQ(hole, QStringLiteral("D120"));
    // Each hole has to match the one sentence of the tutorial, so the holes must agree in their
    // counts. A hole reading "D120+D80+D80" would look for "one D120 and two D80".
    for (const QString& hole : alone[1]) {
        const int d120 = static_cast<int>(hole.count(QStringLiteral("D120")));
        const int d80 = static_cast<int>(hole.count(QStringLiteral("D80")));
        EXPECT_TRUE(tutorial.contains(QStringLiteral("with \"Non Concentric Nesting\" %1 D120 and %2 D80")
                                          .arg(CountWord(d120), CountWord(d80))))
            << hole.toStdString();
    }
    EXPECT_TRUE(tutorial.contains(QStringLiteral("with \"Concentric Nesting\" each R500 holds one D120")));
}

// Step 3: the Area column is empty while the discs are typed, and shows once
// the page has been stored and is shown again.
TEST(TutorJob, TheDiscAreasShowWhenThePageIsShownAgain) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CAnulexDoc doc;
    CTutorWindowServices services;
    CAppSettings& settings = services.Settings();
    CJobView view(doc, settings);
    view.OnInitialUpdate();
    CSSheet& sheet = view.GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
    CSGridWnd& grid = *sheet.DiscPage().Grid();
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kName), QStringLiteral("D120"));
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kOd), QStringLiteral("120"));
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kQty), QStringLiteral("12"));
    // The cells were filled from code; the flag marks the table as edited, so that leaving the
    // page stores it.
    grid.SetModifiedFlag(true);
    EXPECT_TRUE(grid.GetValueRowCol(1, CPartPage::kArea).isEmpty());
    // Going to another page stores the table, and coming back shows it with the areas worked out.
    // The grid reference stays in use across the switch, since the page keeps its grid.
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kRings));
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
    EXPECT_FALSE(grid.GetValueRowCol(1, CPartPage::kArea).isEmpty());
    EXPECT_TRUE(Tutorial().contains(QStringLiteral(
        "The Area column stays empty while you type: the page works the areas out when it stores "
        "the table, and you see them when you come back to this page later.")));
}

// ---- a new job, materials and units

TEST(HelpClaims, TheShippedDefaultsJobIsWhatTheHelpSaysANewJobHas) {
    ScopedTestProfile profile;
    CJobData job;
    const CJobFileResult read =
        LoadJobFile(ProgramFilesFolder() + QStringLiteral("/../data/anulexdefs.anj"), job);
    ASSERT_EQ(read.status, EJobFileStatus::Ok) << read.message.toStdString();
    const CSetting& setting = job.GetSetting();
    EXPECT_EQ(setting.GetNestingMode(), CSetting::kNonConcentric);
    EXPECT_EQ(setting.GetKerf(), 0.0);
    EXPECT_EQ(setting.GetAllowance(), 0.0);
    EXPECT_EQ(job.GetDefaults().GetMaterial(), QStringLiteral("steel"));
    EXPECT_EQ(job.GetDefaults().GetThickness(), 10.0);
    const QString manual = ManualSection(QStringLiteral("first-job"));
    EXPECT_TRUE(
        manual.contains(QStringLiteral("that job has the material \"steel\", the thickness 10 mm, no kerf, "
                                       "no allowance and \"Non Concentric Nesting\"")));
    EXPECT_TRUE(ManualSection(QStringLiteral("context-4"))
                    .contains(QStringLiteral("A new job has Non Concentric "
                                             "Nesting")));
    EXPECT_TRUE(Tutorial().contains(
        QStringLiteral("A new job has no allowance, no kerf and \"Non Concentric Nesting\".")));
    EXPECT_TRUE(Tutorial().contains(QStringLiteral("Choose \"Concentric Nesting\"")));
}

// A code the library lacks, as every code of a new (empty) library, weighs as
// steel; a new material record starts with the same density.
TEST(HelpClaims, AMaterialTheLibraryLacksWeighsAsSteel) {
    ScopedTestProfile profile;
    QTemporaryDir dir;
    // The temporary folder holds no inventory files, so the library has no records and even
    // "steel" is looked up in vain. The density comes from the fallback.
    CsDefInventory inventory(dir.path());
    EXPECT_EQ(inventory.GetDensity(QStringLiteral("steel")), 7800.0);
    EXPECT_EQ(kFallbackDensity, 7800.0);
    EXPECT_EQ(CsMaterialRec().density, 7800.0f);
    const QString materials = ManualSection(QStringLiteral("materials"));
    EXPECT_TRUE(
        materials.contains(QStringLiteral("a code that is not in the library counts as %1 kg/m³, steel")
                               .arg(Number(kFallbackDensity))));
    EXPECT_TRUE(materials.contains(QStringLiteral("The library of a new installation is empty")));
    EXPECT_TRUE(ManualSection(QStringLiteral("context-16"))
                    .contains(QStringLiteral("for example steel %1").arg(Number(kFallbackDensity))));
    // This one searches the whole manual, so that no section gives steel this other figure.
    EXPECT_FALSE(Manual().contains(QStringLiteral("7850")));
}

// The ready-made unit systems, as the manual's table lists them.
TEST(HelpClaims, TheUnitSystemsAreAsTheTableSays) {
    ScopedTestProfile profile;
    const QString html = ReadProgramFile(kManual);
    for (const char* system : {"MKS", "FPS"}) {
        // The unit system applies to the whole process, so the test sets MKS again at its end;
        // tests that run later in the same process would otherwise read and print lengths in
        // inches.
        CUnitSettings().ApplyUnitSystem(QString::fromLatin1(system));
        const CMeasureBase& length = *FindMeasureKind(QStringLiteral("Length"));
        const CMeasureBase& area = *FindMeasureKind(QStringLiteral("Area"));
        const CMeasureBase& weight = *FindMeasureKind(QStringLiteral("Weight"));
        // For inches the precision is a power of two: 4 would stand for fractions down to 1/16.
        // For other units it is the number of decimals.
        const QString lengthText =
            length.GetCurrentUnit() == QStringLiteral("inch")
                ? QStringLiteral("inch with fractions down to 1/%1").arg(1 << length.GetPrecision())
                : QStringLiteral("%1, %2 decimal").arg(length.GetCurrentUnit()).arg(length.GetPrecision());
        // The table gives decimals for the area under MKS and just the unit's name under FPS.
        const QString areaText =
            QString::fromLatin1(system) == QStringLiteral("MKS")
                ? QStringLiteral("%1, %2 decimals").arg(area.GetCurrentUnit()).arg(area.GetPrecision())
                : area.GetCurrentUnit();
        const QString row = QStringLiteral("<td>%1</td><td>%2</td><td>%3</td></tr>")
                                .arg(lengthText, areaText, weight.GetCurrentUnit());
        EXPECT_TRUE(html.contains(row)) << system << ": " << row.toStdString();
    }
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
}

// Every row of the inch-forms table reads as the length it says.
TEST(HelpClaims, TheInchFormsReadAsTheTableSays) {
    ScopedTestProfile profile;
    const QString html = ReadProgramFile(kManual);
    // Captures what is typed, the unit it is typed under and the length in millimetres, which the
    // table gives after "= " or "also ". A row written in another form is skipped, which the count
    // after the loop catches.
    const QRegularExpression row(QStringLiteral(
        "<tr><td><code>([^<]*)</code></td><td>(inch|ft)</td><td>[^<]*?(?:= |also )([0-9.]+) mm"));
    CMeasureBase& length = *FindMeasureKind(QStringLiteral("Length"));
    int rows = 0;
    for (auto it = row.globalMatch(html); it.hasNext(); ++rows) {
        const auto m = it.next();
        const QString typed = HelpPlainText(m.captured(1));
        // The unit is set anew for each row, because the meaning of a bare number depends on it.
        length.SetUnitSettings(m.captured(2), 5, 1);
        // ParseLength gives millimetres whatever the unit in use. ReadsWhollyAsLength is asked as
        // well, since a value could come out right with part of the text left unread.
        EXPECT_NEAR(ParseLength(typed), m.captured(3).toDouble(), 1e-9)
            << typed.toStdString() << " in " << m.captured(2).toStdString();
        EXPECT_TRUE(ReadsWhollyAsLength(typed)) << typed.toStdString();
    }
    EXPECT_EQ(rows, 6);
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
}

// ---- the Summary page's figures

// Stock area inside the margins, parts area of every part required, weights
// of the whole plates and of the nested parts.
TEST(HelpClaims, TheSummaryFiguresAreWorkedOutAsTheManualSays) {
    ScopedTestProfile profile;
    CAnulexDoc doc;
    FillTutorJob(doc);
    // Without a part that stays out, the required and the nested area could be equal, and the
    // checks could not tell which of them a figure is made from.
    AddPart(doc, QStringLiteral("Big"), 990.0, 0.0, 1); // never placed
    ASSERT_EQ(doc.Optimize(), 1);
    const CResult& result = doc.GetJob().GetResult();
    const CStock& plate = *doc.GetStockAt(0);
    EXPECT_DOUBLE_EQ(result.GetStockArea(), plate.GetUsableLength() * plate.GetUsableWidth());
    double nested = 0.0, required = 0.0;
    for (int i = 0; i < doc.GetRingCount(); ++i) {
        nested += doc.GetRingAt(i)->GetArea() * doc.GetRingAt(i)->GetNestedQuantity();
        required += doc.GetRingAt(i)->GetArea() * doc.GetRingAt(i)->GetQuantity();
    }
    EXPECT_DOUBLE_EQ(doc.GetRequiredPartArea(), required);
    EXPECT_NEAR(result.GetWasteArea(), result.GetStockArea() - nested, 1e-6);
    EXPECT_NEAR(result.GetUtilization(), nested * 100.0 / result.GetStockArea(), 1e-9);
    const double density = doc.GetMaterialDensity(plate.GetMaterial());
    // Metres throughout: 2000 x 1000 mm is 2 m² and 10 mm is 0.01 m, so the plate has 0.02 m³ and
    // weighs 156 kg at 7800 kg/m³.
    EXPECT_NEAR(doc.GetUsedStockWeight(), density * 2.0 * 0.01, 1e-9); // 2000 x 1000 x 10 mm
    EXPECT_NEAR(doc.GetNestedPartWeight(), density * nested / 1e6 * 0.01, 1e-9);
    EXPECT_NEAR(doc.GetWasteWeight(), doc.GetUsedStockWeight() - doc.GetNestedPartWeight(), 1e-9);
    const QString summary = ManualSection(QStringLiteral("context-5"));
    EXPECT_TRUE(
        summary.contains(QStringLiteral("Stock: the usable area of the plates cut. Parts: the area of every "
                                        "part required, nested or not. Scrap: the stock area less the area "
                                        "of the nested parts")));
    EXPECT_TRUE(
        summary.contains(QStringLiteral("Stock: the whole plates cut (length × width, margins included) × "
                                        "thickness × the material's density. Parts: the nested parts. "
                                        "Scrap: the stock weight less the parts' weight.")));
}

// The Summary page's caption names the weight unit the manual quotes.
TEST(HelpClaims, TheSummaryWeightCaptionIsTheOneQuoted) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    // Set before the view is built, so that the caption is made with the unit the manual quotes.
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    CAnulexDoc doc;
    FillTutorJob(doc);
    CTutorWindowServices services;
    CAppSettings& settings = services.Settings();
    CJobView view(doc, settings);
    view.OnInitialUpdate();
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kSummary));
    auto& summary = static_cast<CSummaryPage&>(*view.GetSheet().GetPage(CSSheet::kSummary));
    const QString caption = summary.WeightCaption()->text();
    EXPECT_EQ(caption, QStringLiteral("Weight (Kg)"));
    EXPECT_TRUE(ManualSection(QStringLiteral("context-5"))
                    .contains(QStringLiteral("(\"%1\" with MKS)").arg(caption)));
}

// After an update the button is greyed; a second update of the same job is refused.
TEST(HelpClaims, UpdateInventoryIsGreyedOnceTheInventoryWasUpdated) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    CAnulexDoc doc;
    FillTutorJob(doc);
    CTutorWindowServices services;
    CAppSettings& settings = services.Settings();
    CJobView view(doc, settings);
    view.OnInitialUpdate();
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kSummary));
    auto& summary = static_cast<CSummaryPage&>(*view.GetSheet().GetPage(CSSheet::kSummary));
    EXPECT_TRUE(summary.UpdateInventoryButton()->isEnabled());

    // The tutorial's typed plate is in no inventory.
    CsDefInventory empty(dir.path());
    // The inventory has no record for the plate, so the update is refused with a message. That
    // text is what both the tutorial and the manual must quote.
    EXPECT_FALSE(RunInventoryUpdate(doc, empty));
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_TRUE(Tutorial().contains(QStringLiteral("\"%1\"").arg(ui->messages.back().text)));
    EXPECT_TRUE(ManualSection(QStringLiteral("context-5"))
                    .contains(QStringLiteral("\"%1\"").arg(ui->messages.back().text)));

    // Stands in for a successful update. The page brings its button up to date when it is shown,
    // which is why the test leaves it and returns.
    doc.SetInventoryUpdated(true);
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kDetails));
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kSummary));
    EXPECT_FALSE(summary.UpdateInventoryButton()->isEnabled());
    // The flag is enough to refuse: the reason given now is that the inventory was updated
    // already, not that the plate is missing from it.
    EXPECT_FALSE(RunInventoryUpdate(doc, empty));
    EXPECT_EQ(ui->messages.back().text, QString::fromLatin1(kInventoryAlreadyUpdated));
    const QString section = ManualSection(QStringLiteral("context-5"));
    EXPECT_TRUE(section.contains(QStringLiteral("after a successful update the button is greyed")));
    EXPECT_TRUE(
        section.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(kInventoryAlreadyUpdated))));
    EXPECT_TRUE(section.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(kInventoryUpdated))));
}

// ---- the tables

// Del clears every row to one empty row; the pop-up's Delete refuses with two messages.
TEST(HelpClaims, DeletingEveryRowOfATable) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CAnulexDoc doc;
    AddPart(doc, QStringLiteral("R500"), 500.0, 300.0, 4);
    AddPart(doc, QStringLiteral("R250"), 250.0, 140.0, 8);
    CTutorWindowServices services;
    CAppSettings& settings = services.Settings();
    CJobView view(doc, settings);
    // The pop-up is opened at a point in the viewport, so the window needs a size and has to be
    // shown for the cell to have a place.
    view.resize(1000, 660);
    view.OnInitialUpdate();
    view.show();
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kRings));
    CSGridWnd& grid = *view.GetSheet().RingsPage().Grid();
    ASSERT_EQ(grid.GetRowCount(), 2);

    grid.SelectRange(CGridRange::Rows(1, 2));
    // The model counts rows from 0 where the grid counts from 1, so model row 0 is the grid's row
    // 1, inside the selection.
    const QPoint cell = grid.visualRect(grid.model()->index(0, CPartPage::kName)).center();
    EXPECT_EQ(ChoosePopupItem(grid.viewport(), cell, QStringLiteral("Delete\t Del")), "Delete\t Del");
    const QStringList popup = ui->MessageTexts();
    EXPECT_EQ(popup, QStringList({"Cannot Delete Last Row",
                                  "To delete row, select it by clicking on the 1st column"}));
    EXPECT_EQ(grid.GetRowCount(), 2);

    grid.setFocus();
    grid.SelectRange(CGridRange::Rows(1, 2));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&grid, &del);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_TRUE(grid.GetValueRowCol(1, CPartPage::kName).isEmpty());
    // Still the two messages of the pop-up: the Del key cleared the table without a word.
    EXPECT_EQ(ui->messages.size(), 2u);

    const QString tables = ManualSection(QStringLiteral("tables"));
    EXPECT_TRUE(tables.contains(QStringLiteral("Deleting every row with Del leaves one empty row")));
    // value() gives an empty string when a message is missing, so a failure above does not lead to
    // a read past the end of the list.
    EXPECT_TRUE(tables.contains(
        QStringLiteral("it says \"%1\" and then \"%2\"").arg(popup.value(0), popup.value(1))));
}

// "Insert Row" is greyed and "Append Row" gives an empty table its first row.
TEST(HelpClaims, AppendRowGivesAnEmptyTableItsFirstRow) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CSGridWnd grid(nullptr, 1);
    grid.Initialize(QStringLiteral("IDR_DB_MATE_OGL"));
    grid.resize(600, 300);
    grid.show();
    grid.SetRowCount(0);
    QString insertState;
    // An open menu runs its own event loop, so its state has to be read from a timer that fires
    // meanwhile. The timer is set before ChoosePopupItem opens the menu. If no menu is up,
    // insertState stays empty and the check for "greyed" fails.
    QTimer::singleShot(0, [&insertState] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("Insert Row"))
                    insertState = a->isEnabled() ? "enabled" : "greyed";
        }
    });
    EXPECT_EQ(ChoosePopupItem(grid.viewport(), QPoint(200, 100), QStringLiteral("Append Row")), "Append Row");
    EXPECT_EQ(insertState, "greyed");
    EXPECT_EQ(grid.GetRowCount(), 1);
    const QString tables = ManualSection(QStringLiteral("tables"));
    EXPECT_TRUE(tables.contains(QStringLiteral("\"Insert Row\" is greyed")));
    EXPECT_TRUE(
        tables.contains(QStringLiteral("it is how an empty table, such as the material library or the "
                                       "inventory of a new installation, gets its first row")));
}

// Each pair of keys the tables section names does what it says in a grid,
// and the first of a pair is the one the grid's pop-up menu shows.
TEST(HelpClaims, TheTableKeysAreTheOnesTheSectionNames) {
    const QString tables = ManualSection(QStringLiteral("tables"));
    const struct {
        const char* verb;
        EGridEditCommand command;
    } cases[] = {{"copies", EGridEditCommand::Copy},
                 {"cuts", EGridEditCommand::Cut},
                 {"pastes", EGridEditCommand::Paste},
                 {"undoes", EGridEditCommand::Undo}};
    // Turns a key name such as "Ctrl+C" into the key press a grid would get and asks which command
    // it stands for. Just the first combination of the sequence is used.
    const auto commandOf = [](const QString& keys) {
        const QKeyCombination combination = QKeySequence::fromString(keys, QKeySequence::PortableText)[0];
        const QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        return GridEditCommandFor(press);
    };
    for (const auto& c : cases) {
        // Finds a phrase of the form "KEYS or KEYS copies", with the verb as the anchor. The word
        // boundary keeps the verb from matching the start of a longer word.
        const QRegularExpression named(
            QStringLiteral("([A-Za-z+]+) or ([A-Za-z+]+) %1\\b").arg(QString::fromLatin1(c.verb)));
        const QRegularExpressionMatch m = named.match(tables);
        ASSERT_TRUE(m.hasMatch()) << c.verb;
        EXPECT_EQ(commandOf(m.captured(1)), c.command) << m.captured(1).toStdString();
        EXPECT_EQ(commandOf(m.captured(2)), c.command) << m.captured(2).toStdString();
        // The menu writes its shortcuts with a hyphen and the manual with a plus sign, so the
        // hyphen is replaced before comparing.
        EXPECT_EQ(GridEditKeyText(c.command).replace(u'-', u'+'), m.captured(1)) << c.verb;
    }
    EXPECT_TRUE(tables.contains(QStringLiteral("Ctrl+Y redoes")));
    EXPECT_EQ(commandOf(QStringLiteral("Ctrl+Y")), EGridEditCommand::Redo);
}

// The length bound of a job, as the tables section gives it in millimetres
// and as a message shows it with the imperial units.
TEST(HelpClaims, TheLengthBoundIsTheOneTheTablesSectionStates) {
    ScopedTestProfile profile;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    // LimitText writes the bound in the unit in use at the time of the call, so the system is
    // switched between the two calls and set back to MKS afterwards.
    const QString mm = LimitText(kMaxJobLength, QStringLiteral("Length"));
    CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS"));
    const QString inch = LimitText(kMaxJobLength, QStringLiteral("Length"));
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    EXPECT_TRUE(
        ManualSection(QStringLiteral("tables"))
            .contains(QStringLiteral("no length of a job lies beyond %1 either way (%2)").arg(mm, inch)))
        << mm.toStdString() << " / " << inch.toStdString();
}

// ---- CSV imports

TEST(HelpClaims, QuotesDoNotProtectACsvDelimiter) {
    // The comma inside the quotes splits like the others and the quote signs stay with their
    // halves, so four intended values become five parts.
    const QStringList parts = SplitCsvLine(QStringLiteral("\"F100,3\",500,300,4"), QStringLiteral(","));
    EXPECT_EQ(parts, QStringList({"\"F100", "3\"", "500", "300", "4"}));
    // A value that is quoted as a whole loses the outer quotes, and each doubled quote inside
    // becomes one: "6"" pipe" is read as 6" pipe.
    EXPECT_EQ(CleanCsvValue(QStringLiteral("\"6\"\" pipe\"")), QStringLiteral("6\" pipe"));
    const QString csv = ManualSection(QStringLiteral("csv-import"));
    EXPECT_TRUE(csv.contains(QStringLiteral("\"F100,3\",500,300,4 has %1 columns, \"F100 and 3\" among them")
                                 .arg(CountWord(static_cast<int>(parts.size())))));
    EXPECT_TRUE(
        csv.contains(QStringLiteral("quotes around the whole of it are dropped and \"\" inside it becomes "
                                    "\".")));
    // A general promise that quoted values lose their quotes would be wrong, as the split halves
    // show, so the manual must not make it.
    EXPECT_FALSE(csv.contains(QStringLiteral("Values in double quotes lose them")));
}

// How the preview cuts a long value.
TEST(HelpClaims, ThePreviewCutsALongValueAsTheSectionSays) {
    const QString value(kCsvShownChars + 44, u'x');
    const QString shown = CsvShownText(value);
    ASSERT_TRUE(shown.endsWith(QStringLiteral("...")));
    // The three dots come off to find how many characters are kept. That number goes into the
    // manual's sentence, so the test does not presume how the limit and the dots are set off
    // against each other.
    const qsizetype kept = shown.size() - 3;
    EXPECT_EQ(shown.left(kept), value.left(kept));
    // A value of just that length comes back whole and without dots.
    EXPECT_EQ(CsvShownText(value.left(kept)), value.left(kept));
    EXPECT_TRUE(
        ManualSection(QStringLiteral("csv-import"))
            .contains(QStringLiteral("of a very long value its first %1 characters and \"...\"").arg(kept)));
}

// The guess takes the first candidate on which neighbouring sample lines
// agree with at least three columns, and a comma when none does.
TEST(HelpClaims, TheDelimiterIsGuessedAsTheSectionSays) {
    // A delimiter is judged by the column counts it gives. In "a,b;c;d" the semicolon gives three
    // columns, "a,b", "c" and "d"; "a;b" gives two, which is below the minimum, so the answer
    // there is the comma although no line of that case contains one.
    const struct {
        QStringList lines;
        QChar decimal;
        const char* guessed;
    } cases[] = {
        {{"a;b;c", "a;b;c", "x"}, u'.', ";"},     // first and second agree
        {{"x", "a|b|c", "a|b|c"}, u'.', "|"},     // second and third
        {{"a;b;c", "x", "a;b;c"}, u'.', ","},     // first and third only: none
        {{"a:b:c", "a:b:c", "a:b:c"}, u'.', ":"}, // ":" is tried before "::"
        {{"a,b;c;d", "a,b;c;d", "x"}, u',', ";"}, // no comma where decimals take one
        {{"a;b", "a;b", "a;b"}, u'.', ","},       // two columns are too few
    };
    for (const auto& c : cases) {
        int expected = 0;
        EXPECT_EQ(DetectCsvDelimiter(c.lines, 3, c.decimal, expected), QString::fromLatin1(c.guessed))
            << c.lines.join(u' ').toStdString();
    }
    EXPECT_TRUE(
        ManualSection(QStringLiteral("csv-import"))
            .contains(QStringLiteral("takes the first that splits the first and second, or the second "
                                     "and third, of those lines into the same number of columns, at "
                                     "least three; when none does, a comma (a comma is not tried when "
                                     "your desktop's language writes decimals with a comma)")));
}

// ---- the naming dialog

TEST(HelpClaims, TheNamingDialogTakesTheKeywordsTheManualNames) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    CAnulexDoc doc;
    AddPart(doc, QStringLiteral("Flange"), 500.0, 300.0, 4);
    AddPart(doc, QStringLiteral("R250"), 250.0, 140.0, 8);
    CTutorWindowServices services;
    CAppSettings& settings = services.Settings();
    CJobView view(doc, settings);
    view.OnInitialUpdate();
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kRings));
    CRingsPage& rings = view.GetSheet().RingsPage();
    // Each call writes the names into the grid, so the calls build on one another. The pattern
    // with $N has to come first, while the first ring is still called "Flange"; the later ones do
    // not use the old name.
    const auto names = [&rings](const QString& pattern) {
        rings.ApplyNamePattern(pattern);
        return QStringList({rings.Grid()->GetValueRowCol(1, CPartPage::kName),
                            rings.Grid()->GetValueRowCol(2, CPartPage::kName)});
    };
    const QString dialog = ManualSection(QStringLiteral("context-9"));
    EXPECT_EQ(names(QStringLiteral("$N-$Q")).value(0), QStringLiteral("Flange-4"));
    EXPECT_TRUE(
        dialog.contains(QStringLiteral("The expression $N-$Q turns the name \"Flange\" with quantity 4 into "
                                       "\"Flange-4\".")));
    // The expected names are the ones the page produces, and they go into the sentences of both
    // the manual and the tips, which therefore have to agree with each other as well.
    const QStringList numbered = names(QStringLiteral("R$0-$OD"));
    EXPECT_TRUE(dialog.contains(QStringLiteral("are named \"%1\" and \"%2\"").arg(numbered[0], numbered[1])));
    EXPECT_TRUE(ReadProgramFile(QStringLiteral("Tips.txt"))
                    .contains(QStringLiteral("R$0-$OD names rings of 500 and 250 mm %1 and %2.")
                                  .arg(numbered[0], numbered[1])));
    EXPECT_TRUE(dialog.contains(QStringLiteral("S$0[$L] names the first ring \"%1\"")
                                    .arg(names(QStringLiteral("S$0[$L]")).value(0))));
    EXPECT_TRUE(dialog.contains(
        QStringLiteral("write S$0[$OD] for \"%1\"").arg(names(QStringLiteral("S$0[$OD]")).value(0))));
    EXPECT_EQ(names(QStringLiteral("$T|$M")).value(0), QStringLiteral("10|steel"));

    // What the dialog's own text lists, as the manual says it.
    CGenNamesDlg ringDialog(EPartKind::Ring, QStringLiteral("Rings"));
    const QString listed = ringDialog.GetDescription();
    // The space after a keyword keeps a longer one from matching in its place; $L is looked for
    // with the bracket that closes its example.
    for (const char* keyword : {"$0 ", "$OD ", "$ID ", "$Q ", "$M ", "$L]"})
        EXPECT_TRUE(listed.contains(QString::fromLatin1(keyword))) << keyword;
    for (const char* keyword : {"$N", "$T"})
        EXPECT_FALSE(listed.contains(QString::fromLatin1(keyword))) << keyword;
    EXPECT_TRUE(CGenNamesDlg(EPartKind::Disc, QStringLiteral("Disc")).GetDescription().contains("$DIA"));
    EXPECT_TRUE(
        dialog.contains(QStringLiteral("The dialog's own list names $0, $OD, $ID, $Q and $M but not $N and "
                                       "$T")));
}

// ---- DXF layers

TEST(HelpClaims, TheDxfLayersAreAsTheTableSays) {
    ScopedTestProfile profile;
    const QString dxf = SectionHtml(ReadProgramFile(kManual), QStringLiteral("dxf"));
    const std::vector<CLayer> layers = BuildDxfLayers();
    // Stops the test before the list is indexed if its length has changed.
    ASSERT_EQ(layers.size(), 6u);
    for (std::size_t i = 1; i < layers.size(); ++i) {
        // The name stands in two cells: arg() replaces both places of %1 at once. The row is left
        // open after the colour number, so the help may add words to it there.
        const QString row =
            QStringLiteral("<tr><td>%1</td><td>%1</td><td>%2").arg(layers[i].name).arg(layers[i].colour);
        EXPECT_TRUE(dxf.contains(row)) << row.toStdString();
    }
    // The plate's outlines go on the default layer.
    EXPECT_TRUE(dxf.contains(
        QStringLiteral("<tr><td>Stock</td><td>layer \"0\"</td><td>%1</td>").arg(layers[0].colour)));
    CDxfSettings settings;
    EXPECT_EQ(settings.GetItemOutput(QStringLiteral("PartTable")), 0);
    EXPECT_TRUE(dxf.contains(QStringLiteral("off unless ticked")));
}

// ---- the report's sections

// The report section's table names the sections the Report Settings dialog
// lists, in their order.
TEST(HelpClaims, TheReportSectionsAreListedInTheirOrder) {
    CRingsOutputItems items;
    items.AddItems();
    QStringList captions;
    for (const CItem& item : items.GetItems())
        captions << item.caption;
    const QString report = SectionHtml(ReadProgramFile(kManual), QStringLiteral("report"));
    QStringList listed;
    const QRegularExpression firstCell(QStringLiteral("<tr><td>([^<]*)</td>"));
    // The loop head has no step, as next() moves the iterator on. One table row may name several
    // sections, separated by commas, so each first cell is split before it joins the list.
    for (auto it = firstCell.globalMatch(report); it.hasNext();)
        listed << it.next().captured(1).split(QStringLiteral(", "));
    // Comparing the lists as a whole catches a missing section, an extra one and a wrong order.
    EXPECT_EQ(listed, captions);
}

// ---- the Dxf Settings dialog

// The text height takes 1 to 200, both ends included; outside them the
// dialog stays open with the message its section quotes.
TEST(HelpClaims, TheDxfTextHeightTakesTheRangeItsSectionGives) {
    const QString section = ManualSection(QStringLiteral("context-18"));
    // Both ends of the range, a value just outside each of them, and a text that is no number.
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"1", true}, {"200", true}, {"0.99", false}, {"200.01", false}, {"abc", false}};
    for (const auto& c : cases) {
        // A fresh profile for each value, so that a height taken in one round cannot reach the
        // next.
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        CDxfSettings settings;
        CDxfInfoDialog dialog(settings);
        dialog.EnsureInitialized();
        dialog.TextHeightEdit()->setText(QString::fromLatin1(c.typed));
        // Called directly in place of a click on a button. When the value is refused the dialog
        // does not end, so its result does not become Accepted.
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.taken) << c.typed;
        if (!c.taken) {
            ASSERT_EQ(ui->messages.size(), 1u) << c.typed;
            EXPECT_TRUE(section.contains(u'"' + ui->messages.front().text + u'"')) << c.typed;
        }
    }
    EXPECT_TRUE(SectionHtml(ReadProgramFile(kManual), QStringLiteral("context-18"))
                    .contains(QStringLiteral(
                        "<td>Dxf Text height (1 for automatic)</td><td>1 to 200 drawing units")));
}

// ---- messages the pages show, quoted in their sections

namespace {

// One way to make a page speak up: the section that has to quote the message, and the steps that
// bring it about. The steps get an empty document and a view that has already been initialised,
// and fill both as they need.
struct MessageCase {
    const char* section;
    std::function<void(CAnulexDoc&, CJobView&)> act;
};

// Adds rows up to the given one and leaves a longer table as it is. Values go in as text without
// passing through a cell editor, and the flag makes the page treat the table as edited. The page
// then judges the row when it is left.
void TypeRow(CSGridWnd& grid, int row, std::initializer_list<std::pair<int, const char*>> cells) {
    if (grid.GetRowCount() < row)
        grid.SetRowCount(row);
    for (const auto& [col, text] : cells)
        grid.SetValueRange(CGridRange::Cell(row, col), QString::fromLatin1(text));
    grid.SetModifiedFlag(true);
}

} // namespace

TEST(HelpClaims, TheMessagesThePagesShowAreQuotedInTheirSections) {
    // The typical case fills a table or a field and then tries to leave the page, since that is
    // when the input is stored and judged. The first message counts, so a case must not set off
    // another one before it.
    const MessageCase cases[] = {
        {"context-1",
         [](CAnulexDoc&, CJobView& view) {
             CSGridWnd& g = *view.GetSheet().StockPage().Grid();
             // Rows 1 and 3 share the name P1 with a different one between them, so the clash is
             // not between neighbours.
             for (int r = 1; r <= 3; ++r)
                 TypeRow(g, r,
                         {{CStockPage::kName, r == 2 ? "P2" : "P1"},
                          {CStockPage::kLength, "1000"},
                          {CStockPage::kWidth, "500"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-1",
         [](CAnulexDoc&, CJobView& view) {
             CSGridWnd& g = *view.GetSheet().StockPage().Grid();
             TypeRow(g, 1,
                     {{CStockPage::kName, "P1"}, {CStockPage::kLength, "1000"}, {CStockPage::kWidth, "500"}});
             // The second row has a length but neither name nor width, so it is begun and not
             // finished.
             TypeRow(g, 2, {{CStockPage::kLength, "1000"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-2",
         [](CAnulexDoc&, CJobView& view) {
             view.GetSheet().SetActivePage(CSSheet::kDisc);
             CSGridWnd& g = *view.GetSheet().DiscPage().Grid();
             TypeRow(g, 1, {{CPartPage::kName, "D1"}, {CPartPage::kOd, "100"}});
             // The names differ only in case, and the page has to object all the same.
             TypeRow(g, 2, {{CPartPage::kName, "d1"}, {CPartPage::kOd, "80"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-2",
         [](CAnulexDoc& doc, CJobView& view) {
             // The name is taken by a ring in the document and not by another disc, so the check
             // has to look beyond the page's own table.
             AddPart(doc, QStringLiteral("D1"), 300.0, 100.0, 1);
             view.GetSheet().SetActivePage(CSSheet::kDisc);
             CSGridWnd& g = *view.GetSheet().DiscPage().Grid();
             TypeRow(g, 1, {{CPartPage::kName, "D1"}, {CPartPage::kOd, "100"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-2",
         [](CAnulexDoc& doc, CJobView& view) {
             AddPart(doc, QStringLiteral("A"), 100.0, 0.0, 1);
             AddPart(doc, QStringLiteral("B"), 100.0, 0.0, 1);
             view.GetSheet().SetActivePage(CSSheet::kDisc);
             view.GetSheet().DiscPage().OnCombine();
         }},
        {"context-3",
         [](CAnulexDoc&, CJobView& view) {
             view.GetSheet().SetActivePage(CSSheet::kRings);
             CSGridWnd& g = *view.GetSheet().RingsPage().Grid();
             TypeRow(g, 1, {{CPartPage::kName, "R1"}, {CPartPage::kOd, "500"}, {CPartPage::kId, "300"}});
             TypeRow(g, 2, {{CPartPage::kName, "R2"}, {CPartPage::kOd, "200"}, {CPartPage::kId, "300"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-3",
         [](CAnulexDoc& doc, CJobView& view) {
             // The reverse of the disc case above: here a disc in the document holds the name
             // typed for a ring.
             AddPart(doc, QStringLiteral("R1"), 100.0, 0.0, 1);
             view.GetSheet().SetActivePage(CSSheet::kRings);
             CSGridWnd& g = *view.GetSheet().RingsPage().Grid();
             TypeRow(g, 1, {{CPartPage::kName, "R1"}, {CPartPage::kOd, "500"}, {CPartPage::kId, "300"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-4",
         [](CAnulexDoc&, CJobView& view) {
             view.GetSheet().SetActivePage(CSSheet::kSetting);
             view.GetSheet().SettingPage().KerfEdit()->setText(QStringLiteral("1,5"));
             view.GetSheet().SetActivePage(CSSheet::kStocks);
         }},
        {"context-4",
         [](CAnulexDoc&, CJobView& view) {
             view.GetSheet().SetActivePage(CSSheet::kSetting);
             view.GetSheet().SettingPage().KerfEdit()->setText(QStringLiteral("1000000000"));
             view.GetSheet().SetActivePage(CSSheet::kStocks);
         }},
        // A quantity pasted into the table is judged when the page is left.
        {"context-1",
         [](CAnulexDoc&, CJobView& view) {
             CSGridWnd& g = *view.GetSheet().StockPage().Grid();
             TypeRow(g, 1,
                     {{CStockPage::kName, "P1"},
                      {CStockPage::kLength, "1000"},
                      {CStockPage::kWidth, "500"},
                      {CStockPage::kQty, "2.5"}});
             view.GetSheet().SetActivePage(CSSheet::kSetting);
         }},
        {"context-7",
         [](CAnulexDoc& doc, CJobView& view) {
             // The plate is too small for the disc, so nothing can be placed.
             AddPlate(doc, 100.0, 100.0, 1, 0.0);
             AddPart(doc, QStringLiteral("D"), 200.0, 0.0, 1);
             view.GetSheet().SetActivePage(CSSheet::kSetting);
             view.GetSheet().SettingPage().OnOptimize();
         }},
        // A click on the "Summary-x" tab.
        {"context-7",
         [](CAnulexDoc&, CJobView& view) { view.GetSheet().TabBar().setCurrentIndex(CSSheet::kSummary); }},
        {"context-7",
         [](CAnulexDoc& doc, CJobView& view) {
             FillTutorJob(doc);
             view.OnShowRtfOutput();
         }},
        {"context-6",
         [](CAnulexDoc& doc, CJobView& view) {
             FillTutorJob(doc);
             // The view was initialised while the document was still empty, so the result pages
             // have to be enabled before the Details page can be opened.
             view.GetSheet().EnableResultPages(true, false);
             view.GetSheet().SetActivePage(CSSheet::kDetails);
             auto& details = static_cast<CDetailsPage&>(*view.GetSheet().GetPage(CSSheet::kDetails));
             // The job is cut from one plate, so there is no seventh layout.
             details.NumberEdit()->setText(QStringLiteral("7"));
             details.OnLayoutNumber();
         }},
    };
    // The cases are lambdas without names, so the number tells a failure apart from the others of
    // its section.
    int i = 0;
    for (const MessageCase& c : cases) {
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        // A case may raise a question instead of a plain message; No is the answer kept ready for
        // it.
        ui->messageAnswers = {MsgAnswer::No};
        CAnulexDoc doc;
        CTutorWindowServices services;
        CAppSettings& settings = services.Settings();
        auto view = std::make_unique<CJobView>(doc, settings);
        view->OnInitialUpdate();
        c.act(doc, *view);
        ASSERT_FALSE(ui->messages.empty()) << "case " << i;
        // Line breaks and runs of spaces become single spaces, because the manual quotes a message
        // as running text.
        const QString shown = ui->messages.front().text.simplified();
        EXPECT_TRUE(ManualSection(QString::fromLatin1(c.section)).contains(u'"' + shown + u'"'))
            << "case " << i << ", " << c.section << ": " << shown.toStdString();
        ++i;
    }
}

// ---- what typed cells refuse

namespace {

// Types `text` into cell (row, col) through its editor and leaves the cell
// with Tab, as a user would; returns the messages shown.
QStringList TypeIntoCell(CSGridWnd& grid, int row, int col, const QString& text, CFakeUiServices& ui) {
    ui.messages.clear();
    EXPECT_TRUE(grid.SetCurrentCell(row, col));
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    // The empty list returned here would look like an accepted text to the caller, hence the
    // recorded failure.
    if (!editor) {
        ADD_FAILURE() << "no editor in column " << col;
        return {};
    }
    const QString before = grid.GetValueRowCol(row, col);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Tab);
    const QStringList shown = ui.MessageTexts();
    if (!shown.isEmpty()) {
        // Refused: the editor keeps the text until Esc brings the old value back.
        EXPECT_TRUE(grid.IsEditing());
        EXPECT_EQ(editor->text(), text);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(grid.GetValueRowCol(row, col), before);
    }
    return shown;
}

// The message is compared in full, and the section has to quote it. The page selects which grid is
// typed into, and materialPerStock is put on the document before the view is built; the thickness
// case is the one that sets it.
struct TypedCase {
    const char* section;
    int page;
    int col;
    const char* text;
    const char* message;
    bool materialPerStock;
};

} // namespace

// Each refusal a page's cell gives is the one its section quotes, and the
// cell keeps what was typed until Esc.
TEST(HelpClaims, WhatTypedCellsRefuseIsQuotedInTheirSections) {
    // "abc" is treated as too short a length rather than as a wrong number, so it gets the minimum
    // message. "2.5" fails as not whole, "-3" is whole but below zero and has a message of its
    // own, and "inf", which number parsers often accept, is refused as not a number. The large
    // values are ten times the bound.
    const TypedCase cases[] = {
        {"context-1", CSSheet::kStocks, CStockPage::kLength, "abc", "Length of Stock should be minimum 0.1",
         false},
        {"context-1", CSSheet::kStocks, CStockPage::kLength, "1000000000",
         "Length \"1000000000\" is more than 100000000 mm", false},
        {"context-1", CSSheet::kStocks, CStockPage::kQty, "2.5",
         "Qty \"2.5\" is not a whole number from 0 to 2147483647", false},
        {"context-2", CSSheet::kDisc, CPartPage::kOd, "abc", "Length of Part should be minimum 0.1", false},
        {"context-2", CSSheet::kDisc, CPartPage::kOd, "1000000000",
         "OD \"1000000000\" is more than 100000000 mm", false},
        {"context-2", CSSheet::kDisc, CPartPage::kQty, "2.5",
         "Qty \"2.5\" is not a whole number from 0 to 2147483647", false},
        {"context-2", CSSheet::kDisc, CPartPage::kQty, "-3", "Quantity of part cannot be less than zero",
         false},
        {"context-3", CSSheet::kRings, CPartPage::kId, "1000000000",
         "ID \"1000000000\" is more than 100000000 mm", false},
        {"tables", CSSheet::kDisc, CPartPage::kOd, "1000000000",
         "OD \"1000000000\" is more than 100000000 mm", false},
        {"tables", CSSheet::kDisc, CPartPage::kThk, "-1000000000",
         "Thk \"-1000000000\" is less than -100000000 mm", true},
        {"tables", CSSheet::kDisc, CPartPage::kOd, "inf", "OD \"inf\" is not a number", false},
    };
    ScopedTestProfile profile;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    // Units and profile are shared by the cases, whereas the fake services, the document and the
    // view are new for each, so no message or edit carries over.
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + ": " + c.text);
        CScopedFakeUiServices ui;
        CAnulexDoc doc;
        doc.SetMaterialPerStock(c.materialPerStock);
        CTutorWindowServices services;
        CJobView view(doc, services.Settings());
        view.resize(1000, 660);
        view.OnInitialUpdate();
        view.show();
        // The typing helper sets the focus to the grid and sends keys, which needs the window to
        // be active.
        QApplication::setActiveWindow(&view);
        ASSERT_TRUE(view.GetSheet().SetActivePage(c.page));
        CSSheet& sheet = view.GetSheet();
        // Pages other than Stocks and Disc are taken to be Rings, so a case for a further page
        // needs a branch of its own here.
        CSGridWnd& grid = c.page == CSSheet::kStocks ? *sheet.StockPage().Grid()
                          : c.page == CSSheet::kDisc ? *sheet.DiscPage().Grid()
                                                     : *sheet.RingsPage().Grid();
        const QStringList shown = TypeIntoCell(grid, 1, c.col, QString::fromLatin1(c.text), *ui);
        ASSERT_EQ(shown, QStringList{QString::fromLatin1(c.message)});
        const QString section = ManualSection(QString::fromLatin1(c.section));
        // The tables section gives them as examples, the pages in their message tables.
        const QString quoted = QString::fromLatin1(c.section) == QStringLiteral("tables")
                                   ? shown.front()
                                   : u'"' + shown.front() + u'"';
        EXPECT_TRUE(section.contains(quoted)) << shown.front().toStdString();
    }
    // The bound in the messages above is written out by hand; this ties it to the constant.
    EXPECT_EQ(LimitText(kMaxJobLength, QStringLiteral("Length")), QStringLiteral("100000000 mm"));
    CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS"));
    const QString inches = LimitText(kMaxJobLength, QStringLiteral("Length"));
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    EXPECT_TRUE(ManualSection(QStringLiteral("tables"))
                    .contains(QStringLiteral("beyond 100000000 mm either way (%1)").arg(inches)))
        << inches.toStdString();
}

// The inventory dialog bounds its quantities and lengths as its section says.
TEST(HelpClaims, TheInventoryDialogRefusesWhatItsSectionQuotes) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    CTutorWindowServices services;
    CsStockDb stock;
    // With false the dialog edits the inventory; with true, as in the picking test below, it lets
    // the user choose plates from it.
    CStockEditDlg dialog(stock, false);
    dialog.EnsureInitialized();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import stock from database..."));
    CSGridWnd& grid = *dialog.Grid();
    // The table starts out empty, so a row is appended to have cells to type into.
    grid.OnAppendRow();
    ASSERT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetValueRowCol(0, CStockEditDlg::kColId).trimmed(), QStringLiteral("ID"));
    const QString section = ManualSection(QStringLiteral("context-17"));
    EXPECT_TRUE(section.contains(QStringLiteral("Its window is titled \"%1\"").arg(dialog.windowTitle())));
    // 70000 would pass on the Stocks page, whose limit is 2147483647, but is refused here. The two
    // entries can use the same row because TypeIntoCell brings the old value back after a refusal.
    for (const auto& [col, text] : {std::pair{CStockEditDlg::kColQuantity, "70000"},
                                    std::pair{CStockEditDlg::kColLength, "1000000000"}}) {
        const QStringList shown = TypeIntoCell(grid, 1, col, QString::fromLatin1(text), *ui);
        ASSERT_EQ(shown.size(), 1) << text;
        EXPECT_TRUE(section.contains(u'"' + shown.front() + u'"')) << shown.front().toStdString();
    }
}

// Picking shows fewer columns and lets only "Sel" be changed.
TEST(HelpClaims, PickingFromTheInventoryShowsWhatItsSectionSays) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CTutorWindowServices services;
    CsStockDb stock;
    CsStockRec plate;
    plate.id = 1;
    plate.name = QStringLiteral("Plate");
    plate.length = 2000.0f;
    plate.width = 1000.0f;
    plate.quantity = 3;
    plate.material = QStringLiteral("steel");
    plate.thickness = 10.0f;
    stock.records.push_back(plate);
    CStockEditDlg dialog(stock, true);
    dialog.EnsureInitialized();
    const CSGridWnd& grid = *dialog.Grid();
    ASSERT_EQ(grid.GetRowCount(), 1);
    for (int col : {CStockEditDlg::kColCost, CStockEditDlg::kColLeftMargin, CStockEditDlg::kColRightMargin,
                    CStockEditDlg::kColTopMargin, CStockEditDlg::kColBottomMargin, CStockEditDlg::kColDensity,
                    CStockEditDlg::kColDate})
        EXPECT_TRUE(grid.IsColHidden(col)) << col;
    // Runs over the column numbers from kColId to kColRemarks, so the columns have to stay
    // numbered without gaps and with those two at the ends. Of the visible ones, just Sel may be
    // open to the user.
    for (int col = CStockEditDlg::kColId; col <= CStockEditDlg::kColRemarks; ++col)
        if (!grid.IsColHidden(col)) {
            EXPECT_EQ(grid.IsCellUserReadOnly(1, col), col != CStockEditDlg::kColSelected) << col;
        }
    EXPECT_TRUE(
        ManualSection(QStringLiteral("context-17"))
            .contains(QStringLiteral("Only \"Sel\" can be changed here, and Cost, the margins, Density "
                                     "and Date are not shown.")));
}

// ---- expressions in table cells

TEST(HelpClaims, TheExpressionsWorkAsTheirSectionSays) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    CAnulexDoc doc;
    AddPart(doc, QStringLiteral("R500"), 500.0, 300.0, 4);
    AddPart(doc, QStringLiteral("D120"), 120.0, 0.0, 12);
    CTutorWindowServices services;
    CJobView view(doc, services.Settings());
    view.OnInitialUpdate();
    const QString section = ManualSection(QStringLiteral("cell-expressions"));
    EXPECT_TRUE(section.contains(
        QStringLiteral("opens \"%1\"").arg(CEditValueDlg(EExpressionMode::Evaluate).windowTitle())));
    EXPECT_TRUE(section.contains(
        QStringLiteral("opens \"%1\"").arg(CEditValueDlg(EExpressionMode::Format).windowTitle())));

    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kRings));
    CSGridWnd& rings = *view.GetSheet().RingsPage().Grid();
    // In a grid expression $ and a number mean the column of that number in the same row: $2 is
    // the OD and $3 the hole. The name is filled first, while the hole is still 300, because the
    // next step changes it to 500 - 100 = 400.
    ASSERT_TRUE(FillRangeWithExpression(rings, CGridRange::Cell(1, CPartPage::kName), EExpressionMode::Format,
                                        QStringLiteral("R$2x$3")));
    EXPECT_TRUE(section.contains(
        QStringLiteral("a ring 500 / 300 is named \"%1\"").arg(rings.GetValueRowCol(1, CPartPage::kName))));
    ASSERT_TRUE(FillRangeWithExpression(rings, CGridRange::Cell(1, CPartPage::kId), EExpressionMode::Evaluate,
                                        QStringLiteral("$2-100")));
    EXPECT_EQ(rings.GetValueRowCol(1, CPartPage::kId), QStringLiteral("400"));
    EXPECT_TRUE(
        section.contains(QStringLiteral("$2-100 in the ID column makes each hole 100 smaller than the OD")));

    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kDisc));
    CSGridWnd& discs = *view.GetSheet().DiscPage().Grid();
    // $X is the cell's own text before the fill and $N its row number, so D120 in row 1 should
    // give "Disc D120-1".
    ASSERT_TRUE(FillRangeWithExpression(discs, CGridRange::Cell(1, CPartPage::kName), EExpressionMode::Format,
                                        QStringLiteral("Disc $X-$N")));
    EXPECT_TRUE(section.contains(QStringLiteral("(Disc $X-$N turns D120 in row 1 into \"%1\")")
                                     .arg(discs.GetValueRowCol(1, CPartPage::kName))));

    ui->messages.clear();
    // 120 x 1e7 is 1200000000, beyond the bound of 100000000 mm, so the fill is refused and the
    // cell keeps its 120.
    EXPECT_FALSE(FillRangeWithExpression(discs, CGridRange::Cell(1, CPartPage::kOd),
                                         EExpressionMode::Evaluate, QStringLiteral("$X*1e7")));
    ASSERT_EQ(ui->messages.size(), 1u);
    const QStringList lines = ui->messages.front().text.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(discs.GetValueRowCol(1, CPartPage::kOd), QStringLiteral("120"));
    EXPECT_TRUE(
        section.contains(QStringLiteral("\"%1\" and the reason, for example %2 for $X*1e7 on an OD of 120")
                             .arg(lines[0], lines[1])))
        << lines.join(u'|').toStdString();
}

// ---- the inventory files

namespace {

// Puts one record with Id 1 and a quantity of 4 into stock.db in the given folder. The function
// returns nothing because ASSERT_TRUE leaves it with a plain return; a failure there is recorded
// but does not stop the calling test.
void WriteStockFile(const QString& folder) {
    CsStockDb stock;
    CsStockRec plate;
    plate.id = 1;
    plate.length = 2000.0f;
    plate.width = 1000.0f;
    plate.thickness = 10.0f;
    plate.quantity = 4;
    plate.material = QStringLiteral("steel");
    stock.records = {plate};
    stock.lastId = 1;
    stock.SetPathName(folder + QStringLiteral("/stock.db"));
    ASSERT_TRUE(stock.SaveFile(QString()));
}

// The message without the file's path on its first line.
QString WithoutPath(const QString& message) {
    // Keeps everything after the first line break, so a message of path, text and reason comes
    // back as text and reason. A message of one line gives an empty string.
    return message.section(u'\n', 1);
}

} // namespace

// A stock file another program holds, a folder that cannot take a lock and a
// file that cannot be written give the messages the inventory's section quotes.
TEST(HelpClaims, TheInventoryFilesSayWhatTheirSectionQuotes) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    const QString messages = ManualSection(QStringLiteral("inventory-messages"));
    // A plate typed with the record's Id as its name.
    CAnulexDoc doc;
    // The name "1" is the Id of the record WriteStockFile makes, and size, thickness and material
    // match it too.
    doc.AddStock(std::make_unique<CStock>(QStringLiteral("1"), 2000.0, 1000.0, 4, QString(), QString(), 10.0,
                                          QStringLiteral("steel"), QStringList(), -1.0, 0.0, 0.0, 0.0, 0.0,
                                          0));
    AddPart(doc, QStringLiteral("D120"), 120.0, 0.0, 12);
    ASSERT_EQ(doc.Optimize(), 1);

    // Held by another program (here: by this one, through its own lock).
    QTemporaryDir dir;
    WriteStockFile(dir.path());
    CsDefInventory inventory(dir.path());
    // The name has to be the one the inventory uses for its own lock, the stock file's path with
    // .lock after it. A second lock object on the same file is refused even within one process, so
    // the inventory sees the file as taken.
    QLockFile held(inventory.StockFilePath() + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    ui->messages.clear();
    EXPECT_FALSE(RunInventoryUpdate(doc, inventory));
    const QStringList locked = ui->MessageTexts();
    ASSERT_EQ(locked.size(), 2);
    // Two messages come up: the inventory's own, which starts with the file's path, and then the
    // one the Summary page's section quotes.
    EXPECT_TRUE(locked[0].startsWith(inventory.StockFilePath() + u'\n'));
    EXPECT_TRUE(messages.contains(u'"' + WithoutPath(locked[0]) + u'"')) << locked[0].toStdString();
    EXPECT_TRUE(ManualSection(QStringLiteral("context-5")).contains(u'"' + locked[1] + u'"'))
        << locked[1].toStdString();
    // The constants are in milliseconds and the manual speaks of seconds, so they have to be whole
    // thousands for the sentence to be exact.
    EXPECT_TRUE(ManualSection(QStringLiteral("inventory"))
                    .contains(QStringLiteral("waits up to %1 seconds").arg(kLockWaitMs / 1000)));
    EXPECT_TRUE(ManualSection(QStringLiteral("inventory"))
                    .contains(QStringLiteral("after %1 seconds when the lock file names no program")
                                  .arg(kBrokenLockAgeMs / 1000)));
    held.unlock();

    // Lowered once it is free: a typed plate named by the record's Id counts.
    ui->messages.clear();
    EXPECT_TRUE(RunInventoryUpdate(doc, inventory));
    EXPECT_TRUE(
        ManualSection(QStringLiteral("inventory"))
            .contains(QStringLiteral("A plate you typed yourself lowers nothing, unless you gave it the "
                                     "Id of such a record as its name.")));

    // A folder where no lock can be made.
    CsDefInventory nowhere(dir.path() + QStringLiteral("/missing"));
    // The successful update before marked the job as updated. Without this reset the call would be
    // refused for that reason and would not get as far as the lock.
    doc.SetInventoryUpdated(false);
    ui->messages.clear();
    EXPECT_FALSE(RunInventoryUpdate(doc, nowhere));
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_TRUE(messages.contains(u'"' + WithoutPath(ui->messages.front().text) + u'"'))
        << ui->messages.front().text.toStdString();

    // A stock file that cannot be written: a folder of its name is in the way.
    QTemporaryDir other;
    CsStockDb stock;
    stock.SetPathName(other.path() + QStringLiteral("/stock.db"));
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("stock.db")));
    ui->messages.clear();
    EXPECT_FALSE(stock.SaveFile(QString()));
    ASSERT_EQ(ui->messages.size(), 1u);
    const QStringList lines = ui->messages.front().text.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    // The second line holds a fixed sentence and then the reason. Cutting at the first full stop
    // that a space follows, and keeping the stop, leaves the fixed part, which the manual quotes.
    const QString saveRow = QStringLiteral("\"%1\" with the reason and \"%2\"")
                                .arg(lines[1].left(lines[1].indexOf(QStringLiteral(". ")) + 1), lines[2]);
    EXPECT_TRUE(messages.contains(saveRow)) << saveRow.toStdString();
}

// ---- pictures of a report that cannot be written

TEST(HelpClaims, APictureThatCannotBeWrittenIsReportedAsQuoted) {
    ScopedTestProfile profile;
    CAnulexDoc doc;
    FillTutorJob(doc);
    QTemporaryDir dir;
    // The folder is not created here, so the picture has nowhere to go.
    const QString temp = dir.path() + QStringLiteral("/Temp");
    std::vector<CPictureFailure> failures;
    DrawLayoutPictures(doc.GetJob().GetResult(), CDrawSettings(), temp, &failures);
    ASSERT_EQ(failures.size(), 1u);
    const QStringList lines = PictureFailureText(failures, temp).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    const QString outputs = ManualSection(QStringLiteral("outputs"));
    // The first line contains the folder's path, which differs on each run, so just the words
    // before it are compared. The path is searched in native form, as the message shows it.
    const QString start = lines[0].left(lines[0].indexOf(QDir::toNativeSeparators(temp)));
    EXPECT_TRUE(outputs.contains(u'"' + start.trimmed() + u'"' + QStringLiteral(" and the Temp folder")))
        << start.toStdString();
    EXPECT_TRUE(outputs.contains(u'"' + lines[2] + u'"')) << lines[2].toStdString();
    // Index 0 is the first layout; the manual gives the file's name without its folder.
    EXPECT_TRUE(outputs.contains(QStringLiteral("\"The picture %1 could not be written.\"")
                                     .arg(QFileInfo(MakeLayoutPicturePath(temp, 0)).fileName())));
}

// Under inches the Stocks page still gives a plate's thickness and margins in
// millimetres, as its length-unit cells do not.
TEST(HelpClaims, TheStocksPageShowsThicknessAndMarginsInMillimetres) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS"));
    CAnulexDoc doc;
    // Both settings are made before the view exists, so that the Stocks page has its thickness and
    // margin columns in use.
    doc.SetMaterialPerStock(true);
    doc.SetMarginMode(1);
    // 25.4 mm is exactly one inch: a margin converted to the length unit would read as 1 and could
    // not be mistaken for 25.4.
    AddPlate(doc, 2000.0, 1000.0, 1, 25.4);
    {
        CTutorWindowServices services;
        CJobView view(doc, services.Settings());
        view.OnInitialUpdate();
        ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kStocks));
        const CSGridWnd& grid = *view.GetSheet().StockPage().Grid();
        EXPECT_EQ(grid.GetControlText(1, CStockPage::kLength), FormatLength(2000.0));
        // Shows that the unit in use changes the text at all; otherwise the comparison above would
        // prove little.
        EXPECT_NE(FormatLength(2000.0), QStringLiteral("2000"));
        EXPECT_EQ(grid.GetControlText(1, CStockPage::kLeftMargin), QStringLiteral("25.4"));
        EXPECT_EQ(grid.GetControlText(1, CStockPage::kThk), QStringLiteral("10"));
    }
    {
        // Their bound is told without a unit.
        CTutorWindowServices services;
        CJobView view(doc, services.Settings());
        view.OnInitialUpdate();
        view.show();
        QApplication::setActiveWindow(&view);
        ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kStocks));
        // The limit is the same 100000000, but the message names no unit, which the section
        // explains for Thk and the margins.
        const QStringList shown = TypeIntoCell(*view.GetSheet().StockPage().Grid(), 1,
                                               CStockPage::kLeftMargin, QStringLiteral("1000000000"), *ui);
        EXPECT_EQ(shown, QStringList{QStringLiteral("Margin \"1000000000\" is more than 100000000")});
        EXPECT_TRUE(
            ManualSection(QStringLiteral("context-1"))
                .contains(QStringLiteral("for Thk and the margins, which are millimetres, the same without "
                                         "\"mm\"")));
    }
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    EXPECT_TRUE(
        ManualSection(QStringLiteral("context-1"))
            .contains(QStringLiteral("Like Thk they are always millimetres, whatever the length unit.")));
    EXPECT_TRUE(ManualSection(QStringLiteral("units"))
                    .contains(QStringLiteral("only the Thk and margin columns of the Stocks page are always "
                                             "millimetres")));
}

// Unlike the Stocks page, the part pages show a part's thickness in the
// length unit in use.
TEST(HelpClaims, ThePartPagesShowThicknessInTheLengthUnit) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    // Inches on purpose: under millimetres the length unit and a fixed millimetre display would
    // look alike.
    CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS"));
    CAnulexDoc doc;
    doc.SetMaterialPerStock(true);
    AddPlate(doc, 2000.0, 1000.0, 1, 0.0);
    AddPart(doc, QStringLiteral("D120"), 120.0, 0.0, 2);
    AddPart(doc, QStringLiteral("R500"), 500.0, 300.0, 2);
    {
        CTutorWindowServices services;
        CJobView view(doc, services.Settings());
        view.OnInitialUpdate();
        // A disc and a ring were added so that row 1 of either page has a part to show. Both have
        // the default thickness of 10 mm.
        for (int page : {CSSheet::kDisc, CSSheet::kRings}) {
            ASSERT_TRUE(view.GetSheet().SetActivePage(page));
            const CSGridWnd& grid = page == CSSheet::kDisc ? *view.GetSheet().DiscPage().Grid()
                                                           : *view.GetSheet().RingsPage().Grid();
            EXPECT_EQ(grid.GetControlText(1, CPartPage::kThk), FormatLength(10.0)) << page;
            EXPECT_NE(FormatLength(10.0), QStringLiteral("10"));
        }
    }
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    EXPECT_TRUE(SectionHtml(ReadProgramFile(kManual), QStringLiteral("context-2"))
                    .contains(QStringLiteral("<tr><td>Material, Thk</td><td>code, length unit</td>")));
    EXPECT_TRUE(ManualSection(QStringLiteral("units"))
                    .contains(QStringLiteral("with inches, the Thk of a part cut from a 10 mm plate shows in "
                                             "inches, and the plate's Thk as 10")));
}

// A table edited and taken back still counts as changed when its page is
// stored: the result goes.
TEST(HelpClaims, AnEditTakenBackStillDropsTheResult) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CAnulexDoc doc;
    FillTutorJob(doc);
    CTutorWindowServices services;
    CJobView view(doc, services.Settings());
    view.resize(1000, 660);
    view.OnInitialUpdate();
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kDisc));
    CSGridWnd& grid = *view.GetSheet().DiscPage().Grid();
    EXPECT_TRUE(TypeIntoCell(grid, 1, CPartPage::kRemarks, QStringLiteral("note"), *ui).isEmpty());
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(grid.GetValueRowCol(1, CPartPage::kRemarks).isEmpty());
    // The result is still there: neither the edit nor the undo has dropped it. It goes when the
    // next line leaves the page and the table is stored.
    ASSERT_TRUE(doc.HasResults());
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kRings));
    EXPECT_FALSE(doc.HasResults());
    EXPECT_TRUE(
        ManualSection(QStringLiteral("context-7"))
            .contains(QStringLiteral("A table you edited counts as changed when its page is stored, even "
                                     "when you took the edits back.")));
}

// A report file that may not be replaced gets the old "file is open" text,
// its path and the reason, as quoted.
TEST(HelpClaims, AReadOnlyReportIsReportedAsQuoted) {
    // The failed write is made up by hand, so no file is touched and the path need not exist.
    const CWriteResult refused{EWriteFault::ReadOnlyFile, WriteFaultText(EWriteFault::ReadOnlyFile)};
    const QStringList lines =
        OutputWriteFailureText(QStringLiteral("/jobs/flanges.rtf"), refused).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("/jobs/flanges.rtf"));
    EXPECT_TRUE(ManualSection(QStringLiteral("outputs"))
                    .contains(QStringLiteral("\"%1\" with the path and \"%2\"").arg(lines[0], lines[2])));
}

// The CSV import's refused lines, as the messages table quotes them, and a
// default naming a column beyond the heading.
TEST(HelpClaims, TheCsvImportRefusesLinesAsQuoted) {
    ScopedTestProfile profile;
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    // The heading has three columns and the data lines five. Two data lines are good; the others
    // have 12a as a length, 2.5 as a quantity and an empty quantity.
    const QStringList lines = {"Drawing,Pos,OD",     "F100,3,500,300,4", "F100,4,12a,140,8",
                               "F200,1,320,180,2.5", "F200,2,250,140,2", "F300,1,200,100,"};
    CCsvLayout layout;
    layout.delimiter = QStringLiteral(",");
    layout.headers = true;
    // Counts the heading's columns, not those of the data; fields four and five are still read.
    layout.expectedCount = 3;
    // Columns count from 1. A column of 0 goes with an expression, which supplies the value in
    // place of a single field; "$1-$2" turns F100 and 3 into F100-3.
    const auto source = [](int column, const char* name, CCsvFieldRule rule,
                           const char* expression = nullptr) {
        CCsvFieldSource s;
        s.column = column;
        s.name = QString::fromLatin1(name);
        s.rule = rule;
        QString error;
        if (expression) {
            EXPECT_TRUE(s.expression.Parse(QString::fromLatin1(expression), error)) << error.toStdString();
        }
        return s;
    };
    std::vector<CCsvFieldSource> fields;
    fields.push_back(source(0, "Ring", CCsvFieldRule::Text(), "$1-$2"));
    fields.push_back(source(3, "OD", CCsvFieldRule::Length()));
    fields.push_back(source(0, "ID", CCsvFieldRule::Length(), "$4"));
    fields.push_back(source(5, "Qty", CCsvFieldRule::Quantity()));
    const CCsvImportResult result = ImportCsvLines(lines, layout, fields);
    ASSERT_EQ(result.rows.size(), 2) << result.rejected.join(u'|').toStdString();
    // Row values come in the order of the fields above, so index 2 is the ID, read from the fourth
    // field.
    EXPECT_EQ(result.rows[0].value(2), QStringLiteral("300"));
    const QString csv = ManualSection(QStringLiteral("csv-import"));
    EXPECT_TRUE(
        csv.contains(QStringLiteral("$4 with three headings reads the fourth field of each data line")));
    ASSERT_EQ(result.rejected.size(), 3);
    // Each refusal text has to appear in the manual word for word, so changing a line of the
    // sample means changing the manual's table too.
    for (const QString& line : result.rejected)
        EXPECT_TRUE(csv.contains(line)) << line.toStdString();
}
