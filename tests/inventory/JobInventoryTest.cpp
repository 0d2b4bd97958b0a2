/*
 * Checks how a job's used plates are turned into stock records and deducted from the inventory,
 * once per job. The fixture writes a stock file with ten pieces of plate 7 and builds a job that
 * uses two of them. The tests call RunInventoryUpdate and read the quantity back from the file, so
 * they see what was stored and not what is held in memory. The mark that stops a second deduction
 * is followed both in the open job and in its saved file. A last test outside the fixture covers
 * the densities taken from the installed inventory.
 */
#include "inventory/JobInventory.h"

#include "InventoryTestSupport.h"
#include "inventory/CsDefInventory.h"
#include "model/CAnulexDoc.h"
#include "model/MaterialDensity.h"
#include "support/CFakeUiServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The record holds 16 bits, so a quantity above 65535 would wrap in the cast; the tests here pass
// 10.
CsStockRec StockRecord(int id, int quantity) {
    CsStockRec r;
    r.id = id;
    r.name = QStringLiteral("S%1").arg(id);
    r.length = 2000.0f;
    r.width = 1000.0f;
    r.thickness = 10.0f;
    r.material = "steel";
    r.quantity = static_cast<std::uint16_t>(quantity);
    return r;
}

// Size, thickness and material equal those of StockRecord, so the plates differ from one another
// by name alone.
std::unique_ptr<CStock> JobPlate(const QString& name) {
    return std::make_unique<CStock>(name, 2000, 1000, 5, "", "", 10, "steel", QStringList{}, 0, 0, 0, 0, 0,
                                    0);
}

// A job with plates "7" (from the inventory) and "Hand" (typed in), both used
// by a layout cut twice.
class JobInventoryTest : public testing::Test {
protected:
    void SetUp() override {
        CsStockDb db;
        db.lastId = 7;
        db.records = {StockRecord(7, 10)};
        WriteBytes(dir.path() + "/stock.db", ToByteArray(db.StoreBytes()));
        inventory = std::make_unique<CsDefInventory>(dir.path());
        // The tests rely on this order: index 0 is the inventory's plate "7", and index 2 has no
        // layout.
        doc.AddStock(JobPlate("7"));
        doc.AddStock(JobPlate("Hand"));
        doc.AddStock(JobPlate("Unused"));
        doc.AddRing(
            std::make_unique<CRing>("D", 100, 0, 4, "steel", 10, "", QStringList{}, 0, EPartKind::Disc, 0));
        // Covers plates 0 and 1 and leaves "Unused" out, which is why UsedStockRecords is expected
        // to give two records from three plates.
        for (int plate = 0; plate < 2; ++plate) {
            CPatternRingArray parts;
            parts.push_back(std::make_unique<CPatternRing>(50, 50, 0));
            doc.GetJob().GetResult().AddLayout(
                std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(plate), 2, std::move(parts), true));
        }
        // Needed after the layouts are added, since the used quantities the tests rely on, 2 for
        // each of the two plates, are results of the job.
        doc.RecalculateResults();
    }

    // Loads the file afresh on each call. If it cannot be loaded and no record is there, at(0)
    // throws and the test fails.
    int StockQuantity() const {
        CsStockDb db;
        QString reason;
        db.LoadBytes(ToVector(ReadBytes(dir.path() + "/stock.db")), reason);
        return db.records.at(0).quantity;
    }

    // Declared first and so destroyed last: the folder outlives the inventory object that works in
    // it.
    QTemporaryDir dir;
    CScopedFakeUiServices ui;
    std::unique_ptr<CsDefInventory> inventory;
    CAnulexDoc doc;
};

} // namespace

TEST_F(JobInventoryTest, RecordsCarryTheIdFromTheNameAndTheUsedQuantity) {
    const std::vector<CsStockRec> used = UsedStockRecords(doc);
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0].id, 7);
    EXPECT_EQ(used[0].quantity, 2);
    EXPECT_EQ(used[1].id, 0) << "a typed-in plate name is no inventory id";
    EXPECT_EQ(used[1].material, "steel");
    EXPECT_EQ(used[1].length, 2000.0f);
}

TEST_F(JobInventoryTest, AUseAboveTheInventorysCountIsClampedNotWrapped) {
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(50, 50, 0));
    // Adds 70000 to the 2 already cut, which makes 70002. Wrapped to 16 bits that would be 4466, a
    // believable but wrong number; the record has to hold 65535.
    doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 70000, std::move(parts), true));
    doc.RecalculateResults();
    ASSERT_EQ(doc.GetStockAt(0)->GetUsedQuantity(), 70002);
    EXPECT_EQ(UsedStockRecords(doc).at(0).quantity, 65535);
}

TEST_F(JobInventoryTest, UpdateReducesTheStockOnceAndMarksTheJob) {
    EXPECT_TRUE(RunInventoryUpdate(doc, *inventory));
    EXPECT_EQ(StockQuantity(), 8);
    EXPECT_TRUE(doc.GetInventoryUpdated());
    EXPECT_TRUE(doc.IsModified());
    // The job's own mark refuses the second run, so the file stays at 10 - 2 = 8.
    EXPECT_FALSE(RunInventoryUpdate(doc, *inventory));
    EXPECT_EQ(StockQuantity(), 8);
    EXPECT_EQ(ui->MessageTexts(), QStringList({kInventoryUpdated, kInventoryAlreadyUpdated}));
}

// The job open in two programs: the second looks at the job's file first,
// which the first saved with the inventory marked updated.
TEST_F(JobInventoryTest, AJobUpdatedAndSavedElsewhereIsNotDeductedAgain) {
    const QString path = dir.path() + "/job.anj";
    // Saved before the update, so the copy loaded below starts without the mark.
    ASSERT_TRUE(doc.Save(path).Ok());
    doc.SetPathName(path);
    CAnulexDoc other;
    ASSERT_TRUE(other.Load(path).Ok());
    other.SetPathName(path);
    other.SetModifiedFlag(false);
    // Without results the update would return false anyway, and the refusal below would prove
    // nothing.
    ASSERT_TRUE(other.HasResults());

    EXPECT_TRUE(RunInventoryUpdate(doc, *inventory));
    EXPECT_EQ(StockQuantity(), 8);
    // This save puts the mark into the file, where the second job finds it although its own copy
    // is still unmarked.
    EXPECT_TRUE(doc.Save(path).Ok());
    EXPECT_FALSE(RunInventoryUpdate(other, *inventory));
    EXPECT_EQ(StockQuantity(), 8) << "10 - 2, not 10 - 2 - 2";
    EXPECT_EQ(ui->MessageTexts(), QStringList({kInventoryUpdated, kInventoryAlreadyUpdated}));
    // The job now holds what its file holds, which asks for no save.
    EXPECT_TRUE(other.GetInventoryUpdated());
    EXPECT_FALSE(other.IsModified());
}

TEST_F(JobInventoryTest, ASavedFileWithoutTheFlagOrNoFileAtAllLetsTheUpdateRun) {
    const QString path = dir.path() + "/job.anj";
    ASSERT_TRUE(doc.Save(path).Ok());
    doc.SetPathName(path);
    EXPECT_TRUE(RunInventoryUpdate(doc, *inventory));
    EXPECT_EQ(StockQuantity(), 8);
    // The file was last saved before the update, so this copy is unmarked as well and may deduct a
    // second time: 8 - 2 = 6.
    CAnulexDoc gone;
    ASSERT_TRUE(gone.Load(path).Ok());
    gone.SetPathName(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(RunInventoryUpdate(gone, *inventory));
    EXPECT_EQ(StockQuantity(), 6);
}

TEST_F(JobInventoryTest, NoMatchingStockIsNotReportedAsSuccess) {
    // The name still gives id 7, so this shows that the id alone does not make a match.
    doc.GetStockAt(0)->SetMaterial("alu"); // no longer the inventory's plate
    EXPECT_FALSE(RunInventoryUpdate(doc, *inventory));
    EXPECT_EQ(StockQuantity(), 10);
    EXPECT_FALSE(doc.GetInventoryUpdated());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("The inventory has not been updated"))
        << ui->messages[0].text.toStdString();
}

TEST_F(JobInventoryTest, WithoutResultsNothingHappens) {
    // A job without results is refused silently, unlike one whose plates match nothing, which gets
    // a message.
    doc.ClearResults();
    EXPECT_FALSE(RunInventoryUpdate(doc, *inventory));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(StockQuantity(), 10);
}

TEST(JobInventoryDensities, StatisticsWeighWithTheInstalledInventory) {
    QTemporaryDir dir;
    CsMateDb library;
    CsMaterialRec alu;
    alu.code = "alu";
    alu.name = "Aluminium";
    alu.density = 2700.0f;
    library.materials = {alu};
    WriteBytes(dir.path() + "/mate.db", ToByteArray(library.StoreBytes()));
    // The installed inventory is shared by the whole program, so the previous one is kept and put
    // back at the end. The checks between are EXPECT and not ASSERT, as an early return would
    // leave this one installed for later tests.
    auto previous = InstallInventory(std::make_unique<CsDefInventory>(dir.path()));
    const CAnulexDoc doc(&InventoryDensity);
    EXPECT_EQ(doc.GetMaterialDensity("alu"), 2700.0);
    // 7800 is what the job answers for a code that the library does not hold.
    EXPECT_EQ(doc.GetMaterialDensity("ALU"), 7800.0) << "codes compare exactly";
    InstallInventory(std::move(previous));
}
