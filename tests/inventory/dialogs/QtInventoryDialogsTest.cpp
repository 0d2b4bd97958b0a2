/*
 * Opens the real material library and stock dialogs through CQtInventoryDialogs and checks that OK
 * comes back as true and Cancel as false. Each test queues its answer with AnswerNext first and
 * only then makes the call that shows the dialog. The answer runs inside the dialog and records
 * what it sees in locals of the test, which are checked after the call returns.
 */
#include "foundation/grid/CSGridWnd.h"
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/CMateEditDlg.h"
#include "inventory/dialogs/CQtInventoryDialogs.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"
#include "support/dialogs/DialogTestApp.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `answer` on the next modal dialog of type T, then closes it with Cancel
// if it is still open.
template <typename T>
void AnswerNext(std::function<void(T&)> answer) {
    // The zero timer fires once an event loop runs, here the modal dialog's own, so it must be
    // queued before the dialog is opened.
    QTimer::singleShot(0, [answer] {
        if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            answer(*dlg);
            // An answer that called accept() has already hidden the dialog, so its result is not
            // overwritten by a Cancel.
            if (dlg->isVisible())
                dlg->reject();
        }
    });
}

class QtInventoryDialogsTest : public ::testing::Test {
protected:
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir folder;
    // Takes the path of folder, which therefore has to be declared above it.
    ScopedTestInventory inventory{folder.path(), {}};
    CQtInventoryDialogs dialogs;
};

TEST_F(QtInventoryDialogsTest, TheLibraryDialogAnswersItsButton) {
    CsMateDb library;
    library.materials.resize(2);
    library.materials[1].code = QStringLiteral("AL");
    QString shownCode;
    AnswerNext<CMateEditDlg>([&shownCode](CMateEditDlg& dlg) {
        // Row 0 of the grid holds the column titles, so materials[1] is found in row 2.
        shownCode = dlg.Grid()->GetValueRowCol(2, CMateEditDlg::kColCode);
        dlg.accept();
    });
    EXPECT_TRUE(dialogs.EditMaterials(library, QStringLiteral("AL")));
    EXPECT_EQ(shownCode, QStringLiteral("AL"));
    AnswerNext<CMateEditDlg>([](CMateEditDlg& dlg) { dlg.reject(); });
    EXPECT_FALSE(dialogs.EditMaterials(library, QString()));
}

TEST_F(QtInventoryDialogsTest, TheStockDialogOpensInTheModeAsked) {
    CsStockDb stock;
    // Starts as the opposite of the expected value, so a dialog that never opened fails the check.
    bool selection = true;
    AnswerNext<CStockEditDlg>([&selection](CStockEditDlg& dlg) {
        selection = dlg.IsSelectionMode();
        dlg.accept();
    });
    EXPECT_TRUE(dialogs.ManageStock(stock));
    EXPECT_FALSE(selection);
    AnswerNext<CStockEditDlg>([&selection](CStockEditDlg& dlg) {
        selection = dlg.IsSelectionMode();
        dlg.reject();
    });
    EXPECT_FALSE(dialogs.SelectStock(stock, nullptr));
    EXPECT_TRUE(selection);
}

} // namespace
