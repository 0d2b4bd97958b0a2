/*
 * Answers the program's requests for messages, file names, printing, mail and help through Qt
 * dialogs and detached desktop programs. A message request is translated into Qt's buttons and the
 * clicked one is translated back, so callers deal only in MsgAnswer values. Printing tries an
 * office program first and falls back to opening the file. The help window is the one thing kept
 * between calls; it moves from owner to owner and is made again if an owner took it down.
 */
#include "foundation/controls/CQtUiServices.h"

#include "foundation/controls/CHelpBrowser.h"
#include "foundation/controls/ProgramIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The help window's own size, but never more than the screen offers: at
// 1024 x 768 its text would run off the right edge. The frame and title bar
// need room around it as well.
QSize HelpWindowSize(const QScreen* screen) {
    const QSize preferred(1060, 760);
    if (!screen)
        return preferred;
    // boundedTo takes the smaller width and the smaller height separately. With 1024 x 768
    // available, the limit is 1008 x 720 and the window gets exactly that; with 1920 x 1080 it
    // keeps 1060 x 760.
    return preferred.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
}

QMessageBox::StandardButton ToQtButton(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Abort:
        return QMessageBox::Abort;
    case MsgAnswer::Retry:
        return QMessageBox::Retry;
    case MsgAnswer::Ignore:
        return QMessageBox::Ignore;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The count bounds the index given to ButtonAnswer, so it must agree with the number of answers
// that function has for each set.
int ButtonCount(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return 1;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNo:
    case MsgButtons::RetryCancel:
        return 2;
    case MsgButtons::YesNoCancel:
    case MsgButtons::AbortRetryIgnore:
        return 3;
    }
    return 1;
}

// Escape or the window's close box: Cancel when offered, else the answer a
// system message box gives (No for Yes/No, Abort for Abort/Retry/Ignore, OK).
MsgAnswer EscapeAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    case MsgButtons::Ok:
        break;
    }
    return MsgAnswer::Ok;
}

QString Caption(const QString& caption) {
    if (!caption.isEmpty())
        return caption;
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Anulex") : name;
}

QString FindPrinterProgram() {
    // The names are tried in this order and the first one on the search path wins; an empty result
    // sends PrintFile to its fallback.
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

CQtUiServices::CQtUiServices() = default;

CQtUiServices::~CQtUiServices() {
    // The window may already have been deleted along with a dialog that owned it. The QPointer is
    // null then, and deleting null does nothing.
    delete m_help.data();
}

MsgAnswer CQtUiServices::ShowMessage(const CMessageRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), Caption(request.caption), request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const int count = ButtonCount(request.buttons);
    // The buttons have to be in the box before the default and escape buttons are set, because
    // both are looked up among those already added.
    for (int i = 0; i < count; ++i)
        box.addButton(ToQtButton(ButtonAnswer(request.buttons, i)));
    box.setDefaultButton(ToQtButton(ButtonAnswer(request.buttons, request.defaultButton)));
    box.setEscapeButton(box.button(ToQtButton(EscapeAnswer(request.buttons))));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // Only the answers that were offered are compared. For YesNo, a click on No fails at index 0
    // and matches at index 1; a result that matches none counts as Escape.
    for (int i = 0; i < count; ++i) {
        const MsgAnswer answer = ButtonAnswer(request.buttons, i);
        if (ToQtButton(answer) == clicked)
            return answer;
    }
    return EscapeAnswer(request.buttons);
}

QString CQtUiServices::RunFileDialog(const CFileDialogRequest& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialPath,
                       FileFilterToQt(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to accept a name that does not exist yet, so mustExist matters only when opening.
    dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (save && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo initial(request.initialPath);
    // A directory only sets where the dialog starts, while a file path is also preselected as the
    // name.
    if (!request.initialPath.isEmpty() && !initial.isDir())
        dialog.selectFile(request.initialPath);
    // Cancelling gives an empty string, which callers must take as no choice made.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

QString CQtUiServices::GetOpenFileName(const CFileDialogRequest& request) {
    return RunFileDialog(request, false);
}

QString CQtUiServices::GetSaveFileName(const CFileDialogRequest& request) {
    return RunFileDialog(request, true);
}

bool CQtUiServices::OpenWithDesktop(const QString& pathOrUrl) {
    // Text without a scheme is read as a local path and not as a web host, so a plain file name
    // becomes a file URL.
    const QUrl url = QUrl::fromUserInput(pathOrUrl, QString(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

PrintOutcome CQtUiServices::PrintFile(const QString& path) {
    const QString printer = FindPrinterProgram();
    // startDetached tells only whether the program started, so Printed means the job was handed
    // over, not that paper came out. A failed start goes on to the fallback below.
    if (!printer.isEmpty() &&
        QProcess::startDetached(printer, {QStringLiteral("--headless"), QStringLiteral("-p"), path}))
        return PrintOutcome::Printed;
    if (!OpenWithDesktop(path))
        return PrintOutcome::Failed;
    Message(QStringLiteral("No program that prints this file directly was found.\n"
                           "The file has been opened instead; print it from there."),
            MsgButtons::Ok, MsgIcon::Information);
    return PrintOutcome::Opened;
}

bool CQtUiServices::SendMail(const QString& subject, const QString& attachmentPath) {
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty())
        return false;
    QStringList args;
    // An option is passed only together with its value; an empty subject or path leaves out both
    // arguments.
    if (!subject.isEmpty())
        args << QStringLiteral("--subject") << subject;
    if (!attachmentPath.isEmpty())
        args << QStringLiteral("--attach") << attachmentPath;
    return QProcess::startDetached(mailer, args);
}

void CQtUiServices::ShowHelp(const QString& helpFilePath, const QString& context) {
    if (!QFileInfo(helpFilePath).isFile()) {
        Message(helpFilePath + QStringLiteral("\nThe help file cannot be found."), MsgButtons::Ok,
                MsgIcon::Warning);
        return;
    }
    // True on first use, and again after a dialog that owned the window was destroyed and took its
    // child with it.
    if (!m_help) {
        m_help = new CHelpBrowser;
        // Closing only hides the window, so the next request finds it with the size the user gave
        // it.
        m_help->setAttribute(Qt::WA_DeleteOnClose, false);
        m_help->resize(HelpWindowSize(QGuiApplication::primaryScreen()));
        m_help->setWindowIcon(ProgramIcon());
    }
    // Asked for from a modal dialog (F1 there), the help window belongs to
    // that dialog, which would otherwise block it; else it stands alone.
    QWidget* owner = QApplication::activeModalWidget();
    // setParent hides a widget even when the parent stays the same, so it is called only for a
    // real change of owner. The Qt::Window flag keeps the help a window of its own instead of a
    // panel inside the dialog.
    if (m_help->parentWidget() != owner)
        m_help->setParent(owner, Qt::Window);
    m_help->setWindowTitle(Caption(QString()) + QStringLiteral(" Help"));
    // Shown first, so the text is laid out at the window's width before it
    // is scrolled to the context.
    m_help->show();
    m_help->ShowAt(helpFilePath, context);
    m_help->raise();
    m_help->activateWindow();
}

bool CQtUiServices::IsControlKeyHeld() {
    // Asks the window system for the keys held at this moment; keyboardModifiers would give the
    // state as of the last event received.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}
