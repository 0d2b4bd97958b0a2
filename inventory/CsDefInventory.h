#pragma once

#include "inventory/CsInventory.h"
#include "inventory/CsInventoryDialogs.h"
#include "inventory/CsMateDb.h"
#include "inventory/CsStockDb.h"

#include <memory>

class QLockFile;

// The inventory over the two files of one folder: "/mate.db", held open for
// the whole run, and "/stock.db", read afresh for every stock operation.
// Every read-modify-write of either file holds a lock file beside it, so two
// running programs never interleave their changes; the library is read again
// under its lock before it is edited.
class CsDefInventory final : public CsInventory {
public:
    // Opens the library and checks the stock file (CheckStockDb).
    // `dialogs` may be null: the dialog operations then answer Cancel.
    explicit CsDefInventory(QString folder, std::unique_ptr<CsInventoryDialogs> dialogs = nullptr);
    ~CsDefInventory() override;

    int EditMaterials(QString codeInUse) override;
    int ManageStock() override;
    void GetMaterialNames(QStringList& names) override;
    // For each used record and each stock record in file order: equal id,
    // equal material code, length, width and thickness equal within the
    // tolerance and a used quantity not above the stock's lowers the stock's
    // quantity. Every matching stock record is lowered; the file is saved when
    // any matched (a used quantity 0 counts as a match).
    CsStockDeduction DeductUsedStock(const std::vector<CsStockRec>& used) override;
    bool AddStock(std::vector<CsStockRec>& records) override;
    int LogUsedStock(const QStringList& entries) override;
    int LogPartsCut(const QStringList& entries) override;
    int SelectStock(std::vector<CsStockRec>& selected, const CAnulexDoc* job) override;
    int CheckStockDb() override;
    int GetMaterialCount() override;
    double GetDensity(const QString& code) override;
    double GetMaterialValue(const QString& code) override;
    QString GetMaterialName(int index) override;
    CsMaterialRec* FindMaterial(const QString& code) override;

    QString MaterialFilePath() const;
    QString StockFilePath() const;

private:
    // The lock of the file at `path` (`what` names it in messages), or null
    // (with a message) when another program holds it or it cannot be made.
    std::unique_ptr<QLockFile> LockFile(const QString& path, const QString& what);
    std::unique_ptr<QLockFile> LockStock();
    // Opens the stock file into `stock`; false when it was refused.
    bool OpenStock(CsStockDb& stock);
    int AppendLog(const QString& fileName, const QStringList& entries);

    QString m_folder;
    std::unique_ptr<CsMateDb> m_library;
    std::unique_ptr<CsInventoryDialogs> m_dialogs;
};
