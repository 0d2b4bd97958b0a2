/*
 * Checks the byte format and the file handling of the material library and the stock document. The
 * plain tests work in memory: they load a stored fixture and demand the same bytes back from
 * StoreBytes, or build a document in code and compare its bytes with a fixture. The
 * InventoryFileIo tests go through OpenFile and SaveFile in a temporary folder, where a fake UI
 * records messages and save requests and supplies the save dialog's answers. Refused input must
 * leave both the document and the file on disk as they were.
 */
#include "InventoryTestSupport.h"
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(InventoryFiles, NewDocumentsStoreTheirInitialNumbers) {
    EXPECT_EQ(ToByteArray(CsMateDb().StoreBytes()), ReadFixture("mate_new_empty.db"));
    EXPECT_EQ(ToByteArray(CsStockDb().StoreBytes()), ReadFixture("stock_new_empty.db"));
}

TEST(InventoryFiles, DefaultRecordsAndTheReservedNumber) {
    CsMateDb mate;
    // 7 differs from the initial -1, so a reader that skipped the number and kept its default
    // would fail the check further down.
    mate.reserved = 7;
    mate.materials.resize(1);
    EXPECT_EQ(ToByteArray(mate.StoreBytes()), ReadFixture("mate_reserved7_default.db"));
    CsStockDb stock;
    stock.records.resize(1);
    EXPECT_EQ(ToByteArray(stock.StoreBytes()), ReadFixture("stock_default_record.db"));

    CsMateDb read;
    QString reason;
    ASSERT_TRUE(read.LoadBytes(ToVector(ReadFixture("mate_reserved7_default.db")), reason));
    EXPECT_EQ(read.reserved, 7);
    EXPECT_EQ(ToByteArray(read.StoreBytes()), ReadFixture("mate_reserved7_default.db"));
}

TEST(InventoryFiles, MaterialFileReadsAndWritesBackUnchanged) {
    const QByteArray bytes = ReadFixture("mate_two.db");
    CsMateDb mate;
    QString reason;
    ASSERT_TRUE(mate.LoadBytes(ToVector(bytes), reason)) << reason.toStdString();
    ASSERT_EQ(mate.materials.size(), 2u);
    EXPECT_EQ(mate.reserved, -1);
    EXPECT_EQ(mate.materials[0].name, "Mild steel");
    EXPECT_EQ(mate.materials[0].code, "MS");
    EXPECT_FLOAT_EQ(mate.materials[0].density, 7850.0f);
    EXPECT_FLOAT_EQ(mate.materials[0].costPerKg, 55.5f);
    EXPECT_FLOAT_EQ(mate.materials[0].minOffcutLength, 300.0f);
    EXPECT_FLOAT_EQ(mate.materials[0].minOffcutWidth, 250.0f);
    EXPECT_EQ(mate.materials[1].code, "AL");
    // Comparing the bytes also covers what is not checked field by field above, such as the second
    // material's numbers.
    EXPECT_EQ(ToByteArray(mate.StoreBytes()), bytes);
}

TEST(InventoryFiles, EightBitTextsAreReadAndSavedInTheWideForm) {
    CsMateDb mate;
    QString reason;
    ASSERT_TRUE(mate.LoadBytes(ToVector(ReadFixture("mate_8bit.db")), reason));
    ASSERT_EQ(mate.materials.size(), 1u);
    EXPECT_EQ(mate.materials[0].name, QString::fromUtf8("Café alloy"));
    // The result is compared with a second fixture, not with the input: reading accepts the 8-bit
    // form, but saving writes the wide one, so the bytes are meant to differ.
    EXPECT_EQ(ToByteArray(mate.StoreBytes()), ReadFixture("mate_8bit_saved.db"));
}

TEST(InventoryFiles, StockRecordFieldsLongTextsAndFullQuantities) {
    const QByteArray bytes = ReadFixture("stock_long_text.db");
    CsStockDb stock;
    QString reason;
    ASSERT_TRUE(stock.LoadBytes(ToVector(bytes), reason)) << reason.toStdString();
    EXPECT_EQ(stock.lastId, 12);
    ASSERT_EQ(stock.records.size(), 2u);
    const CsStockRec& r = stock.records[0];
    EXPECT_EQ(r.id, 11);
    EXPECT_EQ(r.GetStockType(), CsStockRec::kOffcut);
    // 300 is 0x012C and does not fit in a single length byte, so the file stores it as 2c 01
    // behind an ff that announces the longer length.
    EXPECT_EQ(r.name, QString(300, 'L'));
    EXPECT_FLOAT_EQ(r.length, 2500.0f);
    EXPECT_FLOAT_EQ(r.width, 1250.0f);
    EXPECT_FLOAT_EQ(r.thickness, 6.0f);
    EXPECT_FLOAT_EQ(r.costPerSheet, 420.5f);
    // The largest value 16 bits can hold; read as a signed number it would come back as -1.
    EXPECT_EQ(r.quantity, 65535);
    EXPECT_EQ(r.material, "MS");
    EXPECT_EQ(r.location, "Rack 4");
    EXPECT_EQ(r.reorderLevel, 5);
    EXPECT_EQ(r.reorderQuantity, 20);
    EXPECT_FLOAT_EQ(r.leftMargin, 10.0f);
    EXPECT_FLOAT_EQ(r.bottomMargin, 5.0f);
    EXPECT_FLOAT_EQ(r.density, 7850.0f);
    EXPECT_EQ(r.date.GetStatus(), COleDate::EStatus::Valid);
    // The fraction is the time of day, here noon, so the reader must not cut the date down to
    // whole days.
    EXPECT_DOUBLE_EQ(r.date.GetDays(), 46000.5);
    EXPECT_FLOAT_EQ(r.numbers[3], 4.0f);
    EXPECT_EQ(r.remarks, QString::fromUtf8("cut €"));
    EXPECT_EQ(r.texts[0], "a");
    EXPECT_EQ(r.texts[5], "f");
    EXPECT_EQ(stock.records[1].date.GetStatus(), COleDate::EStatus::Null);
    EXPECT_EQ(ToByteArray(stock.StoreBytes()), bytes);
    // The 300-character name carries the long length form.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("fffeffff2c01")));
}

// Texts that begin with U+FEFF or U+FFFE (as a fuzzed stock file had them)
// come back unit for unit, so a saved file reads back to the same bytes.
TEST(InventoryFiles, TextsBeginningLikeAByteOrderMarkReadBackUnchanged) {
    CsStockDb stock;
    stock.records.resize(1);
    // Joining onto a QChar keeps the mark as an ordinary unit. QString::fromUtf16 would take a
    // leading U+FEFF as a byte order mark and drop it.
    stock.records[0].name = QString(QChar(0xFEFF)) + QStringLiteral("P1");
    stock.records[0].remarks = QString(QChar(0xFFFE)) + QStringLiteral("cut");
    const auto bytes = stock.StoreBytes();
    CsStockDb read;
    QString reason;
    ASSERT_TRUE(read.LoadBytes(bytes, reason)) << reason.toStdString();
    EXPECT_EQ(read.records[0].name, stock.records[0].name);
    EXPECT_EQ(read.records[0].remarks, stock.records[0].remarks);
    EXPECT_EQ(read.StoreBytes(), bytes);
}

TEST(InventoryFiles, SelectedFlagsAreNeverStored) {
    CsStockDb stock;
    stock.records.resize(2);
    stock.records[1].selected = true;
    CsStockDb plain;
    plain.records.resize(2);
    // Equal bytes show that the flag neither changes a stored value nor adds one, so marking a
    // plate cannot alter a saved file.
    EXPECT_EQ(stock.StoreBytes(), plain.StoreBytes());
    CsStockDb back;
    QString reason;
    ASSERT_TRUE(back.LoadBytes(stock.StoreBytes(), reason));
    EXPECT_FALSE(back.records[1].selected);
}

TEST(InventoryFiles, RemoveEmptyRecordsKeepsPrimePlatesOnRequest) {
    // Builds a new document for each call, since RemoveEmptyRecords changes the one it works on.
    // Record 1 is a prime plate with quantity 0, record 2 an offcut with 0 and record 3 an offcut
    // with 5. Keeping prime plates removes only record 2; otherwise records 1 and 2 both go.
    auto make = [] {
        CsStockDb db;
        db.records.resize(3);
        db.records[0].type = CsStockRec::kPrime;
        db.records[1].type = CsStockRec::kOffcut;
        db.records[2].type = CsStockRec::kOffcut;
        db.records[2].quantity = 5;
        for (int i = 0; i < 3; ++i)
            db.records[static_cast<std::size_t>(i)].id = i + 1;
        return db;
    };
    CsStockDb keep = make();
    EXPECT_EQ(keep.RemoveEmptyRecords(true), 1);
    ASSERT_EQ(keep.records.size(), 2u);
    EXPECT_EQ(keep.records[0].id, 1);
    EXPECT_EQ(keep.records[1].id, 3);
    CsStockDb all = make();
    EXPECT_EQ(all.RemoveEmptyRecords(false), 2);
    ASSERT_EQ(all.records.size(), 1u);
    EXPECT_EQ(all.records[0].id, 3);
}

// Every prefix of a good file is refused whole and changes nothing.
template <class Doc>
void ExpectEveryTruncationRefused(const QByteArray& bytes) {
    // Starts at one byte because an empty file is no truncation but opens as the initial document,
    // and stops one short of the full size, which is valid.
    for (qsizetype n = 1; n < bytes.size(); ++n) {
        Doc doc;
        // The stored bytes serve as a snapshot of the document, so a load that fails halfway and
        // leaves some records or a header number behind is noticed.
        const auto before = doc.StoreBytes();
        QString reason;
        EXPECT_FALSE(doc.LoadBytes(ToVector(bytes.left(n)), reason)) << "prefix " << n;
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(doc.StoreBytes(), before) << "prefix " << n;
    }
}

TEST(InventoryFiles, TruncationAtEveryBoundaryIsRefused) {
    ExpectEveryTruncationRefused<CsMateDb>(ReadFixture("mate_two.db"));
    ExpectEveryTruncationRefused<CsStockDb>(ReadFixture("stock_long_text.db"));
}

TEST(InventoryFiles, ImpossibleCountsAreRefusedBeforeAllocating) {
    // Four bytes of lastId, then a little-endian 32-bit count: 0x7FFFFFFF, 0xFFFFFFFF, 2 with no
    // data after it, and 1 followed by a single byte. The count has to be weighed against the
    // bytes that remain before records are made for it.
    for (const char* hex :
         {"00000000ffffff7f", "00000000ffffffff", "0000000002000000", "000000000100000000"}) {
        CsStockDb stock;
        QString reason;
        EXPECT_FALSE(stock.LoadBytes(ToVector(QByteArray::fromHex(hex)), reason)) << hex;
        EXPECT_TRUE(stock.records.empty());
    }
    // A text announcing more characters than the file holds.
    CsMateDb mate;
    QString reason;
    // The header gives -1 and one material. Its first text then claims 0xF000, that is 61440,
    // characters while only 20 bytes follow.
    EXPECT_FALSE(mate.LoadBytes(
        ToVector(QByteArray::fromHex("ffffffff01000000fffeffff00f0") + QByteArray(20, 0)), reason));
    EXPECT_TRUE(mate.materials.empty());
}

// GoogleTest builds a new fixture object for each test, so neither files nor recorded messages
// carry over from one to the next.
class InventoryFileIo : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.path() + "/" + name; }
    QTemporaryDir dir;
    CScopedFakeUiServices ui;
};

TEST_F(InventoryFileIo, AnEmptyFileOpensAsTheInitialDocument) {
    WriteBytes(Path("mate.db"), {});
    CsMateDb mate;
    // A file of zero length counts as Opened, unlike one that does not exist, which gives Missing.
    EXPECT_EQ(mate.OpenFile(Path("mate.db")), EDbOpen::Opened);
    EXPECT_EQ(mate.reserved, -1);
    EXPECT_EQ(mate.GetPathName(), Path("mate.db"));
}

TEST_F(InventoryFileIo, AMissingFileKeepsItsPathSoTheFirstSaveCreatesIt) {
    CsStockDb stock;
    // The blanks around the path must be trimmed, or the later save would go to a different name.
    EXPECT_EQ(stock.OpenFile("  " + Path("stock.db") + " "), EDbOpen::Missing);
    EXPECT_EQ(stock.GetPathName(), Path("stock.db"));
    EXPECT_TRUE(ui->messages.empty());
    stock.records.resize(1);
    // An empty argument means the document's own path. It was kept although the file was missing,
    // so no dialog is needed.
    EXPECT_TRUE(stock.SaveFile(""));
    EXPECT_TRUE(ui->saveRequests.empty());
    EXPECT_EQ(ReadBytes(Path("stock.db")), ReadFixture("stock_default_record.db"));
}

TEST_F(InventoryFileIo, ADamagedFileIsRefusedNamedAndNeverOverwritten) {
    // The first record's name alone takes 600 bytes in the wide form, so a cut at 300 falls inside
    // that record.
    const QByteArray damaged = ReadFixture("stock_long_text.db").left(300);
    WriteBytes(Path("stock.db"), damaged);
    CsStockDb stock;
    EXPECT_EQ(stock.OpenFile(Path("stock.db")), EDbOpen::Damaged);
    EXPECT_TRUE(stock.records.empty());
    // With no path kept, SaveFile("") has to ask for a name and cannot write over the damaged file
    // by itself.
    EXPECT_EQ(stock.GetPathName(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains(Path("stock.db")));
    EXPECT_TRUE(ui->messages[0].text.contains("damaged"));
    // Choosing the damaged file in the save dialog does not replace it.
    ui->saveAnswers = {Path("stock.db")};
    EXPECT_FALSE(stock.SaveFile(""));
    EXPECT_EQ(ReadBytes(Path("stock.db")), damaged);
    // Another name is fine.
    ui->saveAnswers = {Path("other.db")};
    EXPECT_TRUE(stock.SaveFile(""));
    // The saved file equals a new document's, so nothing from the refused file slipped into this
    // one.
    EXPECT_EQ(ReadBytes(Path("other.db")), ReadFixture("stock_new_empty.db"));
}

TEST_F(InventoryFileIo, SavingANeverOpenedDocumentAsksForAName) {
    CsMateDb mate;
    // No answer is queued, so the save dialog counts as cancelled and nothing may be written.
    EXPECT_FALSE(mate.SaveFile(""));
    ASSERT_EQ(ui->saveRequests.size(), 1u);
    EXPECT_EQ(ui->saveRequests[0].initialPath, "Untitled");
    EXPECT_TRUE(ui->saveRequests[0].confirmOverwrite);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(InventoryFileIo, AFailedSaveLeavesTheOldFileWhole) {
    const QByteArray good = ReadFixture("mate_two.db");
    WriteBytes(Path("mate.db"), good);
    CsMateDb mate;
    ASSERT_EQ(mate.OpenFile(Path("mate.db")), EDbOpen::Opened);
    mate.materials.clear();
    // A folder that does not exist makes the save fail whatever rights the user running the test
    // has.
    mate.SetPathName(Path("no-such-folder/mate.db"));
    EXPECT_FALSE(mate.SaveFile(""));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ReadBytes(Path("mate.db")), good);
}

} // namespace
