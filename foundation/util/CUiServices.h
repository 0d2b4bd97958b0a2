#pragma once

#include <QString>
#include <memory>

// Everything the program asks of the desktop and of the user outside its own
// windows: message boxes, file dialogs, opening and printing files or links,
// mail and help. All of it goes through the one current CUiServices, so the
// GUI installs the real one at start-up and tests install a recording fake.

// Answers carry the numbers the system message box gives (1 OK ... 7 No), so
// code that stores or compares them keeps the familiar values.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

enum class MsgIcon { None, Information, Question, Warning, Error };

struct CMessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // Empty: the program's name.
    QString caption;
    // Which button (counted from 0 in the order of `buttons`) Enter presses.
    int defaultButton = 0;
};

// Filters are given as "Description|pattern|Description|pattern|", the form the
// program's texts use ("Csv File(*.csv)|*.csv|"); an empty filter shows all files.
struct CFileDialogRequest {
    QString title;
    // A folder, a file name, or a folder and file name to start with.
    QString initialPath;
    QString filter;
    // Added to a chosen name that has no suffix of its own ("csv", no dot).
    QString defaultSuffix;
    // Save dialogs: ask before replacing an existing file.
    bool confirmOverwrite = true;
    // Open dialogs: only an existing file can be chosen.
    bool mustExist = true;
};

// What became of a request to print a file.
enum class PrintOutcome {
    Printed, // handed to a program that prints it without showing it
    Opened,  // no printing program found: opened for the user to print, who was told so
    Failed,  // nothing could be started
};

class CUiServices {
public:
    virtual ~CUiServices();

    virtual MsgAnswer ShowMessage(const CMessageRequest& request) = 0;
    // The chosen full path, or "" when the user cancelled.
    virtual QString GetOpenFileName(const CFileDialogRequest& request) = 0;
    virtual QString GetSaveFileName(const CFileDialogRequest& request) = 0;
    // A local file path or a URL ("https://...", "mailto:...") opened with the
    // desktop's program for it. False when nothing could be started.
    virtual bool OpenWithDesktop(const QString& pathOrUrl) = 0;
    virtual PrintOutcome PrintFile(const QString& path) = 0;
    // A new mail in the user's mail program with the file attached. False when
    // no mail program could be started.
    virtual bool SendMail(const QString& subject, const QString& attachmentPath) = 0;
    // The help file shown at the anchor named `context` ("" for its start).
    virtual void ShowHelp(const QString& helpFilePath, const QString& context) = 0;
    // True while the Ctrl key is held down (some dialogs then show more).
    virtual bool IsControlKeyHeld() = 0;

    // A file or folder of the program's own opened for the user with the
    // desktop's program for it; when none can be started the user is told so,
    // with the file or folder named. True when it was opened.
    bool OpenForUser(const QString& path);

    // Shorthand for the common message box.
    MsgAnswer Message(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
};

// The current instance. Until one is installed this is a quiet fallback that
// writes each message to the error output and answers with its default button,
// cancels every dialog and starts nothing, so a program without a GUI never blocks.
CUiServices& UiServices();
// Makes `services` current and hands back the one it replaces (null when the
// fallback was current). Passing null puts the fallback back.
std::unique_ptr<CUiServices> InstallUiServices(std::unique_ptr<CUiServices> services);

// Shorthand for UiServices().Message(...).
MsgAnswer ShowMessageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                         MsgIcon icon = MsgIcon::None);

// The answer that pressing the button at `index` of `buttons` gives; the first
// button for an index out of range.
MsgAnswer ButtonAnswer(MsgButtons buttons, int index);

// "Csv File(*.csv)|*.csv|All(*.*)|*.*|" -> "Csv File(*.csv) (*.csv);;All(*.*) (*.*)",
// the form the toolkit's file dialogs take. Empty for an empty filter.
QString FileFilterToQt(const QString& pairs);
