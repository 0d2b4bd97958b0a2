/*
 * Lets the program's commands run into a limit on file size, so that their writes fail partway as
 * on a full disk, and checks that the user is told why and that the earlier files survive. SetUp
 * writes the job and its outputs once without the limit. A test then takes a copy of the files'
 * contents, runs one command under the limit, and compares after the limit is lifted. The last
 * test removes a folder instead of limiting the size.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSummaryPage.h"
#include "inventory/CsInventory.h"
#include "inventory/JobInventory.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Below every file a command writes here, above a lock file.
constexpr rlim_t kLimit = 512;
const QString kTooLarge = QStringLiteral("The file would be larger than the system allows.");

// Maps the relative path of each file found, subfolders included, to its bytes. Comparing two such
// maps shows a changed file as well as one added or lost. A file that cannot be read counts as
// empty.
QMap<QString, QByteArray> Files(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        files.insert(QDir(folder).relativeFilePath(f.fileName()),
                     f.open(QIODevice::ReadOnly) ? f.readAll() : "");
    }
    return files;
}

// The program as main() composes it, with a job whose plate comes from the
// inventory, optimised and saved, and every output written once.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.StartApp();
        ASSERT_NE(TheInventory(), nullptr);
        // Ten records make the stock file larger than kLimit; with a smaller file the update under
        // the limit would succeed.
        std::vector<CsStockRec> records(10);
        for (CsStockRec& r : records) {
            r.name = QStringLiteral("Stock plate");
            r.length = 2000.0f;
            r.width = 1000.0f;
            r.thickness = 10.0f;
            r.material = QStringLiteral("steel");
            r.quantity = 20;
        }
        ASSERT_TRUE(TheInventory()->AddStock(records));
        CAnulexDoc doc;
        // The plate carries the id of the first inventory record and the same length, width,
        // thickness and material, which ties the job to the inventory.
        doc.AddStock(std::make_unique<CStock>(QString::number(records[0].id), 2000.0, 1000.0, 2, QString(),
                                              QString(), 10.0, "steel", QStringList(), -1.0, 0.0, 0.0, 0.0,
                                              0.0, 0));
        doc.AddRing(std::make_unique<CRing>("R1", 300.0, 100.0, 2, "steel", 10.0, QString(), QStringList(),
                                            0.0, EPartKind::Ring, 0));
        ASSERT_EQ(doc.Optimize(), 1);
        jobPath = bed.WorkFolder() + "/job.anj";
        ASSERT_TRUE(doc.Save(jobPath).Ok());
        frame = bed.App()->GetDocManager().OpenDocumentFile(jobPath);
        ASSERT_NE(frame, nullptr);
        main = bed.App()->GetMainFrame();
        // Writes the earlier files that the tests expect to find unchanged. What these runs
        // reported and opened is cleared afterwards, so the tests see just their own command.
        for (int command :
             {AppId::kShowRtfOutput, AppId::kMultipleLayouts, AppId::kExportDxf, AppId::kGenerateNc})
            main->Action(command)->trigger();
        bed.ui->messages.clear();
        bed.ui->opened.clear();
    }

    QString Stock() const { return bed.DataFolder() + "/Dbif/stock.db"; }

    ShellTestBed bed;
    QString jobPath;
    CChildFrame* frame = nullptr;
    CMainFrame* main = nullptr;
};

// Ctrl+S: the reason, the job still modified, the file as it was.
TEST_F(FullDiskTest, SaveIsToldAndLeavesTheJobModified) {
    const QMap<QString, QByteArray> before = Files(bed.WorkFolder());
    frame->GetDocument().DeleteAllStocks();
    frame->GetDocument().SetModifiedFlag();
    {
        // The job is smaller than the other files.
        const CScopedFileSizeLimit limit(kFaultSizeLimit);
        main->Action(AppId::kFileSave)->trigger();
    }
    EXPECT_EQ(bed.ui->MessageTexts(), QStringList{"Failed to save document.\n" + kTooLarge});
    EXPECT_TRUE(frame->GetDocument().IsModified());
    EXPECT_EQ(Files(bed.WorkFolder()), before);
    CAnulexDoc reread;
    ASSERT_TRUE(reread.Load(jobPath).Ok());
    // One plate is still in the file although the job in memory has none.
    EXPECT_EQ(reread.GetStockCount(), 1);
}

// The messages come from a function because they contain the work folder, which is not known until
// the test runs, long after the table is made.
struct OutputCase {
    const char* name;
    int command;
    // The messages, given the work folder as shown.
    std::function<QStringList(const QString& work)> messages;
};

class FullDiskOutputs : public FullDiskTest, public ::testing::WithParamInterface<OutputCase> {};

QString OutputFailure(const QString& shown) {
    return shown + "\nThis file could not be written. " + kTooLarge +
           "\nAn earlier file of this name is unchanged.";
}

TEST_P(FullDiskOutputs, AreToldWithTheReasonAndKeepTheEarlierFiles) {
    const QMap<QString, QByteArray> before = Files(bed.WorkFolder());
    // The job and its four outputs make five files. With fewer, the comparison at the end could
    // pass without an earlier file to protect.
    ASSERT_GE(before.size(), 5) << QStringList(before.keys()).join(",").toStdString();
    {
        const CScopedFileSizeLimit limit(kLimit);
        main->Action(GetParam().command)->trigger();
    }
    EXPECT_EQ(bed.ui->MessageTexts(), GetParam().messages(QDir::toNativeSeparators(bed.WorkFolder())));
    EXPECT_EQ(Files(bed.WorkFolder()), before);
    // After a failure nothing may be opened, or the user would take the earlier file for the new
    // one. No such claim is made for the DXF command.
    if (GetParam().command != AppId::kExportDxf) {
        EXPECT_TRUE(bed.ui->opened.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FullDiskOutputs,
    ::testing::Values(
        OutputCase{"Report", AppId::kShowRtfOutput,
                   [](const QString& work) { return QStringList{OutputFailure(work + "/job.rtf")}; }},
        OutputCase{"MultipleLayoutsPage", AppId::kMultipleLayouts,
                   [](const QString& work) { return QStringList{OutputFailure(work + "/job_L.rtf")}; }},
        OutputCase{"Dxf", AppId::kExportDxf,
                   [](const QString& work) {
                       // Two messages are expected: the failure of the one layout's file, then the
                       // closing count, which must say 0.
                       return QStringList{"Unable to create DXF File " + work + "/job_1_1.dxf\n" + kTooLarge,
                                          "0 DXF files have been written into the directory   " + work +
                                              "  [" + work + "/job.anj]"};
                   }},
        OutputCase{"Nc", AppId::kGenerateNc,
                   [](const QString& work) {
                       return QStringList{"Unable to create NC File " + work + "/job_1.PGM\n" + kTooLarge};
                   }}),
    [](const ::testing::TestParamInfo<OutputCase>& testCase) { return std::string(testCase.param.name); });

// "Update Inventory..." on the Summary page: no success, the job not marked,
// the stock file as it was.
TEST_F(FullDiskTest, InventoryUpdateIsToldAndLeavesTheStockAndTheJob) {
    // The page is activated before it is fetched and its button clicked; the cast relies on
    // kSummary being the index of the CSummaryPage.
    ASSERT_TRUE(frame->GetView()->GetSheet().SetActivePage(CSSheet::kSummary));
    auto& summary = static_cast<CSummaryPage&>(*frame->GetView()->GetSheet().GetPage(CSSheet::kSummary));
    QFile file(Stock());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Guards the test itself: a file of 512 bytes or less would fit under the limit and nothing
    // would fail.
    ASSERT_GT(before.size(), static_cast<qsizetype>(kLimit));
    {
        const CScopedFileSizeLimit limit(kLimit);
        summary.UpdateInventoryButton()->click();
    }
    // Saving the stock file reports first, then the update as a whole. The parentheses around the
    // list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(
        bed.ui->MessageTexts(),
        (QStringList{Stock() + "\nThe inventory file could not be saved. " + kTooLarge +
                         "\nThe file on disk is unchanged.",
                     "The inventory has not been updated: the stock file could not be saved (the file would "
                     "be larger than the system allows)."}));
    EXPECT_FALSE(frame->GetDocument().GetInventoryUpdated());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// A Temp folder that is gone: the report is written and shown, and says
// that its pictures are missing.
TEST_F(FullDiskTest, ReportWithoutItsPicturesSaysSo) {
    const QString temp = bed.DataFolder() + "/Temp";
    ASSERT_TRUE(QDir(temp).removeRecursively());
    main->Action(AppId::kShowRtfOutput)->trigger();
    EXPECT_EQ(bed.ui->MessageTexts(),
              QStringList{"The picture of layout 1 could not be written into the folder " +
                          QDir::toNativeSeparators(temp) +
                          ".\nThe folder does not exist.\nThe output shows no picture of it."});
    // The report is still opened, since only its pictures failed.
    EXPECT_EQ(bed.ui->opened, QStringList{bed.WorkFolder() + "/job.rtf"});
    QFile report(bed.WorkFolder() + "/job.rtf");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // Line breaks are removed before the search, because the sentence may be wrapped anywhere in
    // the RTF text.
    EXPECT_TRUE(report.readAll().replace('\n', "").contains(
        "The picture Layout-1.WMF could not be written. The folder does not exist."));
}

} // namespace
