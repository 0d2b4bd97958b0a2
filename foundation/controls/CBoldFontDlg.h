#pragma once

#include <QDialog>
#include <QFont>
#include <optional>

// Base of the program's small dialogs: the program icon, a bold variant of
// the dialog's font for chosen labels, and F1 opening the help at the
// dialog's topic. OnInitDialog runs once, before the dialog first shows.
class CBoldFontDlg : public QDialog {
    Q_OBJECT
public:
    // `helpId` names the dialog's help topic (0: none).
    explicit CBoldFontDlg(int helpId = 0, QWidget* parent = nullptr);
    ~CBoldFontDlg() override;

    // Initialises (once) and runs the dialog modally.
    int DoModal();
    // Gives a label the bold font once it exists; always 1.
    int SetBoldFont(QWidget* control);
    bool HasBoldFont() const { return m_bold.has_value(); }
    // Runs OnInitDialog unless it already ran.
    void EnsureInitialized();

    // The help file the dialogs open on F1 (set by the application).
    static void SetHelpFile(const QString& path);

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
