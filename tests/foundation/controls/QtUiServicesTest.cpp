/*
 * Runs the Qt implementation of the UI services against real message boxes and help windows.
 * ShowMessage, and ShowHelp with a missing file, block in a modal loop, so a zero timer is queued
 * beforehand; it fires inside that loop, finds the active modal widget and closes it. The help
 * tests write a small HTML file into a temporary folder, open it through ShowHelp and look for the
 * QTextBrowser among the application's widgets.
 */
#include "foundation/controls/CQtUiServices.h"
#include "support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The binary's one widget application, made before the first test.
QApplication& App() {
    // Nothing is created here: the application object must already exist and be a QApplication,
    // since the result of the cast is dereferenced unchecked.
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Presses the button with `text` of the message box that is about to open.
void PressLater(const QString& text, QString* seenText, QString* seenCaption) {
    // Must be queued before the box opens, because the caller is blocked from then on. The capture
    // by value copies `text`, whose temporary is gone by the time the timer fires; the two output
    // pointers must stay valid until the box has closed.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seenText = box->text();
        *seenCaption = box->windowTitle();
        // Qt may put an ampersand into a button text to mark its shortcut key, so "&No" has to be
        // compared as "No".
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == text)
                b->click();
    });
}

TEST(QtUiServices, MessageBoxGivesTheAnswerOfThePressedButton) {
    App();
    CQtUiServices ui;
    CMessageRequest r;
    r.text = "Delete the row?";
    r.caption = "Stock";
    r.buttons = MsgButtons::YesNoCancel;
    QString text, caption;
    PressLater("No", &text, &caption);
    EXPECT_EQ(ui.ShowMessage(r), MsgAnswer::No);
    EXPECT_EQ(text, "Delete the row?");
    EXPECT_EQ(caption, "Stock");
}

TEST(QtUiServices, EscapeGivesCancelWhenOffered) {
    App();
    CQtUiServices ui;
    CMessageRequest r;
    r.text = "Go on?";
    r.buttons = MsgButtons::OkCancel;
    // reject() is what a dialog does on the Escape key. The request offers OK and Cancel, and the
    // dismissal must map to Cancel.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    EXPECT_EQ(ui.ShowMessage(r), MsgAnswer::Cancel);
}

TEST(QtUiServices, HelpOpensAtTheContextsAnchorInOneWindow) {
    App();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Anulex.html";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1 id=\"top\">Help</h1><h2 id=\"context-5\">Summary page</h2></body></html>");
    // Closing flushes the text to disk; the browser opens the file by its path and could otherwise
    // find it empty.
    f.close();
    CQtUiServices ui;
    ui.ShowHelp(path, "context-5");
    // The second call has no anchor and must reuse the window of the first one.
    ui.ShowHelp(path, "");
    int browsers = 0;
    // This goes through the top-level widgets of the whole application, so a help window left
    // behind by another test would be counted too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w)) {
            ++browsers;
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->source().toLocalFile(), path);
        }
    EXPECT_EQ(browsers, 1);
}

// On a small screen the help window keeps to what the screen offers.
TEST(QtUiServices, HelpWindowFitsTheScreen) {
    App();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Anulex.html";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1 id=\"top\">Help</h1></body></html>");
    f.close();
    CQtUiServices ui;
    ui.ShowHelp(path, "");
    QTextBrowser* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w))
            help = b;
    ASSERT_NE(help, nullptr);
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // A precondition on the test screen: from 1060 pixels of width on, the window could fit
    // without being limited and the checks below would prove nothing.
    ASSERT_LT(room.width(), 1060) << "the test screen is larger than the help window's own size";
    EXPECT_LE(help->width(), room.width());
    EXPECT_LE(help->height(), room.height());
    // The lower bound keeps a tiny window from passing as one that fits.
    EXPECT_GT(help->width(), room.width() / 2);
}

// Help asked for from a modal dialog belongs to it, so the dialog does not
// block it; asked for later without one, it stands alone again.
TEST(QtUiServices, HelpFromAModalDialogIsNotBlockedByIt) {
    App();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Anulex.html";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h2 id=\"context-16\">Material Library</h2></body></html>");
    f.close();
    CQtUiServices ui;
    QDialog dialog;
    // QPointer becomes null when the browser is deleted, so the check after exec() shows that the
    // window outlived the closing of the dialog.
    QPointer<QTextBrowser> help;
    // Runs while the dialog is modal, which is the situation under test. reject() at the end is
    // what lets exec() return.
    QTimer::singleShot(0, [&] {
        ui.ShowHelp(path, "context-16");
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w))
                help = b;
        dialog.reject();
    });
    dialog.exec();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parentWidget(), &dialog);
    // With no modal dialog open, the window is detached from its parent. This also matters for its
    // lifetime, as a widget still parented to the dialog would be deleted along with it.
    ui.ShowHelp(path, "");
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(help->isVisible());
}

TEST(QtUiServices, MissingHelpFileIsReported) {
    App();
    CQtUiServices ui;
    QString text, caption;
    // If no message box appears, `text` stays empty and the check for the path fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    ui.ShowHelp("/no/such/Anulex.html", "context-1");
    EXPECT_TRUE(text.contains("/no/such/Anulex.html"));
}

} // namespace
