#pragma once

#include "foundation/controls/CBoldFontDlg.h"

class QButtonGroup;
class QRadioButton;

// "Stock Margins...": how the margins of a job's plates are given. The
// caller passes the job's margin mode and, after OK, reads the chosen one;
// Cancel leaves it as passed.
class CStockmarginSettingDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 311;

    // Margin modes as the job stores them.
    static constexpr int kNoMargin = 0;
    static constexpr int kSameMargin = 1;
    static constexpr int kMarginPerSide = 4;
    // The pictures beside the three options, in option order.
    static constexpr int kPictureIds[3] = {283, 284, 285};

    explicit CStockmarginSettingDlg(int marginMode, QWidget* parent = nullptr);

    int GetMarginMode() const { return m_marginMode; }
    // 0, 1 or 2 for the option chosen, -1 for none.
    int GetOptionIndex() const { return m_option; }
    QRadioButton* OptionButton(int index) const;

    // The option index of a margin mode (-1 for a mode without an option), and back.
    static int OptionFromMode(int marginMode);
    static int ModeFromOption(int option);

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void DoDataExchange(bool save);

    int m_option;
    int m_marginMode;
    QButtonGroup* m_group = nullptr;
};
