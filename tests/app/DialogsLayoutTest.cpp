/*
 * Opens the program's dialogs one at a time on sample data and checks that they fit the screen and
 * show their controls without layout faults, both as opened and maximised. A table of factories is
 * combined with a table of screens, and each pair becomes a test of its own. The factories draw on
 * one set of inputs, which the fixture builds afresh for each test and which outlives the dialog.
 * The tables are filled before main runs, so they may describe dialogs but must not create them.
 */
#include "app/AppStrings.h"
#include "app/CAboutDlg.h"
#include "app/CTipDlg.h"
#include "app/pages/CGenNamesDlg.h"
#include "foundation/controls/CCustomColSettingsDlg.h"
#include "foundation/controls/CEditValueDlg.h"
#include "foundation/controls/CErrLogDispDlg.h"
#include "foundation/controls/CSetMeasureUnitsDlg.h"
#include "foundation/grid/CGridFindDialog.h"
#include "foundation/grid/CGridView.h"
#include "foundation/install/CErrorReporter.h"
#include "foundation/units/UnitSystem.h"
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"
#include "inventory/dialogs/CMateEditDlg.h"
#include "inventory/dialogs/CMateSelDlg.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "inventory/dialogs/CStockmarginSettingDlg.h"
#include "output/dialogs/CDrawSetDlg.h"
#include "output/dialogs/CRtfOutputSettings.h"
#include "output/drawing/CDrawSettings.h"
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/dialogs/CDxfInfoDialog.h"
#include "output/report/CRingsOutputItems.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedStringTable.h"
#include "support/ScopedTestProfile.h"
#include "support/dialogs/DialogTestApp.h"
#include "support/gui/LayoutCheck.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// What the dialogs work on, in temporary folders.
struct DialogInputs {
    // The samples agree with each other: the plate's material MS is the code of the first material
    // and is also in the test inventory, and lastId is 1 because the one plate has id 1. The error
    // and the warning give the log dialog something to list.
    DialogInputs() {
        items.AddItems();
        mates.materials.resize(2);
        mates.materials[0].code = QStringLiteral("MS");
        mates.materials[0].name = QStringLiteral("Mild steel");
        mates.materials[1].code = QStringLiteral("SS304");
        mates.materials[1].name = QStringLiteral("Stainless steel 304");
        CsStockRec plate;
        plate.id = 1;
        plate.name = QStringLiteral("P1");
        plate.material = QStringLiteral("MS");
        plate.thickness = 10.f;
        plate.length = 2500.f;
        plate.width = 1250.f;
        plate.quantity = 5;
        plate.remarks = QStringLiteral("rack 3");
        stock.lastId = 1;
        stock.records = {plate};
        reporter.AddError("Installation", "Folder missing", "/data/Dbif");
        reporter.AddWarning("Installation", "File missing", "/prog/Tips.txt");
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        // When the file cannot be opened nothing is written, yet the path is still returned.
        // Otherwise the bytes are on disk by the time the caller uses the path, because the local
        // QFile closes on return.
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // Members are built from top to bottom and destroyed in reverse. The profile, the fake
    // services and the strings therefore come first, to be in place while the later members are
    // built and until they are gone.
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    ScopedStringTable strings{AppStringTable()};
    QTemporaryDir dir;
    // Must stay below dir, whose path it takes; in this order the folder also still exists while
    // the inventory is torn down.
    ScopedTestInventory inventory{dir.path(), {QStringLiteral("MS"), QStringLiteral("SS304")}};
    CRingsOutputItems items;
    CDrawSettings drawing;
    CDxfSettings dxf;
    CUnitSettings units;
    CsMateDb mates;
    CsStockDb stock;
    CErrorReporter reporter;
    CGridView grid;
};

// The name becomes part of the test's name, so it must be unique in the table and consist of
// letters, digits and underscores.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(DialogInputs&)> make;
};

// Gives a factory for dialogs that need nothing from DialogInputs. The arguments are captured by
// copy, because the factory runs long after this call has returned: Make<CAboutDlg>(221) keeps the
// 221 and builds the dialog when the test asks for it.
template <class Dialog, class... Args>
std::function<std::unique_ptr<QDialog>(DialogInputs&)> Make(Args... args) {
    return [=](DialogInputs&) { return std::make_unique<Dialog>(args...); };
}

const DialogCase kDialogs[] = {
    {"Units", [](DialogInputs& in) { return std::make_unique<CSetMeasureUnitsDlg>(in.units); }},
    {"CustomColumns",
     [](DialogInputs&) {
         return std::make_unique<CCustomColSettingsDlg>(QStringLiteral("Ring"),
                                                        QStringList{"Grade", "Heat No"},
                                                        [](const QStringList&) { return true; });
     }},
    {"StringExpression", Make<CEditValueDlg>(EExpressionMode::Format)},
    {"NumberExpression", Make<CEditValueDlg>(EExpressionMode::Evaluate)},
    {"ErrorLog",
     [](DialogInputs& in) {
         auto dialog = std::make_unique<CErrLogDispDlg>(QStringLiteral("Installation Warnings and Errors..."),
                                                        in.reporter, false);
         // The test itself just calls show(), so this dialog is initialised before it is handed
         // over.
         dialog->InitDialog();
         return dialog;
     }},
    {"CsvImport",
     [](DialogInputs& in) {
         // The row P2 ends in a comma, so its fifth field, Remarks, is there but empty.
         const QString path =
             in.WriteFile(QStringLiteral("plates.csv"),
                          "Name,Length,Width,Qty,Remarks\nP1,2500,1250,5,rack 3\nP2,3000,1500,2,\n");
         return std::make_unique<CCsvImportSetDlg>(QStringList{"Name", "Length", "Width", "Qty", "Remarks"},
                                                   QStringList{"Plate 1", "2500", "1250", "5", "rack 3"},
                                                   QStringLiteral("Import stock from CSV"), path,
                                                   QStringLiteral("Stock_Csv"), 4);
     }},
    {"MaterialLibrary",
     [](DialogInputs& in) { return std::make_unique<CMateEditDlg>(in.mates, QStringLiteral("MS")); }},
    {"MaterialChoice", Make<CMateSelDlg>(QStringLiteral("MS"), 10.0, true)},
    {"StockInventory", [](DialogInputs& in) { return std::make_unique<CStockEditDlg>(in.stock, false); }},
    {"StockSelection", [](DialogInputs& in) { return std::make_unique<CStockEditDlg>(in.stock, true); }},
    {"StockMargins", Make<CStockmarginSettingDlg>(4)},
    {"DrawingSettings", [](DialogInputs& in) { return std::make_unique<CDrawSetDlg>(in.drawing); }},
    {"ReportSettings", [](DialogInputs& in) { return std::make_unique<CRtfOutputSettings>(in.items, 1); }},
    {"DxfSettings", [](DialogInputs& in) { return std::make_unique<CDxfInfoDialog>(in.dxf); }},
    {"About", Make<CAboutDlg>(221)},
    {"TipOfTheDay",
     [](DialogInputs& in) {
         // Adjacent literals join, so the file has two lines: one long tip and one short one.
         return std::make_unique<CTipDlg>(
             in.WriteFile(QStringLiteral("Tips.txt"),
                          "Enter a ring's outer and inner diameter on the Rings page; a disc needs "
                          "only its outer diameter.\nA second tip.\n"));
     }},
    {"GridFind", [](DialogInputs& in) { return std::make_unique<CGridFindDialog>(&in.grid); }},
    {"AutoNameDiscs", Make<CGenNamesDlg>(EPartKind::Disc, QStringLiteral("Disc"))},
    {"AutoNameRings", Make<CGenNamesDlg>(EPartKind::Ring, QStringLiteral("Ring"))},
};

// The screens the program is used on; the dialog opens at its own size and
// is then maximised.
struct ScreenCase {
    const char* name;
    QSize screen;
};
constexpr ScreenCase kScreens[] = {{"Screen1024x768", {1024, 768}}, {"Screen1920x1200", {1920, 1200}}};

// Cases print as their names in the test list.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}
// GoogleTest finds these overloads through the namespace of their argument, so they must stay
// beside the types. Without them it would print the raw bytes of a case.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogsLayoutTest : public ::testing::TestWithParam<std::tuple<DialogCase, ScreenCase>> {
protected:
    // Built anew for each case, so a change made by one dialog cannot reach the next. The dialog
    // is a local of the test and goes first, which matters as some get a reference or pointer into
    // these inputs.
    DialogInputs m_inputs;
};

std::string Lines(const QStringList& faults) {
    return faults.join(QLatin1Char('\n')).toStdString();
}

TEST_P(DialogsLayoutTest, OpensWithinTheScreenAndFitsItsControlsMaximisedToo) {
    const auto& [dialogCase, screen] = GetParam();
    std::unique_ptr<QDialog> dialog = dialogCase.make(m_inputs);
    dialog->show();
    SettleLayouts(*dialog);
    // Read after the layouts have settled, and kept, because the dialog is measured at another
    // size later.
    const QSize opened = dialog->size();
    EXPECT_LE(opened.width(), screen.screen.width());
    EXPECT_LE(opened.height(), screen.screen.height());
    const QStringList asOpened = LayoutFaultsAt(*dialog, opened);
    EXPECT_TRUE(asOpened.isEmpty()) << "as opened " << opened.width() << "x" << opened.height() << ":\n"
                                    << Lines(asOpened);
    // boundedTo takes the smaller value for width and height separately. A dialog limited to 600
    // in width but free in height is checked at 600x768 on the 1024x768 screen, and one of fixed
    // size stays as it is.
    const QSize maximised = screen.screen.boundedTo(dialog->maximumSize());
    const QStringList large = LayoutFaultsAt(*dialog, maximised);
    EXPECT_TRUE(large.isEmpty()) << "maximised:\n" << Lines(large);
}

// The 19 dialogs and 2 screens give 38 tests, with names such as Units_Screen1024x768.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogsLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kDialogs), ::testing::ValuesIn(kScreens)),
                         [](const auto& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });

} // namespace
