/*
 * Checks how the margin dialog translates a margin mode into one of three option buttons and back.
 * A dialog is built from a mode, initialized, optionally clicked, then closed with OK or Cancel,
 * and the mode is read afterwards. The buttons are touched after EnsureInitialized, while the
 * option index can be read before it.
 */
#include "foundation/controls/ControlStates.h"
#include "inventory/dialogs/CStockmarginSettingDlg.h"
#include "support/dialogs/DialogTestApp.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Gives -1 when no button is checked, the same value GetOptionIndex has for a mode without an
// option.
int CheckedOption(const CStockmarginSettingDlg& dlg) {
    int checked = -1;
    for (int i = 0; i < 3; ++i)
        if (dlg.OptionButton(i)->isChecked())
            checked = i;
    return checked;
}

struct ModeCase {
    int modeIn;
    int option;
    int modeOut; // after OK without a change
};

class StockmarginModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(StockmarginModes, OptionFollowsTheModeAndOkGivesItBack) {
    const ModeCase c = GetParam();
    CStockmarginSettingDlg dlg(c.modeIn);
    // Read before the buttons are set up, so the index has to come from the mode alone.
    EXPECT_EQ(dlg.GetOptionIndex(), c.option);
    dlg.EnsureInitialized();
    EXPECT_EQ(CheckedOption(dlg), c.option);
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetMarginMode(), c.modeOut);
}

// Mode 4 (not 2) is the margin per side; any other mode chooses nothing and OK gives 0.
INSTANTIATE_TEST_SUITE_P(Table, StockmarginModes,
                         ::testing::Values(ModeCase{0, 0, 0}, ModeCase{1, 1, 1}, ModeCase{4, 2, 4},
                                           ModeCase{2, -1, 0}, ModeCase{-3, -1, 0}));

TEST(StockmarginSettingDlg, ChoosingAnOptionGivesItsMode) {
    CStockmarginSettingDlg dlg(0);
    dlg.EnsureInitialized();
    dlg.OptionButton(2)->click();
    PressOk(dlg);
    EXPECT_EQ(dlg.GetMarginMode(), 4);
    // Mode 7 starts with nothing chosen, so the click makes the first choice and OK gives 1
    // instead of 0.
    CStockmarginSettingDlg none(7);
    none.EnsureInitialized();
    none.OptionButton(1)->click();
    PressOk(none);
    EXPECT_EQ(none.GetMarginMode(), 1);
}

TEST(StockmarginSettingDlg, CancelKeepsTheModePassedIn) {
    CStockmarginSettingDlg dlg(1);
    dlg.EnsureInitialized();
    dlg.OptionButton(0)->click();
    PressCancel(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.GetMarginMode(), 1);
    // Cancel hands back even a mode that has no option: 2 stays 2, where OK without a click would
    // give 0.
    CStockmarginSettingDlg odd(2);
    odd.EnsureInitialized();
    odd.OptionButton(2)->click();
    PressCancel(odd);
    EXPECT_EQ(odd.GetMarginMode(), 2);
}

TEST(StockmarginSettingDlg, EachOptionShowsItsPicture) {
    CStockmarginSettingDlg dlg(0);
    dlg.EnsureInitialized();
    for (int id : CStockmarginSettingDlg::kPictureIds) {
        auto* picture = qobject_cast<QLabel*>(FindControlById(&dlg, id));
        ASSERT_NE(picture, nullptr) << id;
        // isHidden looks at the label's own flag, so the check also works while the dialog is not
        // on screen.
        EXPECT_FALSE(picture->isHidden()) << id;
        EXPECT_TRUE(picture->isEnabled()) << id;
        EXPECT_FALSE(picture->pixmap().isNull()) << id;
    }
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Stock Margins..."));
    EXPECT_EQ(dlg.OptionButton(1)->text(), QStringLiteral("Same Margin on all sides."));
}

} // namespace
