#include "app/CommandTable.h"

#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(CommandTable, EveryCommandHasItsOwnNumberAndAPromptAndEveryMenuEntryIsACommand) {
    std::set<int> ids;
    for (const CCommand& command : Commands()) {
        EXPECT_TRUE(ids.insert(command.id).second) << command.id;
        EXPECT_NE(QString::fromLatin1(command.statusPrompt).trimmed(), "") << command.menuText;
        EXPECT_NE(command.enabled, nullptr) << command.menuText;
    }
    for (auto menus : {MenusWithoutJob(), MenusWithJob()})
        for (const CMenuLayout& menu : menus)
            for (int item : menu.items)
                EXPECT_TRUE(item <= kMenuSeparator || FindCommand(item)) << menu.title << " " << item;
}

class CommandTableFrameTest : public ::testing::Test {
protected:
    void SetUp() override { frame = bed.StartApp().GetMainFrame(); }
    void CloseTheJob() {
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
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(frame, &leave);
        EXPECT_EQ(frame->statusBar()->currentMessage(), "For Help, press F1");
    }
    for (const CCommand& command : Commands())
        EXPECT_EQ(frame->Action(command.id)->statusTip(), command.statusPrompt) << command.menuText;
}

TEST_F(CommandTableFrameTest, EachActionFollowsItsEnablingRuleAndCommandsWithoutHandlerStayGrey) {
    ASSERT_NE(frame, nullptr);
    for (bool jobOpen : {true, false}) {
        if (!jobOpen)
            CloseTheJob();
        for (const CCommand& command : Commands()) {
            const bool expected =
                command.handler != nullptr && (command.enabled != &EnabledWithJob || jobOpen);
            EXPECT_EQ(frame->Action(command.id)->isEnabled(), expected)
                << command.menuText << (jobOpen ? " with a job" : " without a job");
        }
    }
}

} // namespace
