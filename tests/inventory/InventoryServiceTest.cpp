/*
 * Runs CsDefInventory on real files in a temporary folder, with its dialogs replaced by callbacks.
 * A test usually writes stock.db or mate.db through the document classes, calls Open(), runs an
 * operation and reads the file again, so it judges what reached the disk. Files that start-up
 * should see must be written before Open(), because constructing the inventory already cleans up
 * the stock file. Several tests append the bytes "tail" to the stock file: reading ignores them
 * and a rewrite drops them, so their presence tells whether the file was written.
 */
#include "InventoryTestSupport.h"
#include "inventory/CsDefInventory.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Dialogs that run the test's code over the document and answer OK or Cancel.
class CFakeInventoryDialogs final : public CsInventoryDialogs {
public:
    std::function<bool(CsMateDb&, const QString&)> editMaterials;
    std::function<bool(CsStockDb&)> manageStock;
    std::function<bool(CsStockDb&)> selectStock;
    // Counted before the callback is looked at, so a value of 0 proves that the service refused
    // before it reached a dialog.
    int shown = 0;

    bool EditMaterials(CsMateDb& library, const QString& code) override {
        ++shown;
        // An empty std::function tests false, so a dialog without a callback answers Cancel
        // instead of throwing std::bad_function_call.
        return editMaterials && editMaterials(library, code);
    }
    bool ManageStock(CsStockDb& stock) override {
        ++shown;
        return manageStock && manageStock(stock);
    }
    bool SelectStock(CsStockDb& stock, const CAnulexDoc*) override {
        ++shown;
        return selectStock && selectStock(stock);
    }
};

// The quantity is cast to 16 bits, so pass 0 to 65535; 65536 would wrap to 0. The type defaults to
// prime, which start-up keeps even at quantity 0.
CsStockRec Plate(int id, const QString& material, float thickness, int quantity,
                 std::uint16_t type = CsStockRec::kPrime) {
    CsStockRec r;
    r.id = id;
    r.type = type;
    r.name = QStringLiteral("P%1").arg(id);
    r.length = 2000.0f;
    r.width = 1000.0f;
    r.thickness = thickness;
    r.material = material;
    r.quantity = static_cast<std::uint16_t>(quantity);
    return r;
}

CsMaterialRec Material(const QString& code, float density, float cost) {
    CsMaterialRec m;
    // The name is made to differ from the code ("MS name" against "MS"), so a lookup that returns
    // the wrong one of the two is caught.
    m.name = code + " name";
    m.code = code;
    m.density = density;
    m.costPerKg = cost;
    return m;
}

class InventoryServiceTest : public ::testing::Test {
protected:
    QString StockPath() const { return dir.path() + "/stock.db"; }
    QString MatePath() const { return dir.path() + "/mate.db"; }

    // The trailer goes behind the complete document, where a later read does not look.
    void WriteStock(const std::vector<CsStockRec>& records, std::int32_t lastId = 0,
                    const QByteArray& trailer = {}) {
        CsStockDb db;
        db.lastId = lastId;
        db.records = records;
        WriteBytes(StockPath(), ToByteArray(db.StoreBytes()) + trailer);
    }
    void WriteMaterials(const std::vector<CsMaterialRec>& materials) {
        CsMateDb db;
        db.materials = materials;
        WriteBytes(MatePath(), ToByteArray(db.StoreBytes()));
    }
    CsStockDb ReadStock() const {
        CsStockDb db;
        QString reason;
        db.LoadBytes(ToVector(ReadBytes(StockPath())), reason);
        return db;
    }
    std::unique_ptr<CsDefInventory> Open() {
        auto d = std::make_unique<CFakeInventoryDialogs>();
        // The inventory owns the dialogs from the next line on; this pointer is only borrowed. It
        // is valid as long as that inventory lives, and another Open() points it at the newer one,
        // so set callbacks after the Open() they are meant for.
        dialogs = d.get();
        return std::make_unique<CsDefInventory>(dir.path(), std::move(d));
    }

    QTemporaryDir dir;
    CScopedFakeUiServices ui;
    CFakeInventoryDialogs* dialogs = nullptr;
};

// One used plate against a stock of a single record. The flag rewritten decides three checks at
// once: the changed count, the saved flag and whether the trailer is gone.
struct DeductCase {
    const char* what;
    CsStockRec used;
    int expectedQuantity;
    bool rewritten;
};

TEST_F(InventoryServiceTest, DeductionTable) {
    // The stock is one plate with id 1, "MS", thickness 6.0 and quantity 5. Using 2 leaves 3,
    // while using 6 is refused outright and not cut down to 0. A thickness off by about 0.000005
    // still matches and one off by 0.001 does not. A quantity of 0 counts as a match, so the file
    // is rewritten with the same 5.
    const std::vector<DeductCase> cases{
        {"exact match", Plate(1, "MS", 6.0f, 2), 3, true},
        {"more than in stock", Plate(1, "MS", 6.0f, 6), 5, false},
        {"quantity 0 still rewrites", Plate(1, "MS", 6.0f, 0), 5, true},
        {"thickness within tolerance", Plate(1, "MS", 6.000005f, 1), 4, true},
        {"thickness beyond tolerance", Plate(1, "MS", 6.001f, 1), 5, false},
        {"material differs in case", Plate(1, "ms", 6.0f, 1), 5, false},
        {"other id", Plate(2, "MS", 6.0f, 1), 5, false},
    };
    for (const DeductCase& c : cases) {
        // The trailer is ignored on reading and dropped by a rewrite.
        WriteStock({Plate(1, "MS", 6.0f, 5)}, 1, "tail");
        // Start-up finds no used-up offcut here and leaves the file alone, so a missing trailer
        // can only come from the deduction.
        auto inv = Open();
        const CsStockDeduction d = inv->DeductUsedStock({c.used});
        EXPECT_TRUE(d.stockRead) << c.what;
        EXPECT_EQ(d.recordsChanged, c.rewritten ? 1 : 0) << c.what;
        EXPECT_EQ(d.saved, c.rewritten) << c.what;
        EXPECT_EQ(ReadBytes(StockPath()).endsWith("tail"), !c.rewritten) << c.what;
        EXPECT_EQ(ReadStock().records.at(0).quantity, c.expectedQuantity) << c.what;
    }
}

TEST_F(InventoryServiceTest, EveryMatchingStockRecordIsLowered) {
    WriteStock({Plate(4, "MS", 6.0f, 5), Plate(4, "MS", 6.0f, 3), Plate(5, "MS", 6.0f, 9)}, 5);
    auto inv = Open();
    // Two stock records share id 4, and each is lowered by the full 2: 5 becomes 3 and 3 becomes
    // 1. The amount is not split between them. recordsChanged counts stock records, hence 3 for
    // two used plates.
    const CsStockDeduction d = inv->DeductUsedStock({Plate(4, "MS", 6.0f, 2), Plate(5, "MS", 6.0f, 1)});
    EXPECT_EQ(d.recordsChanged, 3);
    EXPECT_TRUE(d.saved);
    const CsStockDb after = ReadStock();
    EXPECT_EQ(after.records[0].quantity, 3);
    EXPECT_EQ(after.records[1].quantity, 1);
    EXPECT_EQ(after.records[2].quantity, 8);
    EXPECT_EQ(after.lastId, 5);
}

TEST_F(InventoryServiceTest, NothingUsedOpensNothing) {
    auto inv = Open();
    const CsStockDeduction d = inv->DeductUsedStock({});
    // An empty list ends the call before the stock is read, so false here is no error.
    EXPECT_FALSE(d.stockRead);
    EXPECT_FALSE(QFile::exists(StockPath()));
}

TEST_F(InventoryServiceTest, StartUpDropsUsedUpOffcutsOnly) {
    WriteStock({Plate(1, "MS", 6.0f, 0, CsStockRec::kPrime), Plate(2, "MS", 6.0f, 0, CsStockRec::kOffcut)}, 2,
               "tail");
    // Only the constructor runs between writing the file and reading it back, so the removal is
    // start-up's own work.
    auto inv = Open();
    const CsStockDb after = ReadStock();
    ASSERT_EQ(after.records.size(), 1u);
    EXPECT_EQ(after.records[0].id, 1);
    EXPECT_FALSE(ReadBytes(StockPath()).endsWith("tail"));

    WriteStock({Plate(1, "MS", 6.0f, 0, CsStockRec::kPrime), Plate(2, "MS", 6.0f, 4, CsStockRec::kOffcut)}, 2,
               "tail");
    // The 0 is a status and not a number of removed records; a damaged file gives 1. The offcut
    // still has 4 pieces, so there is nothing to drop and no reason to rewrite.
    EXPECT_EQ(inv->CheckStockDb(), 0);
    EXPECT_TRUE(ReadBytes(StockPath()).endsWith("tail"));
}

TEST_F(InventoryServiceTest, MissingFilesAreAnEmptyInventoryAtTheStandardPaths) {
    auto inv = Open();
    EXPECT_EQ(inv->CheckStockDb(), 0);
    EXPECT_EQ(inv->GetMaterialCount(), 0);
    // 7800 is what an unknown code gets, so callers have a usable density even without a library.
    EXPECT_EQ(inv->GetDensity("MS"), 7800.0);
    EXPECT_EQ(inv->GetMaterialName(0), "");
    EXPECT_TRUE(ui->messages.empty());

    std::vector<CsStockRec> added{Plate(0, "MS", 6.0f, 2), Plate(0, "AL", 3.0f, 1)};
    // AddStock numbers the plates on from lastId and writes the ids into the caller's vector: with
    // lastId 0 the two plates become 1 and 2, and 2 is stored as the new lastId.
    EXPECT_TRUE(inv->AddStock(added));
    EXPECT_EQ(added[0].id, 1);
    EXPECT_EQ(added[1].id, 2);
    const CsStockDb after = ReadStock();
    EXPECT_EQ(after.lastId, 2);
    ASSERT_EQ(after.records.size(), 2u);
    EXPECT_EQ(after.records[1].material, "AL");

    dialogs->editMaterials = [](CsMateDb& lib, const QString& code) {
        EXPECT_EQ(code, "steel");
        lib.materials.push_back(Material("steel", 7850.0f, 60.0f));
        return true;
    };
    EXPECT_EQ(inv->EditMaterials("steel"), kInventoryOk);
    // The missing library kept its standard path, so its first save creates the file without
    // asking for a name.
    EXPECT_TRUE(ui->saveRequests.empty());
    // A second inventory has nothing in memory from the first, so the density must come from the
    // saved file.
    EXPECT_EQ(Open()->GetDensity("steel"), 7850.0f);
}

TEST_F(InventoryServiceTest, ADamagedStockFileIsNeverTouched) {
    // The used-up offcut would be dropped at start-up if the file could be read, which makes an
    // unwanted clean-up visible in the byte comparison at the end.
    WriteStock({Plate(1, "MS", 6.0f, 5), Plate(2, "MS", 6.0f, 0, CsStockRec::kOffcut)}, 2);
    const QByteArray damaged = ReadBytes(StockPath()).chopped(3);
    WriteBytes(StockPath(), damaged);
    auto inv = Open();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages.at(0).text.contains(StockPath()));
    EXPECT_EQ(inv->CheckStockDb(), 1);

    // The callback would answer OK, so the Cancel below can only come from the refusal to open the
    // stock.
    dialogs->manageStock = [](CsStockDb&) { return true; };
    EXPECT_EQ(inv->ManageStock(), kInventoryCancel);
    EXPECT_EQ(dialogs->shown, 0);
    const CsStockDeduction d = inv->DeductUsedStock({Plate(1, "MS", 6.0f, 1)});
    EXPECT_FALSE(d.stockRead);
    EXPECT_FALSE(d.failure.isEmpty());
    std::vector<CsStockRec> added{Plate(0, "MS", 6.0f, 1)};
    EXPECT_FALSE(inv->AddStock(added));
    // Filled beforehand to show that a failed selection empties the caller's list and does not
    // leave old plates in it.
    std::vector<CsStockRec> chosen{Plate(9, "MS", 1.0f, 1)};
    EXPECT_EQ(inv->SelectStock(chosen, nullptr), kInventoryCancel);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(ReadBytes(StockPath()), damaged);
    EXPECT_TRUE(ui->saveRequests.empty());
}

TEST_F(InventoryServiceTest, ManageStockSavesAfterOkOnly) {
    WriteStock({Plate(1, "MS", 6.0f, 5)}, 1);
    auto inv = Open();
    dialogs->manageStock = [](CsStockDb& db) {
        db.records[0].quantity = 7;
        return false;
    };
    EXPECT_EQ(inv->ManageStock(), kInventoryCancel);
    // The callback did change the document, but after Cancel the change must not reach the file.
    EXPECT_EQ(ReadStock().records[0].quantity, 5);
    dialogs->manageStock = [](CsStockDb& db) {
        db.records[0].quantity = 7;
        return true;
    };
    EXPECT_EQ(inv->ManageStock(), kInventoryOk);
    EXPECT_EQ(ReadStock().records[0].quantity, 7);
}

TEST_F(InventoryServiceTest, AnotherHolderOfTheLockStopsChanges) {
    WriteStock({Plate(1, "MS", 6.0f, 5)}, 1);
    auto inv = Open();
    // A lock held elsewhere: its owner (this very process) is alive, so it is not stale.
    QLockFile other(dir.path() + "/stock.db.lock");
    ASSERT_TRUE(other.tryLock(0));
    const CsStockDeduction d = inv->DeductUsedStock({Plate(1, "MS", 6.0f, 1)});
    EXPECT_FALSE(d.stockRead);
    EXPECT_EQ(d.recordsChanged, 0);
    EXPECT_FALSE(d.failure.isEmpty());
    EXPECT_EQ(ReadStock().records[0].quantity, 5);
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_TRUE(ui->messages.back().text.contains("another"));
    other.unlock();
    // The same deduction works once the lock is free, so the refusal left no lasting state behind.
    EXPECT_EQ(inv->DeductUsedStock({Plate(1, "MS", 6.0f, 1)}).recordsChanged, 1);
    // Releasing the lock also removes its file, so a finished operation leaves nothing for the
    // next one to wait on.
    EXPECT_FALSE(QFile::exists(dir.path() + "/stock.db.lock"));
}

TEST_F(InventoryServiceTest, SelectionCopiesTheChosenRecordsInFileOrder) {
    WriteStock({Plate(1, "MS", 6.0f, 5), Plate(2, "AL", 3.0f, 2), Plate(3, "MS", 8.0f, 1)}, 3, "tail");
    auto inv = Open();
    dialogs->selectStock = [](CsStockDb& db) {
        // Marked in reverse, third record before first, so that ids 1 and 3 in the result prove
        // file order and not the order of choosing.
        db.records[2].selected = true;
        db.records[0].selected = true;
        return true;
    };
    std::vector<CsStockRec> chosen{Plate(9, "X", 1.0f, 1)};
    EXPECT_EQ(inv->SelectStock(chosen, nullptr), kInventoryOk);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].id, 1);
    EXPECT_EQ(chosen[1].id, 3);
    EXPECT_TRUE(chosen[0].selected);
    dialogs->selectStock = [](CsStockDb& db) {
        db.records[1].selected = true;
        return false;
    };
    EXPECT_EQ(inv->SelectStock(chosen, nullptr), kInventoryCancel);
    // The list still held the two plates of the first selection; Cancel clears it as well.
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(ReadBytes(StockPath()).endsWith("tail"));
}

TEST_F(InventoryServiceTest, MaterialLookupsCompareCodesExactly) {
    WriteMaterials(
        {Material("MS", 7850.0f, 55.0f), Material("AL", 2700.0f, 0.0f), Material("MS", 1.0f, 1.0f)});
    auto inv = Open();
    EXPECT_EQ(inv->GetMaterialCount(), 3);
    // "MS" is listed twice and the first entry wins, giving 7850 and not 1. The lower-case code
    // matches nothing and gets the default 7800.
    EXPECT_EQ(inv->GetDensity("MS"), 7850.0);
    EXPECT_EQ(inv->GetDensity("ms"), 7800.0);
    EXPECT_EQ(inv->GetMaterialValue("MS"), 55.0);
    // A cost of 0 is treated as not set: "AL" gets the same 100 as the unknown "CU".
    EXPECT_EQ(inv->GetMaterialValue("AL"), 100.0);
    EXPECT_EQ(inv->GetMaterialValue("CU"), 100.0);
    EXPECT_EQ(inv->GetMaterialName(1), "AL");
    // The indexes 7 and -1 lie outside the three entries and still give "MS", whereas an empty
    // library gives an empty text.
    EXPECT_EQ(inv->GetMaterialName(7), "MS");
    EXPECT_EQ(inv->GetMaterialName(-1), "MS");
    ASSERT_NE(inv->FindMaterial("AL"), nullptr);
    EXPECT_EQ(inv->FindMaterial("AL")->density, 2700.0f);
    EXPECT_EQ(inv->FindMaterial("Al"), nullptr);
    QStringList names{"first"};
    inv->GetMaterialNames(names);
    // The names are appended: the entry already in the list stays, and the repeated "MS" is not
    // merged.
    EXPECT_EQ(names, (QStringList{"first", "MS", "AL", "MS"}));
}

TEST_F(InventoryServiceTest, EditMaterialsCancelLeavesTheFileAlone) {
    WriteMaterials({Material("MS", 7850.0f, 55.0f)});
    const QByteArray before = ReadBytes(MatePath());
    auto inv = Open();
    dialogs->editMaterials = [](CsMateDb& lib, const QString&) {
        lib.materials.clear();
        return false;
    };
    EXPECT_EQ(inv->EditMaterials("MS"), kInventoryCancel);
    EXPECT_EQ(ReadBytes(MatePath()), before);
}

TEST_F(InventoryServiceTest, ADamagedLibraryIsEmptyAndKeptOnDisk) {
    WriteMaterials({Material("MS", 7850.0f, 55.0f)});
    // Twelve bytes hold the reserved number, the count of 1 and only four bytes of the material it
    // announces.
    const QByteArray damaged = ReadBytes(MatePath()).left(12);
    WriteBytes(MatePath(), damaged);
    auto inv = Open();
    EXPECT_EQ(inv->GetMaterialCount(), 0);
    EXPECT_EQ(inv->GetDensity("MS"), 7800.0);
    dialogs->editMaterials = [](CsMateDb& lib, const QString&) {
        lib.materials.push_back(Material("AL", 2700.0f, 10.0f));
        return true;
    };
    // The damaged file itself is chosen as the save name, and its bytes must still be there
    // afterwards. The kInventoryOk below therefore does not mean that this file was written.
    ui->saveAnswers = {MatePath()};
    EXPECT_EQ(inv->EditMaterials(""), kInventoryOk);
    EXPECT_EQ(ReadBytes(MatePath()), damaged);
}

TEST_F(InventoryServiceTest, ChoiceListFollowsTheProcessWideInventory) {
    WriteMaterials({Material("MS", 7850.0f, 55.0f), Material("AL", 2700.0f, 10.0f)});
    // The inventory is shared by the whole process, so the one replaced here is kept and put back
    // at the end; otherwise later tests would see this test's library.
    auto previous = InstallInventory(Open());
    // Each code ends with a line break, the last one too, so an empty library gives an empty text.
    EXPECT_EQ(GetMaterialChoiceList(), "MS\nAL\n");
    WriteMaterials({});
    InstallInventory(Open());
    EXPECT_EQ(GetMaterialChoiceList(), "");
    InstallInventory(std::move(previous));
}

TEST_F(InventoryServiceTest, LogsAppendOneLinePerEntry) {
    auto inv = Open();
    // The line break inside the second entry becomes a blank, which keeps one line per entry. The
    // result counts entries, here 2.
    EXPECT_EQ(inv->LogUsedStock({"1 MS 2", "2 AL\n1"}), 2);
    EXPECT_EQ(inv->LogUsedStock({"3"}), 1);
    EXPECT_EQ(ReadBytes(dir.path() + "/stkused.db"), QByteArray("1 MS 2\n2 AL 1\n3\n"));
    EXPECT_EQ(inv->LogPartsCut({"ring A 4"}), 1);
    EXPECT_EQ(ReadBytes(dir.path() + "/prtcut.db"), QByteArray("ring A 4\n"));
}

TEST_F(InventoryServiceTest, WithoutDialogsTheDialogOperationsCancel) {
    // Built without a dialogs object, so each dialog operation has to check for one and answer
    // Cancel.
    CsDefInventory inv(dir.path());
    std::vector<CsStockRec> chosen;
    EXPECT_EQ(inv.EditMaterials("MS"), kInventoryCancel);
    EXPECT_EQ(inv.ManageStock(), kInventoryCancel);
    EXPECT_EQ(inv.SelectStock(chosen, nullptr), kInventoryCancel);
}

} // namespace
