#include "foundation/controls/CQtUiServices.h"
#include "support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "qt_ui_services_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Presses the button with `text` of the message box that is about to open.
void PressLater(const QString& text, QString* seenText, QString* seenCaption) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seenText = box->text();
        *seenCaption = box->windowTitle();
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
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    EXPECT_EQ(ui.ShowMessage(r), MsgAnswer::Cancel);
}

} // namespace
