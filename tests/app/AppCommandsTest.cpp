/*
 * Runs two commands of the started program that open a modal dialog and checks where the confirmed
 * values are kept. A command call blocks inside its dialog, so each test first queues a timer that
 * fills in and accepts the dialog, and only then calls the command. The results are read
 * afterwards from the application object and from the profile.
 */
#include "ShellTestEnvironment.h"
#include "app/CAnulexApp.h"
#include "foundation/controls/CCustomColSettingsDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/GridTypes.h"
#include "foundation/util/Profile.h"
#include "output/dialogs/CDrawSetDlg.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers the next modal dialog of type T with `answer` once it shows. Each
// look that finds no dialog schedules the next one, so nothing owns itself.
template <class T>
void AnswerNextDialog(std::function<void(T&)> answer, int delayMs = 0) {
    // The timer fires only while an event loop runs, which here is the dialog's own loop. Queued
    // after the command call, it would come too late.
    QTimer::singleShot(delayMs, [answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            answer(*dialog);
        else
            AnswerNextDialog<T>(answer, 10);
    });
}

TEST(AppCommandsTest, RingCustomColumnsConfirmedWithoutAJobAreStored) {
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    ASSERT_TRUE(app.GetDocManager().CloseAllFrames());
    // No event loop runs between these lines, so the deferred deletions are delivered by hand
    // before the active view is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app.GetActiveView(), nullptr);
    AnswerNextDialog<CCustomColSettingsDlg>([](CCustomColSettingsDlg& dialog) {
        dialog.Grid()->SetValueRange(CGridRange::Cell(1, 1), "Grade");
        dialog.accept();
    });
    app.OnAddRingCustomColumns();
    ASSERT_EQ(app.GetRingCustomColumns().GetCount(), 1);
    EXPECT_EQ(app.GetRingCustomColumns().GetColumnName(0), "Grade");
    EXPECT_EQ(app.GetStockCustomColumns().GetCount(), 0);
    EXPECT_TRUE(GetProfileString("CustomColumnData", "Ring").startsWith("Grade::"));
}

TEST(AppCommandsTest, DrawingSettingsReachTheProfileOnlyAtExit) {
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    const bool before = app.GetDrawSettings().partName;
    AnswerNextDialog<CDrawSetDlg>([before](CDrawSetDlg& dialog) {
        dialog.PartNameCheck()->setChecked(!before);
        dialog.accept();
    });
    app.OnDrawingSettings();
    EXPECT_EQ(app.GetDrawSettings().partName, !before);
    EXPECT_FALSE(
        QSettings(QSettings::UserScope, "Kestrane", "Anulex").childGroups().contains("DrawSettings"));
    bed.StopApp();
    // The default -1 is neither 0 nor 1, so a missing entry fails the check whatever the setting
    // was before.
    EXPECT_EQ(GetProfileInt("DrawSettings", "AllowPartName", -1), before ? 0 : 1);
}

} // namespace
