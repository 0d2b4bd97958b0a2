/*
 * Checks the command table by itself and then against the actions, status bar, toolbar and menus
 * of a started main frame. The frame tests share a fixture that starts the program before each
 * test, and they rely on a job being open at that point. Help clicks are sent as Qt events, and
 * the calls they cause are read from the bed's recorded list, which is cleared before each click
 * so that its size counts that click alone.
 */
#include "app/CommandTable.h"

#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(CommandTable, EveryCommandHasItsOwnNumberAndAPromptAndEveryMenuEntryIsACommand) {
    std::set<int> ids;
    for (const CCommand& command : Commands()) {
        // insert() reports false in second when the number is already in the set, so the failure
        // names the later of two commands with the same number.
        EXPECT_TRUE(ids.insert(command.id).second) << command.id;
        EXPECT_NE(QString::fromLatin1(command.statusPrompt).trimmed(), "") << command.menuText;
        EXPECT_NE(command.enabled, nullptr) << command.menuText;
    }
    // Values up to kMenuSeparator are layout entries and pass without a lookup; a larger value
    // must be found in the command table. The layouts with and without a job are both walked.
    for (auto menus : {MenusWithoutJob(), MenusWithJob()})
        for (const CMenuLayout& menu : menus)
            for (int item : menu.items)
                EXPECT_TRUE(item <= kMenuSeparator || FindCommand(item)) << menu.title << " " << item;
}

class CommandTableFrameTest : public ::testing::Test {
protected:
    void SetUp() override { frame = bed.StartApp().GetMainFrame(); }
    void CloseTheJob() {
        // Closing the child leaves its deletion pending. It is delivered before UpdateMenus, so
        // that the menus are worked out with the job really gone.
        frame->ActiveChild()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame->UpdateMenus();
    }
    ShellTestBed bed;
    CMainFrame* frame = nullptr;
};

struct PromptCase {
    int id;
    const char* prompt;
};

TEST_F(CommandTableFrameTest, PointingAtACommandShowsItsPromptThenTheIdleText) {
    ASSERT_NE(frame, nullptr);
    const PromptCase cases[] = {
        {AppId::kOptimizeJob, "Optimize the job: nest the parts on the stock plates"},
        {AppId::kFileNew, "Start a new job from the default job"},
        {AppId::kManageInventory, "Edit the stock plates and materials of the inventory"},
        {AppId::kFilePrint, "Print the active job"},
    };
    for (const PromptCase& c : cases) {
        QAction* action = frame->Action(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->statusTip(), c.prompt);
        action->showStatusText(frame);
        EXPECT_EQ(frame->statusBar()->currentMessage(), c.prompt);
        // An empty status tip is what Qt sends when the pointer leaves an action. The frame must
        // answer it with the idle text, not with a blank status bar.
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(frame, &leave);
        EXPECT_EQ(frame->statusBar()->currentMessage(), "For Help, press F1");
    }
    // The cases above pin a few texts word for word; this loop compares every action with its
    // table entry.
    for (const CCommand& command : Commands())
        EXPECT_EQ(frame->Action(command.id)->statusTip(), command.statusPrompt) << command.menuText;
}

TEST_F(CommandTableFrameTest, EachActionFollowsItsEnablingRuleAndCommandsWithoutHandlerStayGrey) {
    ASSERT_NE(frame, nullptr);
    // The open state has to come first, because the job is closed for the second pass and not
    // opened again.
    for (bool jobOpen : {true, false}) {
        if (!jobOpen)
            CloseTheJob();
        for (const CCommand& command : Commands()) {
            // A command with a handler and EnabledWithJob is expected enabled in the first pass
            // and grey in the second. With any other rule it is expected enabled in both, and with
            // a null handler in neither.
            const bool expected =
                command.handler != nullptr && (command.enabled != &EnabledWithJob || jobOpen);
            EXPECT_EQ(frame->Action(command.id)->isEnabled(), expected)
                << command.menuText << (jobOpen ? " with a job" : " without a job");
        }
    }
}

struct HelpCase {
    int id;
    const char* context; // the help file's anchor; "" its first topic
};

// Shift+F1 puts the program in help mode; the click then arrives as a help
// event on the button or the menu.
void ClickForHelp(QWidget* widget, QPoint at) {
    // The event carries the same point twice, in the widget's coordinates and in the screen's.
    QHelpEvent event(QEvent::WhatsThis, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

TEST_F(CommandTableFrameTest, HelpOnAClickedButtonOrMenuItemOpensItsCommandsContext) {
    ASSERT_NE(frame, nullptr);
    const HelpCase buttons[] = {{AppId::kManageInventory, "context-11"},
                                {AppId::kRtfOutputSettings, "context-12"},
                                {AppId::kFileNew, ""}};
    for (const HelpCase& c : buttons) {
        QWidget* button = frame->ToolBar()->widgetForAction(frame->Action(c.id));
        ASSERT_NE(button, nullptr) << c.id;
        bed.ui->helpCalls.clear();
        ClickForHelp(button, QPoint(2, 2));
        ASSERT_EQ(bed.ui->helpCalls.size(), 1u) << c.id;
        EXPECT_EQ(bed.ui->helpCalls[0].context, c.context) << c.id;
    }
    QMenu* tools = nullptr;
    for (QAction* entry : frame->menuBar()->actions())
        if (entry->text() == "Tools")
            tools = entry->menu();
    ASSERT_NE(tools, nullptr);
    tools->adjustSize(); // laid out as when it opens
    // The menu is never opened here, so the item's rectangle depends on the adjustSize call above.
    // An action missing from the menu gives an empty rectangle, which the next line catches.
    const QRect item = tools->actionGeometry(frame->Action(AppId::kUnitSettings));
    ASSERT_FALSE(item.isEmpty());
    bed.ui->helpCalls.clear();
    ClickForHelp(tools, item.center());
    ASSERT_EQ(bed.ui->helpCalls.size(), 1u);
    EXPECT_EQ(bed.ui->helpCalls[0].context, "context-10");
}

} // namespace
