// Two running programs on one inventory folder: the second program is a real
// process (inventory_program), the first is this test.
#include "InventoryTestSupport.h"
#include "inventory/CsDefInventory.h"
#include "inventory/InventoryLock.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CAddingDialogs final : public CsInventoryDialogs {
public:
    explicit CAddingDialogs(QString code) : m_code(std::move(code)) {}
    bool EditMaterials(CsMateDb& library, const QString&) override {
        ++shown;
        CsMaterialRec m;
        m.code = m_code;
        library.materials.push_back(m);
        return true;
    }
    bool ManageStock(CsStockDb&) override { return false; }
    bool SelectStock(CsStockDb&, const CAnulexDoc*) override { return false; }
    int shown = 0;

private:
    QString m_code;
};

CsStockRec Plate(int quantity) {
    CsStockRec r;
    r.id = 1;
    r.length = 2000.0f;
    r.width = 1000.0f;
    r.thickness = 6.0f;
    r.material = QStringLiteral("MS");
    r.quantity = static_cast<std::uint16_t>(quantity);
    return r;
}

class InventorySharingTest : public ::testing::Test {
public:
    QString Path(const char* name) const { return dir.path() + u'/' + QString::fromLatin1(name); }

    void WriteLibrary(const QStringList& codes) {
        CsMateDb db;
        for (const QString& code : codes) {
            CsMaterialRec m;
            m.code = code;
            db.materials.push_back(m);
        }
        WriteBytes(Path("mate.db"), ToByteArray(db.StoreBytes()));
    }
    QStringList LibraryOnDisk() const {
        CsMateDb db;
        QString reason;
        EXPECT_TRUE(db.LoadBytes(ToVector(ReadBytes(Path("mate.db"))), reason)) << reason.toStdString();
        QStringList codes;
        for (const CsMaterialRec& m : db.materials)
            codes << m.code;
        return codes;
    }
    void WriteStock(int quantity) {
        CsStockDb db;
        db.lastId = 1;
        db.records = {Plate(quantity)};
        WriteBytes(Path("stock.db"), ToByteArray(db.StoreBytes()));
    }
    int StockOnDisk() const {
        CsStockDb db;
        QString reason;
        EXPECT_TRUE(db.LoadBytes(ToVector(ReadBytes(Path("stock.db"))), reason));
        return db.records.empty() ? -1 : db.records[0].quantity;
    }
    // A lock file with the given bytes, last written `ageMs` ago.
    void LeaveLock(const char* name, const QByteArray& bytes, int ageMs) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Written out first: a flush after the time was set would set it anew.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs),
                                     QFileDevice::FileModificationTime));
    }
    static void StartProgram(QProcess& program, const QStringList& args) {
        program.setProgram(QStringLiteral(ANULEX_INVENTORY_PROGRAM));
        program.setArguments(args);
        program.start();
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    QTemporaryDir dir;
    CScopedFakeUiServices ui;
};

} // namespace

// The program started first holds the library in memory from its start; its
// own addition must not replace the one the other program saved meanwhile,
// whether that other program finished before or is still in its dialog.
TEST_F(InventorySharingTest, TwoProgramsAddingMaterialsKeepBoth) {
    struct Case {
        const char* name;
        int holdMs;      // how long the other program's dialog stays open
        bool waitForEnd; // this program edits once the other has ended
    };
    const Case cases[] = {{"one after the other", 0, true}, {"at the same time", 1500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLibrary({"MS"});
        auto dialogs = std::make_unique<CAddingDialogs>(QStringLiteral("CU"));
        CAddingDialogs& ours = *dialogs;
        CsDefInventory first(dir.path(), std::move(dialogs));
        ASSERT_EQ(first.GetMaterialCount(), 1);

        QProcess second;
        StartProgram(second, {"add-material", dir.path(), "AL", QString::number(c.holdMs)});
        if (c.waitForEnd) {
            ASSERT_TRUE(second.waitForFinished(30000));
        } else {
            // "editing": the other program holds the library's lock now.
            ASSERT_TRUE(second.waitForReadyRead(30000));
            ASSERT_EQ(second.readAllStandardOutput(), QByteArray("editing\n"));
        }
        EXPECT_EQ(first.EditMaterials(QString()), kInventoryOk);
        ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        EXPECT_EQ(ours.shown, 1);
        EXPECT_EQ(LibraryOnDisk(), (QStringList{"MS", "AL", "CU"}));
        EXPECT_EQ(first.GetMaterialCount(), 3);
        EXPECT_EQ(ui->MessageTexts(), QStringList());
        EXPECT_FALSE(QFile::exists(Path("mate.db.lock")));
    }
}

TEST_F(InventorySharingTest, ALibraryLockedByALivingProgramIsLeftToIt) {
    WriteLibrary({"MS"});
    const QByteArray before = ReadBytes(Path("mate.db"));
    auto dialogs = std::make_unique<CAddingDialogs>(QStringLiteral("CU"));
    CAddingDialogs& ours = *dialogs;
    CsDefInventory inventory(dir.path(), std::move(dialogs));
    // Its owner (this very process) is alive, so the lock is not stale.
    QLockFile other(Path("mate.db.lock"));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(inventory.EditMaterials(QString()), kInventoryCancel);
    EXPECT_EQ(ours.shown, 0);
    EXPECT_EQ(ReadBytes(Path("mate.db")), before);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.endsWith("The material library is being changed by another running "
                                              "Anulex. Try again once it is closed there."))
        << ui->messages[0].text.toStdString();
}

// A lock that no living program owns: left by a program that ended without
// releasing it, or cut short between making the file and writing it.
TEST_F(InventorySharingTest, StaleLocksAreTakenOver) {
    struct Case {
        const char* name;
        const char* lock;
        std::function<void(InventorySharingTest&)> leave;
    };
    const Case cases[] = {
        {"stock: empty, older than a few seconds", "stock.db.lock",
         [](InventorySharingTest& t) { t.LeaveLock("stock.db.lock", QByteArray(), 10000); }},
        {"stock: no owner in it", "stock.db.lock",
         [](InventorySharingTest& t) { t.LeaveLock("stock.db.lock", "not a lock\n", 60000); }},
        {"stock: its clock ahead", "stock.db.lock",
         [](InventorySharingTest& t) { t.LeaveLock("stock.db.lock", QByteArray(), -3600000); }},
        {"stock: its program gone", "stock.db.lock",
         [](InventorySharingTest& t) {
             QProcess dead;
             StartProgram(dead, {"lock-and-die", t.Path("stock.db.lock")});
             ASSERT_TRUE(dead.waitForFinished(30000));
             ASSERT_EQ(dead.exitCode(), 0);
             ASSERT_TRUE(QFile::exists(t.Path("stock.db.lock")));
         }},
        {"library: empty, older than a few seconds", "mate.db.lock",
         [](InventorySharingTest& t) { t.LeaveLock("mate.db.lock", QByteArray(), 10000); }},
        {"library: its program gone", "mate.db.lock",
         [](InventorySharingTest& t) {
             QProcess dead;
             StartProgram(dead, {"lock-and-die", t.Path("mate.db.lock")});
             ASSERT_TRUE(dead.waitForFinished(30000));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->messages.clear();
        WriteStock(10);
        WriteLibrary({"MS"});
        CsDefInventory inventory(dir.path(), std::make_unique<CAddingDialogs>(QStringLiteral("CU")));
        c.leave(*this);
        if (QString::fromLatin1(c.lock).startsWith(u's')) {
            const CsStockDeduction d = inventory.DeductUsedStock({Plate(2)});
            EXPECT_TRUE(d.saved) << d.failure.toStdString();
            EXPECT_EQ(StockOnDisk(), 8);
        } else {
            EXPECT_EQ(inventory.EditMaterials(QString()), kInventoryOk);
            EXPECT_EQ(LibraryOnDisk(), (QStringList{"MS", "CU"}));
        }
        EXPECT_EQ(ui->MessageTexts(), QStringList());
        EXPECT_FALSE(QFile::exists(Path(c.lock)));
    }
}

// A program writes its lock as it makes it: a young lock without an owner may
// be one being made right now, and is waited for, not removed.
TEST_F(InventorySharingTest, AYoungLockWithoutOwnerIsNotRemovedAtOnce) {
    LeaveLock("stock.db.lock", QByteArray(), 0);
    EXPECT_FALSE(TakeOverBrokenLock(Path("stock.db.lock"), kBrokenLockAgeMs));
    EXPECT_TRUE(QFile::exists(Path("stock.db.lock")));
    LeaveLock("stock.db.lock", QByteArray(), kBrokenLockAgeMs + 1000);
    EXPECT_TRUE(TakeOverBrokenLock(Path("stock.db.lock"), kBrokenLockAgeMs));
    EXPECT_FALSE(QFile::exists(Path("stock.db.lock")));
    EXPECT_FALSE(TakeOverBrokenLock(Path("stock.db.lock"), kBrokenLockAgeMs)) << "nothing left to take over";
    // A lock with a living owner is never broken, however old.
    QLockFile living(Path("stock.db.lock"));
    ASSERT_TRUE(living.tryLock(0));
    QFile file(Path("stock.db.lock"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    EXPECT_FALSE(TakeOverBrokenLock(Path("stock.db.lock"), kBrokenLockAgeMs));
    EXPECT_TRUE(QFile::exists(Path("stock.db.lock")));
}

// Made while this program waits: the lock is taken over once it is old
// enough, within the wait.
TEST_F(InventorySharingTest, AnEmptyLockMadeJustNowIsTakenOverWithinTheWait) {
    WriteStock(10);
    CsDefInventory inventory(dir.path());
    LeaveLock("stock.db.lock", QByteArray(), 0);
    const CsStockDeduction d = inventory.DeductUsedStock({Plate(3)});
    EXPECT_TRUE(d.saved) << d.failure.toStdString();
    EXPECT_EQ(StockOnDisk(), 7);
    EXPECT_EQ(ui->MessageTexts(), QStringList());
}
