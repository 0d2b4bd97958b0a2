/*
 * Drives the drawing settings dialog through its widgets and checks how it exchanges data with the
 * CDrawSettings record it was given. The constructor fills the widgets from the record, edits stay
 * in the widgets, and pressing OK writes them back. Combo positions differ from the stored values,
 * so the tests look at both sides.
 */
#include "output/dialogs/CChoiceSwatchCombo.h"
#include "output/dialogs/CDrawSetDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Clicks the real button, so the test covers its connection as well. A failed assertion here
// leaves just this helper, not the calling test.
void PressOk(CDrawSetDlg& dlg) {
    auto* box = dlg.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    box->button(QDialogButtonBox::Ok)->click();
}

TEST(DrawSetDlgTest, ShowsTheRecordAndWritesTheEditsBackOnOk) {
    CDrawSettings settings;
    CDrawSetDlg dlg(settings);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Drawing Settings"));
    EXPECT_EQ(dlg.ClearanceHatchCombo()->count(), 5);
    EXPECT_EQ(dlg.ClearanceHatchCombo()->currentIndex(), 0); // 3 "Downward Hatch"
    EXPECT_EQ(dlg.TrimWasteHatchCombo()->currentIndex(), 2); // 5
    EXPECT_EQ(dlg.StockColourCombo()->count(), 12);
    EXPECT_EQ(dlg.StockColourCombo()->currentIndex(), 6);        // red
    EXPECT_EQ(dlg.PartColourCombo()->currentIndex(), 1);         // blue
    EXPECT_EQ(dlg.CuttingLineColourCombo()->currentIndex(), 11); // black
    EXPECT_TRUE(dlg.PartNameCheck()->isChecked());
    EXPECT_FALSE(dlg.PartRemarksCheck()->isChecked());
    // The combo boxes show swatches, not names.
    EXPECT_TRUE(dlg.StockColourCombo()->itemText(0).isEmpty());
    EXPECT_EQ(dlg.StockColourCombo()->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("Darkblue"));

    dlg.ClearanceHatchCombo()->setCurrentIndex(4); // "None"
    dlg.StockColourCombo()->setCurrentIndex(3);    // dark green
    dlg.PartRemarksCheck()->setChecked(true);
    dlg.UseColoursCheck()->setChecked(false);
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(settings.clearanceHatch, -1);
    EXPECT_EQ(settings.stockColour, 0x7F00u);
    EXPECT_TRUE(settings.partRemarks);
    EXPECT_FALSE(settings.useColour);
    // This combo was not touched, so position 2 must turn back into the stored value 5.
    EXPECT_EQ(settings.trimWasteHatch, 5);
}

TEST(DrawSetDlgTest, UnknownValuesShowNoSelectionHatchBecomesNoneColourStays) {
    CDrawSettings settings;
    // Neither value is offered by its combo, so both start without a selection, yet OK treats them
    // differently.
    settings.clearanceHatch = 7;
    settings.stockColour = 0x123456;
    CDrawSetDlg dlg(settings);
    EXPECT_EQ(dlg.ClearanceHatchCombo()->currentIndex(), -1);
    EXPECT_EQ(dlg.StockColourCombo()->currentIndex(), -1);
    PressOk(dlg);
    EXPECT_EQ(settings.clearanceHatch, -1);
    EXPECT_EQ(settings.stockColour, 0x123456u);
}

TEST(DrawSetDlgTest, CancelChangesNothing) {
    CDrawSettings settings;
    const CDrawSettings before = settings;
    CDrawSetDlg dlg(settings);
    dlg.ClearanceHatchCombo()->setCurrentIndex(1);
    dlg.PartNameCheck()->setChecked(false);
    // The edits above exist in the widgets alone at this point; the comparison shows that none
    // leaked into the record.
    dlg.reject();
    EXPECT_EQ(settings, before);
}

} // namespace
