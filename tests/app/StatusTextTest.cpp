/*
 * Checks that the status bar shows the right prompt for tool bar buttons and menu entries, and
 * that its lock indicators follow the keyboard. The fixture starts a new program for each test and
 * waits until its main window is exposed, since the tests send pointer moves to real widgets. They
 * then process events and compare the current message with the action's status tip, and with the
 * idle text once the pointer or menu has gone. The lock test swaps in a fake key state whose
 * values it changes while the window runs.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/KeyLockState.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

const QString kIdle = QStringLiteral("For Help, press F1");

class StatusTextTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests use `frame` without
    // checking it again.
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }
    QString Message() const { return frame->statusBar()->currentMessage(); }

    // Owns the program and with it the main window; `frame` is a plain pointer that is valid as
    // long as the bed's program runs.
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
        // The status tip arrives through events, so they must be processed before the message is
        // read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(action->statusTip().isEmpty()) << action->text().toStdString();
        EXPECT_EQ(Message(), action->statusTip()) << action->text().toStdString();
        // Compared before its own prompt is added, so a hit means two buttons share the same text.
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
        // popup() returns at once, where exec() would block the test until the menu closes.
        menu->popup(frame->mapToGlobal(QPoint(20, 40)));
        QCoreApplication::processEvents();
        for (QAction* action : menu->actions()) {
            // Comes before the skip below, so a greyed command without a prompt is caught too.
            EXPECT_TRUE(action->isSeparator() || action->data().toInt() == 0 ||
                        !action->statusTip().isEmpty())
                << action->text().toStdString();
            // Recent files and window entries carry no command; a greyed
            // entry cannot be highlighted.
            if (action->isSeparator() || action->data().toInt() == 0 || !action->isEnabled())
                continue;
            // Highlights the entry directly, without depending on the pointer position.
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
    // Guards against a run that passes because nearly all entries were skipped.
    EXPECT_GT(checked, 30);
}

namespace {
// Returns the first entry whose text starts with `start`, or null. The text is compared with its
// "&" mnemonic, so callers write "&1 recent.anj".
QAction* EntryOf(QMenu& menu, const QString& start) {
    for (QAction* action : menu.actions())
        if (action->text().startsWith(start))
            return action;
    return nullptr;
}
// Opens the menu from the menu bar, as the user does.
QMenu* OpenMenu(CMainFrame& frame, const char* title) {
    for (QAction* entry : frame.menuBar()->actions())
        if (entry->text() == QLatin1String(title)) {
            // The menu is only on its way to the screen when this returns, so callers wait for its
            // exposure before moving the pointer in it.
            frame.menuBar()->setActiveAction(entry);
            return entry->menu();
        }
    return nullptr;
}
} // namespace

// The entries without a command of their own (recent files, job windows)
// and the greyed "Check for updates..." give their prompts too.
TEST_F(StatusTextTest, RecentFilesWindowsAndTheGreyedEntryShowTheirPrompts) {
    const QString job = bed.WriteJobFile(QStringLiteral("recent.anj"));
    bed.App()->GetDocManager().OpenDocumentFile(job);
    // Brings the recent files and window entries up to date with the job just opened.
    frame->UpdateMenus();
    struct Entry {
        const char* menu;
        QString start;
        QString prompt;
    };
    // The numbers follow from the start: StartApp already made one untitled job, so recent.anj is
    // window 2, while it is the first and so far only recent file.
    const Entry entries[] = {
        {"&File", QStringLiteral("&1 recent.anj"), QStringLiteral("Open the job ")},
        {"&Window", QStringLiteral("&2 recent.anj"), QStringLiteral("Activate the window recent.anj")},
        {"&Help", QStringLiteral("Check for updates..."), QString()},
    };
    for (const Entry& e : entries) {
        QMenu* menu = OpenMenu(*frame, e.menu);
        ASSERT_NE(menu, nullptr) << e.menu;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* action = EntryOf(*menu, e.start);
        ASSERT_NE(action, nullptr) << e.start.toStdString();
        EXPECT_FALSE(action->statusTip().isEmpty());
        EXPECT_TRUE(action->statusTip().startsWith(e.prompt)) << action->statusTip().toStdString();
        // The menu takes a pointer that has moved since it opened.
        const QPoint at = menu->actionGeometry(action).center();
        // Real pointer moves are used here because the greyed entry is among the cases and cannot
        // be highlighted like an enabled command.
        QTest::mouseMove(menu, at - QPoint(4, 0));
        QTest::mouseMove(menu, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(Message(), action->statusTip()) << e.start.toStdString();
        menu->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(Message(), kIdle) << e.start.toStdString();
    }
    EXPECT_TRUE(QDir::toNativeSeparators(job).endsWith(QStringLiteral("recent.anj")));
}

namespace {
// Lock states a test sets; none means the desktop does not say.
struct LockStates {
    std::optional<bool> caps, num, scroll;
};
// Answers from the test's own LockStates, so the test can press and release locks without a
// keyboard.
class CFakeKeyLockState : public CKeyLockState {
public:
    explicit CFakeKeyLockState(const LockStates& states) : m_states(states) {}
    std::optional<bool> IsLocked(ELockKey key) const override {
        switch (key) {
        case ELockKey::Caps:
            return m_states.caps;
        case ELockKey::Num:
            return m_states.num;
        case ELockKey::Scroll:
            return m_states.scroll;
        }
        return std::nullopt;
    }

private:
    // A reference, not a copy: the test changes its LockStates later and the fake must report the
    // new values. The referenced object has to outlive the fake.
    const LockStates& m_states;
};
} // namespace

// CAP, NUM and SCRL follow the keyboard's locks; one the desktop does not
// report stays greyed.
TEST_F(StatusTextTest, LockIndicatorsFollowTheKeyboard) {
    // Indicator indexes are fixed: 0 is CAP, 1 is NUM, 2 is SCRL.
    EXPECT_EQ(frame->LockIndicator(0)->text(), "CAP");
    EXPECT_EQ(frame->LockIndicator(1)->text(), "NUM");
    EXPECT_EQ(frame->LockIndicator(2)->text(), "SCRL");
    // Here the desktop reports nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(frame->LockIndicator(i)->isEnabled()) << i;

    // Caps on, Num off, Scroll unknown. Off and unknown look the same, greyed, so just indicator 0
    // is enabled. The checks do not wait, so SetKeyLockState must show the state at once.
    LockStates states{true, false, std::nullopt};
    frame->SetKeyLockState(std::make_unique<CFakeKeyLockState>(states));
    EXPECT_TRUE(frame->LockIndicator(0)->isEnabled());
    EXPECT_FALSE(frame->LockIndicator(1)->isEnabled());
    EXPECT_FALSE(frame->LockIndicator(2)->isEnabled());

    // A lock pressed later shows without anything else happening.
    states = {false, true, true};
    // No event announces the change, so the window has to look again by itself; the macro runs the
    // event loop for up to 2 seconds. The other two are checked without waiting, so one refresh
    // must update all three.
    QTRY_VERIFY_WITH_TIMEOUT(frame->LockIndicator(1)->isEnabled(), 2000);
    EXPECT_FALSE(frame->LockIndicator(0)->isEnabled());
    EXPECT_TRUE(frame->LockIndicator(2)->isEnabled());
    // The window lives on in the bed after this test body, while `states` ends with it, so the
    // fake holding the reference is dropped first.
    frame->SetKeyLockState(nullptr);
}
