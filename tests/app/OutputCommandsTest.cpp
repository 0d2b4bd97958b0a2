// The commands that read the job, run through the program's main frame with
// an edit the active page has not stored yet: each stores the page first and
// works on the edit, or stops with the page's own message when the page
// refuses what it holds.
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/CPrintSetup.h"
#include "app/pages/CJobView.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/grid/CSGridWnd.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

namespace {

const QString kSavedCustomer = QStringLiteral("Acme Pipe");
const QString kTypedCustomer = QStringLiteral("Acme Pipe GmbH");

struct CommandCase {
    const char* name;
    int id;
    const char* output; // the file the command writes after the job's base name, or null
};

struct EditCase {
    const char* name;
    int page;
    std::function<void(CJobView&)> edit;
    // The page's message when it refuses the edit; null when it takes it.
    const char* refusal;
    // The edit reached the job (only looked at when it was taken).
    std::function<bool(const CAnulexDoc&)> stored;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

CSettingPage& SettingPage(CJobView& view) {
    return view.GetSheet().SettingPage();
}

// Types into the Rings page's cell with its editor left open.
void TypeIntoRingsCell(CJobView& view, int col, const QString& text) {
    CSGridWnd& grid = *view.GetSheet().RingsPage().Grid();
    grid.SetCurrentCell(1, col);
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
}

const CommandCase kCommands[] = {
    {"ShowRtfOutput", AppId::kShowRtfOutput, ".rtf"},
    {"MultipleLayouts", AppId::kMultipleLayouts, "_L.rtf"},
    {"ExportDxf", AppId::kExportDxf, "_1_1.dxf"},
    {"GenerateNc", AppId::kGenerateNc, "_1.PGM"},
    {"OptimizeJob", AppId::kOptimizeJob, nullptr},
    {"Print", AppId::kFilePrint, nullptr},
    {"PrintPreview", AppId::kFilePrintPreview, nullptr},
};

std::vector<EditCase> Edits() {
    return {
        {"SettingCustomer", CSSheet::kSetting,
         [](CJobView& v) { SettingPage(v).TextEdit(CSettingPage::kCustomer)->setText(kTypedCustomer); },
         nullptr,
         [](const CAnulexDoc& d) { return d.GetJob().GetSetting().GetCustomer() == kTypedCustomer; }},
        {"SettingKerfNoLength", CSSheet::kSetting,
         [](CJobView& v) { SettingPage(v).KerfEdit()->setText(QStringLiteral("abc")); },
         "Kerf \"abc\" is not a length in mm. Please enter a valid length.", nullptr},
        {"RingsQuantity", CSSheet::kRings, [](CJobView& v) { TypeIntoRingsCell(v, CPartPage::kQty, "3"); },
         nullptr,
         [](const CAnulexDoc& d) { return d.GetRingAt(d.FindRingByName("R1"))->GetQuantity() == 3; }},
        {"RingsNameOfADisc", CSSheet::kRings,
         [](CJobView& v) { TypeIntoRingsCell(v, CPartPage::kName, QStringLiteral("D1")); },
         "Duplicate ring name [D1]. Either a Disc or a Ring of the same name exists. Please enter a unique "
         "name.",
         nullptr},
    };
}

// The program with a saved job open in its window, printing to a file.
class JobWindowBed : public ::testing::Test {
protected:
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        QPrinter& printer = bed.App()->GetPrintSetup().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(bed.WorkFolder() + "/printed.pdf");
        job = bed.App()->GetDocManager().OpenDocumentFile(WriteJob());
        ASSERT_NE(job, nullptr);
        frame->UpdateMenus();
        ASSERT_EQ(frame->ActiveChild(), job);
    }

    // A saved job with a result: one plate, ring R1 and disc D1.
    QString WriteJob() const {
        CAnulexDoc doc;
        AddPlateRingAndDisc(doc);
        doc.GetJob().GetSetting().SetKerf(1.0);
        doc.GetJob().GetSetting().SetCustomer(kSavedCustomer);
        EXPECT_EQ(doc.Optimize(), 1);
        const QString path = bed.WorkFolder() + "/job.anj";
        EXPECT_TRUE(doc.Save(path).Ok());
        return path;
    }

    QString OutputPath(const char* suffix) const { return bed.WorkFolder() + "/job" + suffix; }

    // Any modal dialog the command opens (print, preview) is noted and closed.
    void CloseModalDialogs() {
        QTimer::singleShot(0, &m_context, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
    }

    ShellTestBed bed;
    CMainFrame* frame = nullptr;
    CChildFrame* job = nullptr;
    bool dialogShown = false;

private:
    QObject m_context; // ends the dialog watch with the test
};

using OutputCase = std::tuple<CommandCase, EditCase>;

class OutputCommandsTest : public JobWindowBed, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputCommandsTest, StoreTheActivePageFirstOrStopWithItsMessage) {
    const auto& [command, edit] = GetParam();
    CJobView& view = *job->GetView();
    CAnulexDoc& doc = job->GetDocument();
    ASSERT_TRUE(view.GetSheet().SetActivePage(edit.page));
    edit.edit(view);
    bed.ui->messages.clear();
    CloseModalDialogs();
    frame->Action(command.id)->trigger();
    QApplication::processEvents();
    const QStringList messages = bed.ui->MessageTexts();

    if (edit.refusal) {
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(edit.refusal)});
        EXPECT_EQ(view.GetSheet().GetActiveIndex(), edit.page);
        EXPECT_FALSE(dialogShown);
        EXPECT_TRUE(doc.HasResults());
        EXPECT_EQ(doc.GetJob().GetSetting().GetKerf(), 1.0);
        EXPECT_GE(doc.FindRingByName("R1"), 0);
        if (command.output) {
            EXPECT_FALSE(QFile::exists(OutputPath(command.output)));
        }
        return;
    }
    EXPECT_TRUE(edit.stored(doc));
    // A part edit drops the result it no longer matches: the outputs say so
    // rather than write the old one.
    const bool resultKept = edit.page == CSSheet::kSetting || command.id == AppId::kOptimizeJob;
    EXPECT_EQ(doc.HasResults(), resultKept);
    EXPECT_EQ(messages.contains("Result does not exist"), command.output && !resultKept)
        << messages.join('|').toStdString();
    if (command.output) {
        EXPECT_EQ(QFile::exists(OutputPath(command.output)), resultKept);
    }
    EXPECT_EQ(dialogShown, command.id == AppId::kFilePrint || command.id == AppId::kFilePrintPreview);
    if (command.id == AppId::kShowRtfOutput && resultKept) {
        QFile report(OutputPath(".rtf"));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        EXPECT_TRUE(report.readAll().contains(kTypedCustomer.toLatin1()));
    }
}

std::string CaseName(const ::testing::TestParamInfo<OutputCase>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryCommandAndEdit, OutputCommandsTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::ValuesIn(Edits())),
                         CaseName);

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<EditCase> RefusedEdits() {
    std::vector<EditCase> refused;
    for (EditCase& edit : Edits()) {
        if (edit.refusal)
            refused.push_back(std::move(edit));
    }
    return refused;
}

class SaveRefusedEditTest : public JobWindowBed, public ::testing::WithParamInterface<EditCase> {};

// Saving reads the job as the page shows it: when the page refuses what it
// holds, nothing is written, so the file never lacks an edit the window
// still shows, and the job stays unsaved.
TEST_P(SaveRefusedEditTest, SaveStopsWithThePagesMessageAndLeavesTheFile) {
    const EditCase& edit = GetParam();
    const QString path = job->GetDocument().GetPathName();
    const QByteArray before = FileBytes(path);
    job->GetDocument().SetModifiedFlag(true);
    ASSERT_TRUE(job->GetView()->GetSheet().SetActivePage(edit.page));
    edit.edit(*job->GetView());
    bed.ui->messages.clear();
    frame->Action(AppId::kFileSave)->trigger();
    EXPECT_EQ(bed.ui->MessageTexts(), QStringList{QString::fromUtf8(edit.refusal)});
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(job->GetDocument().IsModified());
}

// Closing asks whether to save; answered Yes while the page refuses its
// edits, the window stays open with them instead of saving without them.
TEST_P(SaveRefusedEditTest, AYesToTheSaveQuestionKeepsTheWindowOpen) {
    const EditCase& edit = GetParam();
    const QString path = job->GetDocument().GetPathName();
    const QByteArray before = FileBytes(path);
    job->GetDocument().SetModifiedFlag(true);
    ASSERT_TRUE(job->GetView()->GetSheet().SetActivePage(edit.page));
    edit.edit(*job->GetView());
    bed.ui->messages.clear();
    bed.ui->messageAnswers = {MsgAnswer::Yes};
    EXPECT_FALSE(bed.App()->GetDocManager().CanCloseFrame(*job));
    EXPECT_EQ(bed.ui->MessageTexts(),
              (QStringList{QString::fromUtf8(edit.refusal), QStringLiteral("Save changes to job.anj?")}));
    EXPECT_EQ(FileBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(RefusedEdits, SaveRefusedEditTest, ::testing::ValuesIn(RefusedEdits()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A new job is dated today as the Setting page shows it, also when the
// defaults job holds no date, and the report prints that date.
TEST(NewJobDateTest, TheReportPrintsTheDateTheSettingPageShows) {
    ShellTestBed bed;
    CMainFrame* frame = bed.StartApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    {
        CAnulexDoc defaults;
        defaults.AddStock(std::make_unique<CStock>("P1", 2000.0, 1000.0, 2, QString(), QString(), 10.0,
                                                   "steel", QStringList(), -1.0, 0.0, 0.0, 0.0, 0.0, 0));
        defaults.AddRing(std::make_unique<CRing>("D1", 80.0, 0.0, 1, "steel", 10.0, QString(), QStringList(),
                                                 0.0, EPartKind::Disc, 0));
        defaults.GetJob().GetSetting().SetDate(COleDate(0.0, COleDate::EStatus::Null));
        ASSERT_EQ(defaults.GetJob().GetSetting().GetDateText(), "");
        ASSERT_TRUE(defaults.Save(bed.DefaultJobPath()).Ok());
    }
    frame->Action(AppId::kFileNew)->trigger();
    CChildFrame* job = frame->ActiveChild();
    ASSERT_NE(job, nullptr);
    CAnulexDoc& doc = job->GetDocument();
    EXPECT_FALSE(doc.IsModified());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(doc.GetJob().GetSetting().GetDateText(), today.toString("MM/dd/yyyy"));
    CJobView& view = *job->GetView();
    ASSERT_TRUE(view.GetSheet().SetActivePage(CSSheet::kSetting));
    EXPECT_EQ(view.GetSheet().SettingPage().DateEdit()->date(), today);

    // Optimised and saved (which stores the untouched page), then reported.
    frame->Action(AppId::kOptimizeJob)->trigger();
    ASSERT_TRUE(doc.HasResults());
    const QString path = bed.WorkFolder() + "/new.anj";
    bed.ui->saveAnswers = {path};
    frame->Action(AppId::kFileSave)->trigger();
    ASSERT_EQ(doc.GetPathName(), path);
    frame->Action(AppId::kShowRtfOutput)->trigger();
    QFile report(bed.WorkFolder() + "/new.rtf");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << bed.ui->MessageTexts().join('|').toStdString();
    EXPECT_TRUE(report.readAll().contains(today.toString("MM/dd/yyyy").toLatin1()));
}

} // namespace
