/*
 * Tests four small helpers of the dialogs: choice tables, tables of control states, the bold label
 * font and the guard for the current folder. The tests do not depend on each other. The two that
 * need texts by number install their own string lookup and put the previous one back at the end,
 * since later tests would otherwise read the wrong texts.
 */
#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/controls/CRestoreCurrDir.h"
#include "foundation/controls/ChoiceTable.h"
#include "foundation/controls/ControlStates.h"
#include "foundation/controls/ResourceStrings.h"
#include "foundation/grid/CSGridWnd.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A row without a text of its own takes it from the string table by its last number, as 501 does
// here. The row with -1 there ends the table and is not counted; its value is the answer for an
// unknown text.
const CChoiceEntry kTypes[] = {{"Prime", 0, 0}, {"Offcut", 1, 0}, {nullptr, 7, 501}, {nullptr, 0, -1}};

TEST(ChoiceTables, LookupsByTextAndValue) {
    StringTableLookup previous =
        InstallStringTable([](int id) { return id == 501 ? QStringLiteral("Remnant") : QString(); });
    EXPECT_EQ(CountChoiceEntries(kTypes), 3);
    EXPECT_EQ(GetChoiceValue("offcut", kTypes), 1);
    EXPECT_EQ(GetChoiceValue("REMNANT", kTypes), 7);
    EXPECT_EQ(GetChoiceValue("nothing", kTypes), 0); // the end row's default
    EXPECT_EQ(GetChoiceText(1, kTypes), QStringLiteral("Offcut"));
    EXPECT_EQ(GetChoiceText(7, kTypes), QStringLiteral("Remnant"));
    EXPECT_EQ(GetChoiceText(9, kTypes), QString());
    EXPECT_EQ(FindChoiceByValue(7, kTypes), 2);
    EXPECT_EQ(FindChoiceByValue(9, kTypes), -1);
    InstallStringTable(std::move(previous));
}

TEST(ControlStates, RowsOfTheStateShowEnableAndDecorateTheirControls) {
    QWidget dialog;
    auto* grid = new CSGridWnd(&dialog);
    SetControlId(grid, 200);
    auto* label = new QLabel(&dialog);
    SetControlId(label, 7);
    // Starts disabled, so that the enabling done by the table row can be seen.
    label->setEnabled(false);
    const CControlState table[] = {{3, 7, 'T', 901, 1, 1}, {-1, 0, 0, 0, 0, 0}};
    StringTableLookup previous = InstallStringTable([](int id) { return QStringLiteral("text %1").arg(id); });
    EXPECT_EQ(CountControlStates(kDiscPageStates), 1);
    ApplyControlStates(&dialog, 70, kDiscPageStates);
    // State 70 has no row in the table, so the grid keeps its background number 0; state 71 then
    // sets 151.
    EXPECT_EQ(grid->GetBackgroundBitmapId(), 0); // no row of that state
    ApplyControlStates(&dialog, 71, kDiscPageStates);
    EXPECT_EQ(grid->GetBackgroundBitmapId(), 151);
    EXPECT_EQ(grid->GetBackgroundBitmapMode(), EBitmapMode::Tile);
    ApplyControlStates(&dialog, 3, table);
    EXPECT_EQ(label->text(), QStringLiteral("text 901"));
    EXPECT_TRUE(label->isEnabled());
    InstallStringTable(std::move(previous));
}

TEST(BoldFontDlg, BoldFontOnlyAfterInitialisation) {
    CBoldFontDlg dialog;
    auto* label = new QLabel(QStringLiteral("x"), &dialog);
    const int weight = label->font().weight();
    // The result is 1 before and after initialisation, so it does not tell whether the font
    // changed; only the weight does.
    EXPECT_EQ(dialog.SetBoldFont(label), 1);
    EXPECT_EQ(label->font().weight(), weight);
    dialog.EnsureInitialized();
    EXPECT_EQ(dialog.SetBoldFont(label), 1);
    EXPECT_EQ(label->font().weight(), 800);
}

TEST(RestoreCurrDir, PutsTheFolderBack) {
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    {
        // The guard is destroyed at the end of this block, so the old folder is current again
        // before the temporary one is removed.
        CRestoreCurrDir keep;
        QDir::setCurrent(elsewhere.path());
    }
    EXPECT_EQ(QDir::currentPath(), before);
}
} // namespace
