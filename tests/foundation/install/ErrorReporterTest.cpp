/*
 * Checks how a reporter counts its entries and whether Report opens the error list, shows a plain
 * message or stays silent. The fixture installs a CRecordingDisplay, which turns a ShowErrorLog
 * call into rows and stores them in the fixture's shown vector, while plain messages land in the
 * fake UI services. Tests add entries, set ctrlHeld if needed, and only then call Report. The last
 * test leaves the fixture out in order to see what happens without an installed list display.
 */
#include "foundation/install/CErrorReportDisplay.h"
#include "foundation/install/CErrorReporter.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Records what the error-log list was asked to show.
class CRecordingDisplay final : public CErrorReportDisplay {
public:
    // Holds one ShowErrorLog call. The rows are built during that call, so entries added to the
    // reporter later do not show up here.
    struct Shown {
        QString caption;
        std::vector<CErrorLogRow> rows;
    };
    bool ctrlHeld = false;
    // Not owned: it points at the fixture's vector, which must outlive the display.
    std::vector<Shown>* shown;

    explicit CRecordingDisplay(std::vector<Shown>* log) : shown(log) {}
    bool IsShowAllKeyHeld() const override { return ctrlHeld; }
    void ShowErrorLog(const QString& caption, const CErrorReporterBase& reporter, bool showDebug) override {
        shown->push_back({caption, BuildErrorLogRows(reporter, showDebug)});
    }
};

class ErrorReporterTest : public ::testing::Test {
protected:
    ErrorReporterTest() {
        auto display = std::make_unique<CRecordingDisplay>(&shown);
        // The raw pointer has to be taken before the move, which leaves display empty. It lets
        // tests set ctrlHeld after ownership has passed on.
        display_ = display.get();
        previous_ = InstallErrorReportDisplay(std::move(display));
    }
    // The destructor body runs before the members are destroyed, so the recording display is
    // replaced while the shown vector it points to still exists.
    ~ErrorReporterTest() override { InstallErrorReportDisplay(std::move(previous_)); }

    CScopedFakeUiServices ui;
    std::vector<CRecordingDisplay::Shown> shown;
    CRecordingDisplay* display_;
    std::unique_ptr<CErrorReportDisplay> previous_;
};

TEST_F(ErrorReporterTest, CountsEntriesByKind) {
    CErrorReporter r;
    // The add calls return the running number over all kinds, not per kind. The unknown kind 'X'
    // is stored as entry 4 but counts neither as an error nor as a warning.
    EXPECT_EQ(r.AddError("Installation", "Dbif Folder not found", "/d/Dbif"), 1);
    EXPECT_EQ(r.AddWarning("Installation", "Temp Folder not found", "/d/Temp"), 2);
    EXPECT_EQ(r.AddEntry(u'D', "Installation", "note", ""), 3);
    EXPECT_EQ(r.AddEntry(u'X', "Other", "odd", ""), 4);
    EXPECT_EQ(r.GetErrorCount(), 1);
    EXPECT_EQ(r.GetWarningCount(), 1);
    EXPECT_EQ(r.GetEntryCount(), 4);
}

TEST_F(ErrorReporterTest, KindLabels) {
    EXPECT_EQ(CErrorReporterBase::GetKindLabel(u'D'), "Dbg");
    EXPECT_EQ(CErrorReporterBase::GetKindLabel(u'E'), "Err");
    EXPECT_EQ(CErrorReporterBase::GetKindLabel(u'W'), "Wrn");
    // Kind letters are case-sensitive, so a small 'e' is unknown.
    EXPECT_EQ(CErrorReporterBase::GetKindLabel(u'e'), "Ukn");
}

TEST_F(ErrorReporterTest, NothingShownWithoutEntriesOrText) {
    CErrorReporter r;
    r.Report("Installation Warnings and Errors...", "");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErrorReporterTest, TextShownWhenNothingCounts) {
    CErrorReporter r;
    r.AddEntry(u'D', "Installation", "hidden note", "");
    // Without Ctrl a debug note does not count, so the report behaves as if it were empty and
    // falls back to the text.
    r.Report("caption", "All folders are in place.");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ui->MessageTexts(), QStringList{"All folders are in place."});
}

TEST_F(ErrorReporterTest, WarningsOnlyShowTheListInOrder) {
    CErrorReporter r;
    r.AddWarning("Installation", "Temp Folder not found", "/d/Temp");
    r.AddEntry(u'D', "Installation", "hidden note", "");
    r.AddWarning("Installation", "Header.rtf File not found", "/d/Data/Header.rtf");
    // Three entries give two rows: the debug note is left out and the warnings keep the order in
    // which they were added. The text is ignored once something counts.
    r.Report("Installation Warnings and Errors...", "unused");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Installation Warnings and Errors...");
    ASSERT_EQ(shown[0].rows.size(), 2u);
    EXPECT_EQ(shown[0].rows[0].kind, "Wrn");
    EXPECT_EQ(shown[0].rows[0].module, "Installation");
    EXPECT_EQ(shown[0].rows[0].message, "Temp Folder not found");
    EXPECT_EQ(shown[0].rows[0].data, "/d/Temp");
    EXPECT_EQ(shown[0].rows[1].message, "Header.rtf File not found");
    // Colours hold red in the low byte, then green, then blue. 255 + 256 * 255 is 65535, full red
    // and green, which is yellow.
    EXPECT_EQ(shown[0].rows[0].colour, 255 + 256 * 255);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(r.GetErrorCount(), 0);
}

TEST_F(ErrorReporterTest, CtrlListsDebugNotesInCyan) {
    CErrorReporter r;
    r.AddEntry(u'D', "Installation", "note", "x");
    r.AddError("Installation", "Dbif Folder not found", "/d/Dbif");
    // The key state matters when Report runs, not when entries are added, so it can be set this
    // late.
    display_->ctrlHeld = true;
    r.Report("caption", "");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].rows.size(), 2u);
    EXPECT_EQ(shown[0].rows[0].kind, "Dbg");
    EXPECT_EQ(shown[0].rows[0].colour, 255 * 256 + 255 * 65536);
    EXPECT_EQ(shown[0].rows[1].colour, 248 + 144 * 256 + 144 * 65536);
}

TEST_F(ErrorReporterTest, CtrlCountsDebugNotesAlone) {
    CErrorReporter r;
    r.AddEntry(u'D', "Installation", "note", "");
    // The same single note as in TextShownWhenNothingCounts, but with Ctrl held it counts: the
    // list opens and the text is not shown.
    display_->ctrlHeld = true;
    r.Report("caption", "text");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErrorReporterTest, BaseReporterNeverShowsTheList) {
    CErrorReporterBase r;
    r.AddError("Installation", "Dbif Folder not found", "/d/Dbif");
    // With an entry present the base class shows neither list nor text; its text appears only when
    // the reporter is empty.
    r.Report("caption", "text");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(ui->messages.empty());
    CErrorReporterBase empty;
    empty.Report("caption", "text");
    EXPECT_EQ(ui->MessageTexts(), QStringList{"text"});
}

// No recording display is installed here, so the rows arrive as one plain message, with two spaces
// between the fields.
TEST(ErrorReportFallback, ShowsEveryRowAsTextUntilTheListDialogExists) {
    CScopedFakeUiServices ui;
    CErrorReporter r;
    r.AddError("Installation", "Dbif Folder not found", "/d/Dbif");
    r.AddWarning("Installation", "Temp Folder not found", "/d/Temp");
    r.Report("Installation Warnings and Errors...", "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].caption, "Installation Warnings and Errors...");
    EXPECT_TRUE(ui->messages[0].text.contains("Err  Installation  Dbif Folder not found  /d/Dbif"));
    EXPECT_TRUE(ui->messages[0].text.contains("Wrn  Installation  Temp Folder not found  /d/Temp"));
}

} // namespace
