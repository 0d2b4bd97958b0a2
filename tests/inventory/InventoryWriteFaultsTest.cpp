/*
 * Runs an inventory update and a material library save on folders whose disk refuses the write,
 * and checks that the failure is told and the files stay as they were. RunWithDiskFault gets
 * WriteInventory to fill the folder and a lambda that does the work and packs its outcome into one
 * string. The assertions are then made outside the lambda on that report and on the state before
 * and after. Both tables of cases build the expected message with SaveFailure, so a change of its
 * wording shows in both.
 */
#include "InventoryTestSupport.h"
#include "foundation/util/CCheckedFile.h"
#include "inventory/CsDefInventory.h"
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"
#include "inventory/JobInventory.h"
#include "model/CAnulexDoc.h"
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/CFakeUiServices.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Above the size limit and above the one page a full disk keeps free (for
// the lock), yet below the 16 KiB QSaveFile holds back itself.
constexpr int kRecords = 100;
constexpr qint64 kFreeForTheLock = 4096;
// Large enough for a small lock file, yet far below the stock file, which WriteInventory holds
// above 12288 bytes. So the write that fails is the stock file's.
constexpr rlim_t kLimitAboveTheLock = 1024;

CsStockRec StockRecord(int id) {
    CsStockRec r;
    r.id = id;
    r.name = QStringLiteral("S%1").arg(id);
    r.length = 2000.0f;
    r.width = 1000.0f;
    r.thickness = 10.0f;
    r.material = "steel";
    r.quantity = 10;
    return r;
}

// Both files come from the databases' own StoreBytes, so they have the format the code under test
// reads.
void WriteInventory(const QString& folder) {
    CsStockDb stock;
    CsMateDb library;
    for (int id = 1; id <= kRecords; ++id) {
        stock.records.push_back(StockRecord(id));
        CsMaterialRec m;
        m.code = QStringLiteral("M%1").arg(id);
        m.name = QStringLiteral("Material number %1").arg(id);
        library.materials.push_back(m);
    }
    // Ids run from 1 to kRecords, so the last id given out equals the highest one stored.
    stock.lastId = kRecords;
    WriteBytes(folder + "/stock.db", ToByteArray(stock.StoreBytes()));
    WriteBytes(folder + "/mate.db", ToByteArray(library.StoreBytes()));
    const qsizetype stockBytes = ToByteArray(stock.StoreBytes()).size();
    // The size must lie above 12288 and below 16384 bytes. If a changed record layout moves it out
    // of that window, the throw stops the case before it can pass for the wrong reason; kRecords
    // is then the number to adjust.
    if (stockBytes <= 3 * 4096 || stockBytes >= 16 * 1024)
        throw std::runtime_error("the stock file is not of the size the cases need");
}

// The job used plate 1 of the inventory twice.
void FillJob(CAnulexDoc& doc) {
    // The name "1", the size 2000 x 1000, the thickness 10 and "steel" repeat StockRecord(1), so
    // the update has a plate to deduct from and gets as far as writing.
    doc.AddStock(
        std::make_unique<CStock>("1", 2000, 1000, 5, "", "", 10, "steel", QStringList{}, 0, 0, 0, 0, 0, 0));
    doc.AddRing(
        std::make_unique<CRing>("D", 100, 0, 4, "steel", 10, "", QStringList{}, 0, EPartKind::Disc, 0));
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(50, 50, 0));
    doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 2, std::move(parts), true));
    doc.RecalculateResults();
    // Building the job may leave it modified. Cleared here, the flag in the report tells of the
    // update alone.
    doc.SetModifiedFlag(false);
}

// Joined with the same "|" that separates the report's fields, so after the split each message is
// a part of its own behind the three flags.
QString Messages(const CFakeUiServices& ui) {
    return ui.MessageTexts().join(QStringLiteral("|"));
}

CDiskFaultOptions Options() {
    CDiskFaultOptions options;
    options.freeBytes = kFreeForTheLock;
    options.sizeLimit = kLimitAboveTheLock;
    return options;
}

// The reason stands between two fixed sentences, after the full path of the file that was to be
// saved.
QString SaveFailure(const QString& path, const char* reason) {
    return path + "\nThe inventory file could not be saved. " + reason + "\nThe file on disk is unchanged.";
}

// A null reason marks a fault that already prevents the lock. The test then looks for the general
// refusal instead of the exact messages.
struct UpdateCase {
    EDiskFault fault;
    // Where the stock file could be locked: the reason of its failed save.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the fault's name; without it a
// failed case would show the raw bytes of the struct.
void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << DiskFaultName(c.fault);
}

class InventoryUpdateFaults : public ::testing::TestWithParam<UpdateCase> {};

// "Update Inventory..." on a disk that cannot take the stock file: no
// success, the job not marked, the stock file byte for byte as it was.
TEST_P(InventoryUpdateFaults, AreToldAndLeaveTheStockAndTheJobAlone) {
    const UpdateCase c = GetParam();
    QTemporaryDir dir;
    const CDiskFaultRun run = RunWithDiskFault(
        c.fault, dir.path(), WriteInventory,
        [](const QString& target) {
            // Set up before the inventory and the job, so that messages from opening them would be
            // caught too.
            CScopedFakeUiServices ui;
            CsDefInventory inventory(target);
            CAnulexDoc doc;
            FillJob(doc);
            const bool updated = RunInventoryUpdate(doc, inventory);
            // The bools become 0 or 1, so a refused update reads "0|0|0|message|message". The
            // messages go in last, because a later arg() could replace a place marker inside their
            // text.
            return QString("%1|%2|%3|%4")
                .arg(updated)
                .arg(doc.GetInventoryUpdated())
                .arg(doc.IsModified())
                .arg(Messages(*ui));
        },
        Options());
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    const QStringList parts = run.report.split('|');
    ASSERT_GE(parts.size(), 4) << run.report.toStdString();
    EXPECT_EQ(parts.mid(0, 3), QStringList({"0", "0", "0"})) << run.report.toStdString();
    EXPECT_FALSE(run.report.contains(kInventoryUpdated)) << run.report.toStdString();
    if (c.reason != nullptr) {
        const QString stock = dir.path() + "/stock.db";
        // Two messages in this order: first the failed save with its path, then the refused
        // update, which repeats the reason as a phrase.
        EXPECT_EQ(parts.mid(3),
                  QStringList({SaveFailure(stock, c.reason),
                               QString("The inventory has not been updated: the stock file could "
                                       "not be saved (%1).")
                                   .arg(WriteReasonPhrase(c.reason))}));
    } else {
        EXPECT_TRUE(run.report.contains("The inventory has not been updated")) << run.report.toStdString();
    }
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InventoryUpdateFaults,
    ::testing::Values(UpdateCase{EDiskFault::DiskFull, "The disk is full."},
                      UpdateCase{EDiskFault::SizeLimit, "The file would be larger than the system allows."},
                      UpdateCase{EDiskFault::ReadOnlyFile, "The file is read-only."},
                      // No lock can be made where nothing can be written.
                      UpdateCase{EDiskFault::ReadOnlyDisk, nullptr}, UpdateCase{EDiskFault::NoRight, nullptr},
                      UpdateCase{EDiskFault::FolderMissing, nullptr}),
    [](const ::testing::TestParamInfo<UpdateCase>& testCase) {
        // GoogleTest needs unique test names, so each fault can stand in the table once.
        return std::string(DiskFaultName(testCase.param.fault));
    });

// Unlike UpdateCase, each row here has a reason, since the library's message is compared whole for
// all six faults.
struct LibraryCase {
    EDiskFault fault;
    const char* reason;
};

void PrintTo(const LibraryCase& c, std::ostream* os) {
    *os << DiskFaultName(c.fault);
}

class LibrarySaveFaults : public ::testing::TestWithParam<LibraryCase> {};

// The material library as the material dialog's OK saves it.
TEST_P(LibrarySaveFaults, AreToldWithTheirReasonAndKeepTheLibrary) {
    const LibraryCase c = GetParam();
    QTemporaryDir dir;
    const CDiskFaultRun run = RunWithDiskFault(c.fault, dir.path(), WriteInventory,
                                               [](const QString& target) {
                                                   CScopedFakeUiServices ui;
                                                   CsMateDb library;
                                                   // The path is built from target and not from the
                                                   // temporary folder, as the two differ when the
                                                   // folder is missing.
                                                   library.OpenFile(target + "/mate.db");
                                                   library.SetPathName(target + "/mate.db");
                                                   // Where the file could not be read there is no
                                                   // record, and materials[0] would be out of range.
                                                   if (library.materials.empty())
                                                       library.materials.emplace_back();
                                                   library.materials[0].density = 2700.0f;
                                                   const bool saved = library.SaveFile(QString());
                                                   return QString("%1|%2").arg(saved).arg(Messages(*ui));
                                               },
                                               {0, kLimitAboveTheLock});
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    // For the missing folder the message names a subfolder that does not exist; for the other
    // faults it names the temporary folder itself.
    const QString target = c.fault == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    // Comparing the whole report also proves that there was one message, as a second would add
    // another "|".
    EXPECT_EQ(run.report, "0|" + SaveFailure(target + "/mate.db", c.reason));
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LibrarySaveFaults,
    ::testing::Values(LibraryCase{EDiskFault::DiskFull, "The disk is full."},
                      LibraryCase{EDiskFault::SizeLimit, "The file would be larger than the system allows."},
                      LibraryCase{EDiskFault::ReadOnlyFile, "The file is read-only."},
                      LibraryCase{EDiskFault::ReadOnlyDisk, "The disk is read-only."},
                      LibraryCase{EDiskFault::NoRight, "You have no right to write in this folder."},
                      LibraryCase{EDiskFault::FolderMissing, "The folder does not exist."}),
    [](const ::testing::TestParamInfo<LibraryCase>& testCase) {
        return std::string(DiskFaultName(testCase.param.fault));
    });

} // namespace
