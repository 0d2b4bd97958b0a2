#include "foundation/controls/CMeasureEdit.h"
#include "inventory/CsDefInventory.h"
#include "inventory/dialogs/CMateSelDlg.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/dialogs/DialogTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

// Member order matters: the inventory is built over the folder, so it comes after it, and is taken
// down before the folder is removed.
class MateSelDlgTest : public ::testing::Test {
protected:
    CScopedFakeUiServices ui;
    ScopedLengthUnit mm{QStringLiteral("mm"), 2, 1};
    QTemporaryDir dir;
    ScopedTestInventory inventory{dir.path(),
                                  {QStringLiteral("MS"), QStringLiteral("AL"), QStringLiteral("SS304")}};
};

TEST_F(MateSelDlgTest, ShowsTheLibraryAndTheJobsChoice) {
    CMateSelDlg dlg(QStringLiteral("al"), 12.5, true);
    dlg.EnsureInitialized();
    EXPECT_EQ(Items(*dlg.MaterialCombo()), (QStringList{"MS", "AL", "SS304"}));
    EXPECT_EQ(dlg.MaterialCombo()->currentText(), QStringLiteral("AL"));
    EXPECT_EQ(dlg.ThicknessEdit()->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(dlg.PerStockCheck()->isChecked());
    // A material the library lacks is still the job's: it is offered and shown.
    CMateSelDlg unknown(QStringLiteral("copper"), 3.0, false);
    unknown.EnsureInitialized();
    EXPECT_EQ(Items(*unknown.MaterialCombo()), (QStringList{"MS", "AL", "SS304", "copper"}));
    EXPECT_EQ(unknown.MaterialCombo()->currentText(), QStringLiteral("copper"));
    EXPECT_FALSE(unknown.PerStockCheck()->isChecked());
}

TEST_F(MateSelDlgTest, OkStoresTheChoiceInMillimetres) {
    ScopedLengthUnit inch(QStringLiteral("inchDecimal"), 3, 1);
    CMateSelDlg dlg(QStringLiteral("MS"), 10.0, false);
    dlg.EnsureInitialized();
    dlg.MaterialCombo()->setCurrentIndex(2);
    dlg.ThicknessEdit()->setText(QStringLiteral("0.5"));
    dlg.PerStockCheck()->click();
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetMaterial(), QStringLiteral("SS304"));
    // 0.5 inch x 25.4 = 12.7 mm.
    EXPECT_DOUBLE_EQ(dlg.GetThickness(), 12.7);
    EXPECT_TRUE(dlg.IsPerStock());
}

// Fractional inches to 1/32" show 10 mm as 13/32" (10.31875 mm) and 0.1 mm as
// 0": OK stores the shown value only when the user typed it.
TEST_F(MateSelDlgTest, UnderInchesOkKeepsAThicknessTheUserLeftAlone) {
    ScopedLengthUnit inch(QStringLiteral("inch"), 5, 1);
    struct Case {
        const char* name;
        double thickness;
        const char* shown;
        std::function<void(CMeasureEdit&)> act;
        double stored;
    };
    // In 32nds of an inch, 10 mm is about 12.6, shown as 13/32, and 0.1 mm is about 0.13, shown as
    // 0. Reformatting the text when focus leaves does not count as typing. Entering 0.40625 does,
    // although it equals 13/32, so 0.40625 x 25.4 = 10.31875 is stored.
    const Case cases[] = {
        {"untouched", 10.0, "13/32\"", [](CMeasureEdit&) {}, 10.0},
        {"focus left without typing", 10.0, "13/32\"", [](CMeasureEdit& e) { e.NormalizeText(); }, 10.0},
        {"untouched, shown as 0", 0.1, "0\"", [](CMeasureEdit&) {}, 0.1},
        {"typed", 10.0, "13/32\"", [](CMeasureEdit& e) { e.setText(QStringLiteral("1/2\"")); }, 12.7},
        {"the shown value typed as a decimal", 10.0, "13/32\"",
         [](CMeasureEdit& e) { e.setText(QStringLiteral("0.40625")); }, 10.31875},
    };
    for (const Case& c : cases) {
        CMateSelDlg dlg(QStringLiteral("MS"), c.thickness, false);
        dlg.EnsureInitialized();
        EXPECT_EQ(dlg.ThicknessEdit()->text(), QString::fromLatin1(c.shown)) << c.name;
        c.act(*dlg.ThicknessEdit());
        PressOk(dlg);
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.name;
        EXPECT_DOUBLE_EQ(dlg.GetThickness(), c.stored) << c.name;
    }
    EXPECT_TRUE(ui->MessageTexts().isEmpty());
}

TEST_F(MateSelDlgTest, AThicknessOfZeroOrLessIsRefused) {
    // "0.000001" is above zero but still refused, and text that is empty or not a number gets the
    // same message.
    for (const char* text : {"0", "-2", "0.000001", "", "abc"}) {
        CScopedFakeUiServices fake;
        CMateSelDlg dlg(QStringLiteral("MS"), 10.0, false);
        dlg.EnsureInitialized();
        dlg.MaterialCombo()->setCurrentIndex(1);
        dlg.ThicknessEdit()->setText(QString::fromLatin1(text));
        PressOk(dlg);
        EXPECT_EQ(fake->MessageTexts(),
                  QStringList{QStringLiteral("Thickness of Part cannot be Zero or negative")})
            << text;
        EXPECT_NE(dlg.result(), QDialog::Accepted) << text;
        // The combo box was moved to "AL" before OK, so this shows that a refusal stores nothing,
        // not even the fields that were valid.
        EXPECT_EQ(dlg.GetMaterial(), QStringLiteral("MS")) << text;
        EXPECT_EQ(dlg.GetThickness(), 10.0) << text;
    }
}

// The default thickness becomes every part's and plate's: one beyond the
// largest length a job file keeps would make the job unsaveable.
TEST_F(MateSelDlgTest, AThicknessBeyondTheLargestJobLengthIsRefused) {
    const struct {
        const char* text;
        const char* message; // null: taken
    } cases[] = {
        {"100000000", nullptr},
        {"1e9", "Default Thickness \"1e9\" is more than 100000000 mm"},
        {"1e308", "Default Thickness \"1e308\" is more than 100000000 mm"},
        // Read as no number, these are the zero thickness.
        {"inf", "Thickness of Part cannot be Zero or negative"},
        {"nan", "Thickness of Part cannot be Zero or negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CScopedFakeUiServices fake;
        CMateSelDlg dlg(QStringLiteral("MS"), 10.0, false);
        dlg.EnsureInitialized();
        dlg.ThicknessEdit()->setText(QString::fromLatin1(c.text));
        PressOk(dlg);
        EXPECT_EQ(fake->MessageTexts(),
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.message == nullptr);
        EXPECT_EQ(dlg.GetThickness(), c.message ? 10.0 : 1e8);
    }
}

TEST_F(MateSelDlgTest, EditingTheLibraryKeepsTheShownCode) {
    inventory.Dialogs().editMaterials = [](CsMateDb& lib, const QString&) {
        lib.materials.erase(lib.materials.begin()); // "MS", not the one shown
        return true;
    };
    CMateSelDlg dlg(QStringLiteral("SS304"), 10.0, false);
    dlg.EnsureInitialized();
    // Erasing "MS" moves "SS304" from index 2 to 1, so the selection has to be restored by code;
    // keeping the index would point past the end.
    dlg.EditLibraryButton()->click();
    EXPECT_EQ(inventory.Dialogs().protectedCodes, QStringList{QStringLiteral("SS304")});
    EXPECT_EQ(Items(*dlg.MaterialCombo()), (QStringList{"AL", "SS304"}));
    EXPECT_EQ(dlg.MaterialCombo()->currentText(), QStringLiteral("SS304"));
}

TEST_F(MateSelDlgTest, AShownCodeThatWasRemovedFallsBackToTheFirst) {
    inventory.Dialogs().editMaterials = [](CsMateDb& lib, const QString&) {
        lib.materials.pop_back();
        return true;
    };
    CMateSelDlg dlg(QStringLiteral("AL"), 10.0, false);
    dlg.EnsureInitialized();
    dlg.MaterialCombo()->setCurrentIndex(2);
    dlg.EditLibraryButton()->click();
    EXPECT_EQ(Items(*dlg.MaterialCombo()), (QStringList{"MS", "AL"}));
    EXPECT_EQ(dlg.MaterialCombo()->currentText(), QStringLiteral("MS"));
}

TEST_F(MateSelDlgTest, TheJobsMaterialStaysOfferedAfterTheLibraryIsEdited) {
    inventory.Dialogs().editMaterials = [](CsMateDb& lib, const QString&) {
        lib.materials.pop_back();
        return true;
    };
    CMateSelDlg dlg(QStringLiteral("copper"), 10.0, false);
    dlg.EnsureInitialized();
    dlg.EditLibraryButton()->click();
    EXPECT_EQ(Items(*dlg.MaterialCombo()), (QStringList{"MS", "AL", "copper"}));
    EXPECT_EQ(dlg.MaterialCombo()->currentText(), QStringLiteral("copper"));
}

// A new installation has no materials; the job's own stays what OK gives.
TEST(MateSelDlgEmpty, AnEmptyLibraryKeepsTheJobsMaterial) {
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    ScopedTestInventory inventory(dir.path(), {});
    CMateSelDlg dlg(QStringLiteral("steel"), 10.0, false);
    dlg.EnsureInitialized();
    EXPECT_EQ(Items(*dlg.MaterialCombo()), QStringList{"steel"});
    EXPECT_EQ(dlg.MaterialCombo()->currentText(), QStringLiteral("steel"));
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetMaterial(), QStringLiteral("steel"));
    CMateSelDlg none(QString(), 10.0, false);
    none.EnsureInitialized();
    EXPECT_EQ(none.MaterialCombo()->count(), 0);
    PressOk(none);
    EXPECT_EQ(none.GetMaterial(), QString());
}

} // namespace
