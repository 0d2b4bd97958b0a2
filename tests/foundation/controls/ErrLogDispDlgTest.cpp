/*
 * Checks the dialog that lists the entries of an error reporter, and the way in which Report()
 * opens it. The first tests build the dialog themselves and call InitDialog(), which fills the
 * grid without a modal loop. The last two install CErrLogDisplay and call Report(), which shows
 * the dialog if there is something to list and otherwise the given text. Both remove that display
 * at the end, so that it does not stay in force for later tests.
 */
#include "foundation/controls/CErrLogDispDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/install/CErrorReporter.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The debug note sits between the error and the warning. Left out, the warning is row 2; included,
// the note itself is row 2, which shows that the list keeps the order of entry.
CErrorReporter MakeReporter() {
    CErrorReporter r;
    r.AddError("Installation", "Folder missing", "/data/Dbif");
    r.AddEntry(u'D', "Installation", "checked", "/data");
    r.AddWarning("Installation", "File missing", "/prog/Tips.txt");
    return r;
}

TEST(ErrLogDispDlg, ListsEntriesReadOnlyAndColouredByKind) {
    const CErrorReporter reporter = MakeReporter();
    CErrLogDispDlg dialog("Installation Warnings and Errors...", reporter, false);
    ASSERT_TRUE(dialog.InitDialog());
    CSGridWnd& grid = *dialog.Grid();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Installation Warnings and Errors..."));
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(0, 3), QStringLiteral("ErrMsg"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("Err"));
    EXPECT_EQ(grid.GetValueRowCol(1, 4), QStringLiteral("/data/Dbif"));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("Wrn"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("File missing"));
    // A cell without a colour compares as 0, so a missing colour fails the check instead of
    // reading an empty optional.
    EXPECT_EQ(grid.GetStyleRowCol(1, 2).interior.value_or(0), GridRgb(248, 144, 144));
    EXPECT_EQ(grid.GetStyleRowCol(2, 2).interior.value_or(0), GridRgb(255, 255, 0));
    EXPECT_TRUE(grid.IsCellUserReadOnly(1, 3));
    EXPECT_FALSE(grid.GetAllowDeleteRows());
    EXPECT_FALSE(grid.GetAllowAppendRow());
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST(ErrLogDispDlg, DebugNotesOnlyWhenAskedForInCyan) {
    const CErrorReporter reporter = MakeReporter();
    CErrLogDispDlg dialog("c", reporter, true);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(dialog.Grid()->GetRowCount(), 3);
    EXPECT_EQ(dialog.Grid()->GetValueRowCol(2, 1), QStringLiteral("Dbg"));
    EXPECT_EQ(dialog.Grid()->GetStyleRowCol(2, 1).interior.value_or(0), GridRgb(0, 255, 255));
}

TEST(ErrLogDispDlg, NoEntriesClosesAtOnceWithOne) {
    const CErrorReporter empty;
    CErrLogDispDlg dialog("c", empty, false);
    // With nothing to list, DoModal() returns 1 without waiting, so no timer is needed to close
    // the dialog. The grid is never made.
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.Grid(), nullptr);
}

TEST(ErrLogDispDlg, ReportWithWarningsOnlyShowsTheList) {
    CScopedFakeUiServices ui;
    InstallErrorReportDisplay(std::make_unique<CErrLogDisplay>());
    CErrorReporter reporter;
    reporter.AddWarning("Installation", "File missing", "Tips.txt");
    QString shownTitle;
    // -1 cannot be a row count, so a dialog that never opened is told apart from an empty list.
    int shownRows = -1;
    // Queued before Report(), which blocks while the dialog is open. Without the accept() in this
    // callback the test would hang.
    QTimer::singleShot(0, [&] {
        if (auto* dlg = qobject_cast<CErrLogDispDlg*>(QApplication::activeModalWidget())) {
            shownTitle = dlg->windowTitle();
            shownRows = dlg->Grid()->GetRowCount();
            dlg->accept();
        }
    });
    reporter.Report("Installation Warnings and Errors...", "nothing");
    EXPECT_EQ(shownTitle, QStringLiteral("Installation Warnings and Errors..."));
    EXPECT_EQ(shownRows, 1);
    // The list takes the place of the message: the text "nothing" must not be shown as well.
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(reporter.GetErrorCount(), 0);
    InstallErrorReportDisplay(nullptr);
}

TEST(ErrLogDispDlg, NothingToReportShowsTheTextOrNothing) {
    CScopedFakeUiServices ui;
    InstallErrorReportDisplay(std::make_unique<CErrLogDisplay>());
    CErrorReporter reporter;
    reporter.Report("c", "");
    // An empty text means that even the message is left out.
    EXPECT_TRUE(ui->messages.empty());
    reporter.Report("c", "All fine");
    EXPECT_EQ(ui->MessageTexts(), QStringList({"All fine"}));
    InstallErrorReportDisplay(nullptr);
}
} // namespace
