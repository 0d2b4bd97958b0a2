#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

// Base of the program's small dialogs: the program icon, a bold variant of
// the dialog's font for chosen labels, and F1 opening the help at the
// dialog's topic. OnInitDialog runs once, before the dialog first shows.
class CBoldFontDlg : public QDialog {
    Q_OBJECT
public:
    // `helpId` is the dialog's number in the help's context table (0: none,
    // which opens the help's first topic).
    explicit CBoldFontDlg(int helpId = 0, QWidget* parent = nullptr);
    ~CBoldFontDlg() override;

    // Initialises (once) and runs the dialog modally.
    int DoModal();
    // Gives a label the bold font once it exists; always 1.
    int SetBoldFont(QWidget* control);
    // Runs OnInitDialog unless it already ran.
    void EnsureInitialized();

    // Asks the help route (InstallHelpRoute) for the context help of the
    // dialog `helpId`.
    static void ShowDialogHelp(int helpId);

protected:
    // Makes the bold font (weight 800) and sets the icon; derived dialogs
    // build their contents here and call the base first.
    virtual bool OnInitDialog();
    // Opens the help at the topic helpId + 0x20000; true (handled).
    virtual bool OnCommandHelp();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_helpId;
    bool m_initialized = false;
    std::optional<QFont> m_bold;
};

// Where F1 in a dialog goes: the application's context help, asked with the
// help data (the dialog's help id + 0x20000) and the context command 1. The
// application context installs it; asked without one, the composition is at
// fault (see ReportMissingService) and F1 shows nothing.
using HelpRoute = std::function<void(unsigned helpData, unsigned command)>;
// Makes `route` the help route and hands back the one it replaces.
HelpRoute InstallHelpRoute(HelpRoute route);
