/*
 * Runs SelectDefaultMaterial on a small job and answers the material dialog it opens, then checks
 * the return value and what was written to the job, its ring and its stock. A result of 1 stands
 * for a change and 0 for none. The answer has to be queued before the call, because the call does
 * not return until the dialog is closed. The fixture supplies a library of MS and AL and a job
 * that starts with MS, 10 mm and material per stock.
 */
#include "inventory/dialogs/SelectDefaultMaterial.h"

#include "foundation/controls/CMeasureEdit.h"
#include "inventory/CsDefInventory.h"
#include "inventory/dialogs/CMateSelDlg.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/dialogs/DialogTestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `answer` on the material selection dialog once it is shown modally.
void AnswerNextDialog(std::function<void(CMateSelDlg&)> answer) {
    // If another kind of window is the active modal one, or none is, the answer is skipped and the
    // checks inside it do not run.
    QTimer::singleShot(0, [answer] {
        if (auto* dlg = qobject_cast<CMateSelDlg*>(QApplication::activeModalWidget())) {
            answer(*dlg);
            if (dlg->isVisible())
                dlg->reject();
        }
    });
}

// Fills in the dialog as a user would and presses OK. The thickness is text in the current length
// unit, and a code missing from the list gives index -1, which clears the choice. accept() comes
// last because it closes the dialog.
void Choose(CMateSelDlg& dlg, const QString& code, const QString& thickness, bool perStock) {
    dlg.MaterialCombo()->setCurrentIndex(dlg.MaterialCombo()->findText(code));
    dlg.ThicknessEdit()->setText(thickness);
    dlg.PerStockCheck()->setChecked(perStock);
    dlg.accept();
}

class SelectDefaultMaterialTest : public ::testing::Test {
protected:
    // The ring is 4 mm thick while the job's default is 10 mm, so a test can tell whether the
    // default was copied into the ring or the ring was left alone.
    SelectDefaultMaterialTest() {
        job.SetDefaultMaterial(QStringLiteral("MS"));
        job.SetDefaultThickness(10.0);
        job.SetMaterialPerStock(true);
        auto ring = std::make_unique<CRing>();
        ring->SetMaterial(QStringLiteral("MS"));
        ring->SetThickness(4.0);
        job.AddRing(std::move(ring));
        job.AddStock(std::make_unique<CStock>());
    }

    CScopedFakeUiServices ui;
    ScopedLengthUnit mm{QStringLiteral("mm"), 2, 1};
    QTemporaryDir dir;
    // The order of the codes is the order in the dialog's list: MS is index 0 and AL index 1.
    ScopedTestInventory inventory{dir.path(), {QStringLiteral("MS"), QStringLiteral("AL")}};
    CAnulexDoc job;
};

TEST_F(SelectDefaultMaterialTest, OneMaterialForTheJobIsSetEverywhere) {
    AnswerNextDialog([](CMateSelDlg& dlg) {
        EXPECT_EQ(dlg.MaterialCombo()->currentText(), QStringLiteral("MS"));
        EXPECT_TRUE(dlg.PerStockCheck()->isChecked());
        // With per stock switched off, the one choice is copied to the ring and the stock as well:
        // the ring goes from MS, 4 mm to AL, 6 mm.
        Choose(dlg, QStringLiteral("AL"), QStringLiteral("6"), false);
    });
    EXPECT_EQ(SelectDefaultMaterial(job), 1);
    EXPECT_EQ(job.GetDefaultMaterial(), QStringLiteral("AL"));
    EXPECT_EQ(job.GetDefaultThickness(), 6.0);
    EXPECT_FALSE(job.IsMaterialPerStock());
    EXPECT_EQ(job.GetRingAt(0)->GetMaterial(), QStringLiteral("AL"));
    EXPECT_EQ(job.GetRingAt(0)->GetThickness(), 6.0);
    EXPECT_EQ(job.GetStockAt(0)->GetMaterial(), QStringLiteral("AL"));
}

TEST_F(SelectDefaultMaterialTest, TheSameChoiceOrCancelChangesNothing) {
    // These are the values the job already has, so OK counts as no change and the ring is not
    // overwritten.
    AnswerNextDialog([](CMateSelDlg& dlg) { Choose(dlg, QStringLiteral("MS"), QStringLiteral("10"), true); });
    EXPECT_EQ(SelectDefaultMaterial(job), 0);
    AnswerNextDialog([](CMateSelDlg& dlg) {
        // Moves the list to AL before cancelling, so there is a pending choice that has to be
        // dropped.
        dlg.MaterialCombo()->setCurrentIndex(1);
        dlg.reject();
    });
    EXPECT_EQ(SelectDefaultMaterial(job), 0);
    EXPECT_EQ(job.GetDefaultMaterial(), QStringLiteral("MS"));
    EXPECT_EQ(job.GetRingAt(0)->GetMaterial(), QStringLiteral("MS"));
}

TEST_F(SelectDefaultMaterialTest, OkUnderInchesWithNothingTouchedKeepsTheJobsThickness) {
    ScopedLengthUnit inch(QStringLiteral("inch"), 5, 1);
    AnswerNextDialog([](CMateSelDlg& dlg) {
        EXPECT_EQ(dlg.ThicknessEdit()->text(), QStringLiteral("13/32\""));
        dlg.accept();
    });
    EXPECT_EQ(SelectDefaultMaterial(job), 0);
    EXPECT_EQ(job.GetDefaultThickness(), 10.0);
    EXPECT_EQ(job.GetRingAt(0)->GetThickness(), 4.0);
}

// Through the real dialog, OK without touching anything: the job keeps its
// material, whether the library lacks it or has no materials at all, and
// also when nothing is chosen in the list.
TEST_F(SelectDefaultMaterialTest, OkLeavesAMaterialTheLibraryLacksAsItIs) {
    // The offered list is the library's codes followed by the job's own material when the library
    // lacks it.
    struct Case {
        const char* name;
        QStringList library;
        QStringList offered;
        bool clearChoice;
    };
    const Case cases[] = {
        {"a new installation's empty library", {}, {"steel"}, false},
        {"a library without it", {"MS", "AL"}, {"MS", "AL", "steel"}, false},
        {"nothing chosen", {"MS", "AL"}, {"MS", "AL", "steel"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // Each case gets its own folder and library, which take the place of the fixture's MS and
        // AL until the end of the loop body.
        ScopedTestInventory library(folder.path(), c.library);
        job.SetDefaultMaterial(QStringLiteral("steel"));
        job.SetMaterialPerStock(false);
        job.GetRingAt(0)->SetMaterial(QStringLiteral("steel"));
        // Cleared after the setup, so that IsModified() at the end speaks only for the call under
        // test.
        job.SetModifiedFlag(false);
        QStringList offered;
        QString shown;
        AnswerNextDialog([&](CMateSelDlg& dlg) {
            for (int i = 0; i < dlg.MaterialCombo()->count(); ++i)
                offered << dlg.MaterialCombo()->itemText(i);
            shown = dlg.MaterialCombo()->currentText();
            // Index -1 leaves the list without a choice. The job must then keep "steel" and not
            // take over an empty code.
            if (c.clearChoice)
                dlg.MaterialCombo()->setCurrentIndex(-1);
            dlg.accept();
        });
        EXPECT_EQ(SelectDefaultMaterial(job), 0);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(shown, QStringLiteral("steel"));
        EXPECT_EQ(job.GetDefaultMaterial(), QStringLiteral("steel"));
        EXPECT_EQ(job.GetRingAt(0)->GetMaterial(), QStringLiteral("steel"));
        EXPECT_FALSE(job.IsModified());
    }
}

TEST_F(SelectDefaultMaterialTest, ALibraryThatGrewCountsAsAChange) {
    // Stands in for the library editor: it adds CU and returns true as if OK was pressed, so the
    // list grows from two entries to three.
    inventory.Dialogs().editMaterials = [](CsMateDb& lib, const QString&) {
        CsMaterialRec m;
        m.code = QStringLiteral("CU");
        lib.materials.push_back(m);
        return true;
    };
    AnswerNextDialog([](CMateSelDlg& dlg) {
        dlg.OnEditMaterialLibrary();
        EXPECT_EQ(dlg.MaterialCombo()->count(), 3);
        // Chooses exactly what the job already has, so the result of 1 can come only from the
        // larger library.
        Choose(dlg, QStringLiteral("MS"), QStringLiteral("10"), true);
    });
    EXPECT_EQ(SelectDefaultMaterial(job), 1);
    EXPECT_EQ(job.GetDefaultMaterial(), QStringLiteral("MS"));
}

} // namespace
