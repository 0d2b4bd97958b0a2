// F1 in the dialogs and on menu commands, the program's icon on every window,
// and "Arrange Icons", through the real windows of a started program.
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/pages/CGenNamesDlg.h"
#include "foundation/controls/CCustomColSettingsDlg.h"
#include "foundation/controls/CQtUiServices.h"
#include "foundation/controls/CSetMeasureUnitsDlg.h"
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"
#include "inventory/dialogs/CMateEditDlg.h"
#include "inventory/dialogs/CMateSelDlg.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "inventory/dialogs/CStockmarginSettingDlg.h"
#include "output/dialogs/CDrawSetDlg.h"
#include "output/dialogs/CRtfOutputSettings.h"
#include "output/dxf/dialogs/CDxfInfoDialog.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds this fixture anew for each test, so each one starts its own program. app
// points into bed and is valid only after SetUp.
class DialogHelpTest : public ::testing::Test {
protected:
    void SetUp() override { app = &bed.StartApp(); }
    ShellTestBed bed;
    CAnulexApp* app = nullptr;
    CsMateDb library;
    CsStockDb stock;
};

// One row of the F1 test. The title merely labels failures and is not compared with the dialog's
// caption. make gets the program and the databases as arguments, because they do not exist yet
// when the table is filled.
struct HelpCase {
    const char* title;
    int context;
    std::function<std::unique_ptr<QDialog>(CAnulexApp&, CsMateDb&, CsStockDb&)> make;
};

// The rows hold factories, not dialogs: the table is initialised before main runs, and a QWidget
// must not be created before the QApplication.
const HelpCase kHelpCases[] = {
    {"Stock Margins...", 8,
     [](CAnulexApp&, CsMateDb&, CsStockDb&) { return std::make_unique<CStockmarginSettingDlg>(0); }},
    {"Generate names automatically...", 9,
     [](CAnulexApp&, CsMateDb&, CsStockDb&) {
         return std::make_unique<CGenNamesDlg>(EPartKind::Ring, "Ring");
     }},
    {"Change Units...", 13,
     [](CAnulexApp& a, CsMateDb&, CsStockDb&) {
         return std::make_unique<CSetMeasureUnitsDlg>(a.GetSettings().units);
     }},
    {"Report Settings...", 14,
     [](CAnulexApp& a, CsMateDb&, CsStockDb&) {
         return std::make_unique<CRtfOutputSettings>(a.GetReportItems(), 1);
     }},
    {"Select Material...", 15,
     [](CAnulexApp&, CsMateDb&, CsStockDb&) { return std::make_unique<CMateSelDlg>("MS", 10.0, false); }},
    {"Material Library...", 16,
     [](CAnulexApp&, CsMateDb& m, CsStockDb&) { return std::make_unique<CMateEditDlg>(m, QString()); }},
    {"Inventory...", 17,
     [](CAnulexApp&, CsMateDb&, CsStockDb& s) { return std::make_unique<CStockEditDlg>(s, false); }},
    {"Dxf Settings", 18,
     [](CAnulexApp& a, CsMateDb&, CsStockDb&) {
         return std::make_unique<CDxfInfoDialog>(a.GetDxfSettings());
     }},
    {"Add Custom Columns To Table...", 19,
     [](CAnulexApp&, CsMateDb&, CsStockDb&) {
         return std::make_unique<CCustomColSettingsDlg>("Ring", QStringList(),
                                                        [](const QStringList&) { return true; });
     }},
    {"Drawing Settings", 20,
     [](CAnulexApp& a, CsMateDb&, CsStockDb&) { return std::make_unique<CDrawSetDlg>(a.GetDrawSettings()); }},
};

TEST_F(DialogHelpTest, F1InEachDialogOpensTheHelpAtItsContext) {
    for (const HelpCase& c : kHelpCases) {
        std::unique_ptr<QDialog> dlg = c.make(*app, library, stock);
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        // The key goes where the user's focus is; unhandled, it reaches the dialog.
        QWidget* target = dlg->focusWidget() ? dlg->focusWidget() : dlg.get();
        bed.ui->helpCalls.clear();
        QTest::keyClick(target, Qt::Key_F1);
        // This must stop the test, because the next lines read element 0, which an empty list does
        // not have.
        ASSERT_EQ(bed.ui->helpCalls.size(), 1u) << c.title;
        EXPECT_EQ(bed.ui->helpCalls[0].path, bed.ProgramFolder() + "/Anulex.html") << c.title;
        // The first row, with context 8, expects "context-8".
        EXPECT_EQ(bed.ui->helpCalls[0].context, QStringLiteral("context-%1").arg(c.context)) << c.title;
    }
}

// The CSV import dialog has no row in kHelpCases. F1 must still open the help, with an empty
// context; QString treats null and empty as equal, so either passes.
TEST_F(DialogHelpTest, F1InADialogOutsideTheTableOpensTheFirstTopic) {
    CCsvImportSetDlg dlg({"Name"}, {"x"}, "CSV Rings Input...", QString(), "Ring_Csv", 3);
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_F1);
    ASSERT_EQ(bed.ui->helpCalls.size(), 1u);
    EXPECT_EQ(bed.ui->helpCalls[0].context, QString());
}

// Compares the exact text, so an entry written "&Tools" would not match "Tools". The result is
// null when nothing matches, and also when the matching entry is a plain command without a menu.
QMenu* FindMenu(const CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

TEST_F(DialogHelpTest, F1OnAHighlightedMenuCommandOpensItsContext) {
    CMainFrame& frame = *app->GetMainFrame();
    // A command's context differs from that of the dialog with a similar name: kUnitSettings
    // expects 10 here, while Change Units... expects 13 in kHelpCases. kDrawingSettings has none,
    // so the help opens with an empty context.
    const struct {
        int command;
        const char* context;
    } cases[] = {{AppId::kUnitSettings, "context-10"},
                 {AppId::kManageInventory, "context-11"},
                 {AppId::kRtfOutputSettings, "context-12"},
                 {AppId::kDrawingSettings, ""}};
    for (const auto& c : cases) {
        QMenu* tools = FindMenu(frame, "Tools");
        ASSERT_NE(tools, nullptr);
        // popup returns at once, whereas exec would wait until the menu closes and the key could
        // not be sent. The menu is opened again for each row, since F1 is expected to close it.
        tools->popup(QPoint(10, 10));
        tools->setActiveAction(frame.Action(c.command));
        bed.ui->helpCalls.clear();
        QTest::keyClick(tools, Qt::Key_F1);
        ASSERT_EQ(bed.ui->helpCalls.size(), 1u) << c.command;
        EXPECT_EQ(bed.ui->helpCalls[0].context, QString::fromLatin1(c.context)) << c.command;
        EXPECT_FALSE(tools->isVisible()) << c.command;
    }
}

// QIcon offers no comparison of pictures, so icons are compared by what they draw. One size and
// one pixel format keep a mere difference in storage from counting.
QImage IconImage(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(DialogHelpTest, WindowsWithoutAParentShowTheProgramIcon) {
    // What a window shows when it has no icon of its own is the application's;
    // without that, only an own icon shows.
    const QIcon appIcon = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    const QImage program = IconImage(QIcon(QStringLiteral(":/app/anulex.png")));
    // If the resource were missing, both sides could be null images, which compare equal, and the
    // checks below would pass without an icon.
    ASSERT_FALSE(program.isNull());
    CMateEditDlg materials(library, QString());
    CStockEditDlg inventory(stock, false);
    CCsvImportSetDlg import({"Name"}, {"x"}, "CSV Rings Input...", QString(), "Ring_Csv", 3);
    for (CBoldFontDlg* dlg : std::initializer_list<CBoldFontDlg*>{&materials, &inventory, &import}) {
        dlg->EnsureInitialized();
        EXPECT_EQ(IconImage(dlg->windowIcon()), program) << dlg->windowTitle().toStdString();
    }
    const QString helpFile = bed.ProgramFolder() + "/Anulex.html";
    // The real services are used here instead of the recording ones in bed, since a real help
    // window is needed to read its icon.
    CQtUiServices services;
    services.ShowHelp(helpFile, QStringLiteral("context-1"));
    QTextBrowser* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible())
            help = browser;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(IconImage(help->windowIcon()), program);
    QApplication::setWindowIcon(appIcon);
}

TEST_F(DialogHelpTest, TheStartedProgramGivesEveryWindowItsIcon) {
    // Qt falls back to the application's icon for a window without its own, so this one check
    // covers such windows.
    EXPECT_EQ(IconImage(QApplication::windowIcon()), IconImage(QIcon(QStringLiteral(":/app/anulex.png"))));
}

TEST_F(DialogHelpTest, ArrangeIconsPutsTheMinimisedJobWindowsInARowAlongTheBottom) {
    CMainFrame& frame = *app->GetMainFrame();
    frame.showNormal();
    frame.resize(1000, 700);
    app->GetDocManager().OpenDocumentFile(bed.WriteJobFile("second.anj"));
    app->GetDocManager().OpenDocumentFile(bed.WriteJobFile("third.anj"));
    QMdiArea& area = *frame.MdiArea();
    // Creation order keeps the indexes fixed while windows are activated and minimised: 0 is the
    // job the program started with, 1 is second.anj and 2 is third.anj.
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 3);
    for (QMdiSubWindow* w : windows)
        w->showNormal();
    windows[1]->setGeometry(20, 30, 400, 300);
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    windows[0]->move(300, 40); // dragged away by the user
    area.setActiveSubWindow(windows[1]);
    ASSERT_TRUE(windows[0]->isMinimized());
    ASSERT_FALSE(windows[1]->isMinimized());
    ASSERT_EQ(windows[1]->geometry(), QRect(20, 30, 400, 300));
    frame.Action(AppId::kWindowArrange)->trigger();
    // QRect::bottom() is the last row inside, so 1 is added to get the edge. In a viewport 600
    // high the edge is 600, and a minimised window 30 high belongs at y 570.
    const int bottom = area.viewport()->rect().bottom() + 1;
    EXPECT_EQ(windows[0]->geometry().topLeft(), QPoint(0, bottom - windows[0]->height()));
    // The second icon starts where the first ends; windows[1], which is not minimised, leaves no
    // gap in the row.
    EXPECT_EQ(windows[2]->geometry().topLeft(), QPoint(windows[0]->width(), bottom - windows[2]->height()));
    EXPECT_TRUE(windows[0]->isMinimized());
    EXPECT_EQ(windows[1]->geometry(), QRect(20, 30, 400, 300)); // not tiled
}

} // namespace
