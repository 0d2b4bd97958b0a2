/*
 * Checks that the status bar shows an action's status tip while the mouse is over its tool bar
 * button or its menu entry is highlighted, and the idle text otherwise. The fixture shows the
 * window and waits until it is exposed before a test moves the mouse or opens a menu. The tests
 * process pending events after each such step, before they read the message.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

const QString kIdle = QStringLiteral("For Help, press F1");

class StatusTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }
    QString Message() const { return frame->statusBar()->currentMessage(); }

    ShellTestBed bed;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(StatusTextTest, EveryToolBarButtonShowsItsPromptWhileTheMouseIsOverIt) {
    QToolBar* bar = frame->ToolBar();
    QStringList prompts;
    for (QAction* action : bar->actions()) {
        QWidget* button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseMove(button, button->rect().center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(action->statusTip().isEmpty()) << action->text().toStdString();
        EXPECT_EQ(Message(), action->statusTip()) << action->text().toStdString();
        // With two equal prompts the message check could not tell whether the status bar had
        // followed the mouse to the next button.
        EXPECT_FALSE(prompts.contains(action->statusTip()));
        prompts << action->statusTip();
    }
    // Off the tool bar the idle text comes back.
    QWidget* away = frame->statusBar();
    QTest::mouseMove(away, away->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Message(), kIdle);
}

TEST_F(StatusTextTest, EveryMenuCommandShowsItsPromptWhileHighlighted) {
    int checked = 0;
    for (QAction* title : frame->menuBar()->actions()) {
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        // popup() returns at once, unlike exec(), so the test can go on to highlight the entries.
        menu->popup(frame->mapToGlobal(QPoint(20, 40)));
        QCoreApplication::processEvents();
        for (QAction* action : menu->actions()) {
            // Placed before the skip below, so greyed commands need a prompt as well.
            EXPECT_TRUE(action->isSeparator() || action->data().toInt() == 0 ||
                        !action->statusTip().isEmpty())
                << action->text().toStdString();
            // Recent files and window entries carry no command; a greyed
            // entry cannot be highlighted.
            if (action->isSeparator() || action->data().toInt() == 0 || !action->isEnabled())
                continue;
            menu->setActiveAction(action);
            QCoreApplication::processEvents();
            EXPECT_FALSE(action->statusTip().isEmpty()) << action->text().toStdString();
            EXPECT_EQ(Message(), action->statusTip()) << action->text().toStdString();
            ++checked;
        }
        menu->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(Message(), kIdle) << title->text().toStdString();
    }
    // Keeps the test from passing when nearly all entries were skipped.
    EXPECT_GT(checked, 30);
}
