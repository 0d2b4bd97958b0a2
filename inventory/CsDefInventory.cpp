/*
 * Carries out the inventory operations on the material library kept in m_library and on stock
 * documents that live for a single call. A change to the stock goes lock, read, change, save, with
 * the lock held in a local until the function returns; SelectStock only reads and takes no lock.
 * The material look-ups work on m_library in memory and touch no file. Both logs go through
 * AppendLog, which writes the old content back with the new lines at its end.
 */
#include "inventory/CsDefInventory.h"

#include "foundation/numeric/Tolerance.h"
#include "foundation/util/CCheckedFile.h"
#include "foundation/util/CUiServices.h"
#include "inventory/InventoryLock.h"

#include <QFile>
#include <QLockFile>

namespace {

constexpr double kDefaultDensity = 7800.0;
constexpr double kDefaultCostPerKg = 100.0;

// The quantity test keeps the later subtraction from wrapping the unsigned 16-bit stock quantity:
// 3 used of 5 matches and leaves 2, while 6 used of 5 is no match and leaves 5.
bool SameStock(const CsStockRec& used, const CsStockRec& stock) {
    return used.id == stock.id && used.material == stock.material && IsEqual(used.length, stock.length) &&
           IsEqual(used.width, stock.width) && IsEqual(used.thickness, stock.thickness) &&
           used.quantity <= stock.quantity;
}

// Keeps a log entry on one line, so that lines and entries stay one to one. Each character is
// replaced on its own: "a\r\nb" becomes "a", two spaces, "b".
QString OneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

CsDefInventory::CsDefInventory(QString folder, std::unique_ptr<CsInventoryDialogs> dialogs)
    : m_folder(std::move(folder)), m_library(std::make_unique<CsMateDb>()), m_dialogs(std::move(dialogs)) {
    // Both calls build their paths from m_folder, which is already initialised here. CheckStockDb
    // can rewrite the stock file and show a lock message, so construction may have effects on disk
    // and on screen.
    m_library->OpenFile(MaterialFilePath());
    CheckStockDb();
}

CsDefInventory::~CsDefInventory() = default;

QString CsDefInventory::MaterialFilePath() const {
    return m_folder + QStringLiteral("/mate.db");
}

QString CsDefInventory::StockFilePath() const {
    return m_folder + QStringLiteral("/stock.db");
}

// The caller owns the returned lock and must keep it in a named local: destroying the QLockFile
// releases it. The lock is a separate file, such as "stock.db.lock" beside "stock.db".
std::unique_ptr<QLockFile> CsDefInventory::LockFile(const QString& path, const QString& what) {
    QLockFile::LockError error = QLockFile::NoError;
    auto lock = LockInventoryFile(path + QStringLiteral(".lock"), error);
    if (lock)
        return lock;
    if (error == QLockFile::LockFailedError)
        ShowMessageBox(path + QStringLiteral("\nThe %1 is being changed by another running Anulex. Try again "
                                             "once it is closed there.")
                                  .arg(what),
                       MsgButtons::Ok, MsgIcon::Warning);
    else
        ShowMessageBox(
            path + QStringLiteral("\nThe %1 cannot be locked for a change (the folder cannot be written).")
                       .arg(what),
            MsgButtons::Ok, MsgIcon::Warning);
    return nullptr;
}

std::unique_ptr<QLockFile> CsDefInventory::LockStock() {
    return LockFile(StockFilePath(), QStringLiteral("stock inventory"));
}

// A missing file counts as success and gives an empty inventory, so AddStock can start from
// nothing. Callers must not save `stock` after false.
bool CsDefInventory::OpenStock(CsStockDb& stock) {
    const EDbOpen result = stock.OpenFile(StockFilePath());
    return result == EDbOpen::Opened || result == EDbOpen::Missing;
}

int CsDefInventory::EditMaterials(QString codeInUse) {
    if (!m_dialogs)
        return kInventoryCancel;
    // Held while the dialog is open, as the stock dialog holds the stock's.
    const auto lock = LockFile(MaterialFilePath(), QStringLiteral("material library"));
    if (!lock)
        return kInventoryCancel;
    // Another program may have saved its own change since the library was
    // read: the edit starts from the file. A file that no longer reads keeps
    // the library in memory, and the refused file is never saved over.
    m_library->OpenFile(MaterialFilePath());
    // The dialog edits m_library itself, so the look-ups see its changes without another read.
    if (!m_dialogs->EditMaterials(*m_library, codeInUse))
        return kInventoryCancel;
    m_library->SaveFile(QString());
    return kInventoryOk;
}

int CsDefInventory::ManageStock() {
    if (!m_dialogs)
        return kInventoryCancel;
    const auto lock = LockStock();
    if (!lock)
        return kInventoryCancel;
    CsStockDb stock;
    // A refused file is kept away from the dialog: its OK would save an
    // empty or partial inventory over it.
    if (!OpenStock(stock) || !m_dialogs->ManageStock(stock))
        return kInventoryCancel;
    stock.SaveFile(QString());
    return kInventoryOk;
}

void CsDefInventory::GetMaterialNames(QStringList& names) {
    for (const CsMaterialRec& m : m_library->materials)
        names.append(m.code);
}

// An empty `used` returns before the lock, with stockRead false and no failure text; callers can
// tell this from a failed update.
CsStockDeduction CsDefInventory::DeductUsedStock(const std::vector<CsStockRec>& used) {
    CsStockDeduction result;
    if (used.empty())
        return result;
    const auto lock = LockStock();
    if (!lock) {
        result.failure = QStringLiteral("the stock inventory is locked");
        return result;
    }
    CsStockDb stock;
    if (!OpenStock(stock)) {
        result.failure = QStringLiteral("the stock file could not be read");
        return result;
    }
    result.stockRead = true;
    // Quantities are lowered in place, so a later used record is compared with what earlier ones
    // left. With 5 in stock and two used records of 3, the first leaves 2 and the second no longer
    // matches.
    for (const CsStockRec& u : used)
        for (CsStockRec& s : stock.records)
            if (SameStock(u, s)) {
                s.quantity = static_cast<std::uint16_t>(s.quantity - u.quantity);
                ++result.recordsChanged;
            }
    // Without a match nothing is written: `saved` stays false and `failure` stays empty, which is
    // not an error.
    if (result.recordsChanged > 0) {
        result.saved = stock.SaveFile(QString());
        if (!result.saved)
            result.failure = QStringLiteral("the stock file could not be saved (%1)")
                                 .arg(WriteReasonPhrase(stock.GetSaveFailure()));
    }
    return result;
}

bool CsDefInventory::AddStock(std::vector<CsStockRec>& records) {
    if (records.empty())
        return true;
    const auto lock = LockStock();
    if (!lock)
        return false;
    CsStockDb stock;
    if (!OpenStock(stock))
        return false;
    for (CsStockRec& r : records) {
        // lastId is stored in the file with the records, so numbering continues across runs: after
        // lastId 7, two new records get 8 and 9. The id is set before the copy is pushed, so
        // caller and file agree.
        r.id = ++stock.lastId;
        stock.records.push_back(r);
    }
    return stock.SaveFile(QString());
}

int CsDefInventory::AppendLog(const QString& fileName, const QStringList& entries) {
    const QString path = m_folder + fileName;
    QByteArray bytes;
    QFile old(path);
    if (old.exists()) {
        // Stops before the write below, which would otherwise replace an existing but unreadable
        // log with the new entries alone.
        if (!old.open(QIODevice::ReadOnly))
            return -1;
        bytes = old.readAll();
        old.close();
    }
    for (const QString& e : entries)
        bytes += OneLine(e).toUtf8() + '\n';
    if (!WriteWholeFile(path, bytes).Ok())
        return -1;
    return static_cast<int>(entries.size());
}

int CsDefInventory::LogUsedStock(const QStringList& entries) {
    return AppendLog(QStringLiteral("/stkused.db"), entries);
}

int CsDefInventory::LogPartsCut(const QStringList& entries) {
    return AppendLog(QStringLiteral("/prtcut.db"), entries);
}

int CsDefInventory::SelectStock(std::vector<CsStockRec>& selected, const CAnulexDoc* job) {
    // Cleared first, so that after Cancel the caller holds no choice from an earlier call.
    selected.clear();
    CsStockDb stock;
    if (!m_dialogs || !OpenStock(stock) || !m_dialogs->SelectStock(stock, job))
        return kInventoryCancel;
    for (const CsStockRec& r : stock.records)
        if (r.selected)
            selected.push_back(r);
    return kInventoryOk;
}

int CsDefInventory::CheckStockDb() {
    // Reading needs no lock; only a file that has used-up offcuts is
    // read again under the lock and rewritten.
    CsStockDb stock;
    if (!OpenStock(stock))
        return 1;
    // This removal only touches the local copy and serves as a test; without used-up offcuts no
    // lock is taken.
    if (stock.RemoveEmptyRecords(true) == 0)
        return 0;
    const auto lock = LockStock();
    // Still 0, because the result reports whether the file could be read, not whether it was
    // tidied.
    if (!lock)
        return 0;
    CsStockDb locked;
    if (!OpenStock(locked))
        return 1;
    // Counted again, since another program may have removed the records between the two reads.
    if (locked.RemoveEmptyRecords(true) > 0)
        locked.SaveFile(QString());
    return 0;
}

int CsDefInventory::GetMaterialCount() {
    return static_cast<int>(m_library->materials.size());
}

// Returns the first match as a pointer into the library's vector. CsMateDb::Load replaces that
// vector, so don't keep the pointer across EditMaterials.
CsMaterialRec* CsDefInventory::FindMaterial(const QString& code) {
    for (CsMaterialRec& m : m_library->materials)
        if (m.code == code)
            return &m;
    return nullptr;
}

double CsDefInventory::GetDensity(const QString& code) {
    const CsMaterialRec* m = FindMaterial(code);
    return m ? m->density : kDefaultDensity;
}

double CsDefInventory::GetMaterialValue(const QString& code) {
    const CsMaterialRec* m = FindMaterial(code);
    if (!m || IsZero(m->costPerKg))
        return kDefaultCostPerKg;
    return m->costPerKg;
}

QString CsDefInventory::GetMaterialName(int index) {
    const auto& materials = m_library->materials;
    // Must come before the index is reset to 0, as an empty library has no entry 0 to fall back
    // on.
    if (materials.empty())
        return {};
    if (index < 0 || static_cast<std::size_t>(index) >= materials.size())
        index = 0;
    return materials[static_cast<std::size_t>(index)].code;
}
