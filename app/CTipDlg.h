#pragma once

#include "app/CTipsFile.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QLabel;
class QPushButton;

inline constexpr char kTipSection[] = "Tip";
inline constexpr char kTipsMissingText[] = "Tips file does not exist in the prescribed directory";
inline constexpr char kTipsTroubleText[] = "Trouble reading the tips file";

// "Tip of the Day": one tip of the tips file at a time. The place in the
// file is kept in the profile, so every dialog goes on where the last one
// stopped; a tips file with another modification time starts again.
class CTipDlg : public QDialog {
    Q_OBJECT
public:
    // Reads the profile and the first tip; `tipsPath` is the tips file.
    explicit CTipDlg(const QString& tipsPath, QWidget* parent = nullptr);
    // Stores the place of the next tip.
    ~CTipDlg() override;

    bool ShowAtStartup() const { return m_showAtStartup; }
    QString TipText() const { return m_tipText; }
    QCheckBox* StartupCheck() const { return m_startupCheck; }
    QPushButton* NextTipButton() const { return m_nextTip; }

    void OnNextTip();
    // "&Close": stores the check box ("StartUp" is its negation). Escape
    // stores nothing.
    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void ReadNextTip();

    CTipsFile m_tips;
    QString m_tipText;
    bool m_showAtStartup = true;
    QPixmap m_bulb;
    QWidget* m_frameArea = nullptr;
    QLabel* m_tipLabel = nullptr;
    QCheckBox* m_startupCheck = nullptr;
    QPushButton* m_nextTip = nullptr;
};
