#pragma once

#include "inventory/CsInventoryDialogs.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CsDefInventory;
class CsInventory;
class CSGridWnd;
class QDialog;

// Presses the OK or the Cancel button of a dialog's button box.
void PressOk(QDialog& dialog);
void PressCancel(QDialog& dialog);

// Closes the CSV import settings dialog that opens next: OK first, Cancel when
// OK refuses; `accepted` tells which it was.
void AcceptNextCsvImportDialog(bool& accepted);

// Types `text` into a cell through the cell's editor, as a user would.
void TypeInto(CSGridWnd& grid, int row, int col, const QString& text);

// Sets the length unit for one test and puts the previous setting back.
class ScopedLengthUnit {
public:
    ScopedLengthUnit(const QString& unit, int precision, int compact);
    ~ScopedLengthUnit();

private:
    QString m_unit;
    int m_precision = 0;
    int m_compact = 0;
};

// Inventory dialogs answered by test code: each call runs the given function
// (which may drive a real dialog without showing it) and returns its answer.
class CScriptedInventoryDialogs final : public CsInventoryDialogs {
public:
    std::function<bool(CsMateDb&, const QString&)> editMaterials;
    std::function<bool(CsStockDb&, bool selection)> stock;
    QStringList protectedCodes; // the codes EditMaterials was given, in order

    bool EditMaterials(CsMateDb& library, const QString& protectedCode) override;
    bool ManageStock(CsStockDb& stock) override;
    bool SelectStock(CsStockDb& stock, const CAnulexDoc* job) override;
};

// A process-wide inventory over a library of the given codes in `folder`, for
// the lifetime of the object; the previous one comes back afterwards.
class ScopedTestInventory {
public:
    ScopedTestInventory(const QString& folder, const QStringList& codes);
    ~ScopedTestInventory();
    ScopedTestInventory(const ScopedTestInventory&) = delete;
    ScopedTestInventory& operator=(const ScopedTestInventory&) = delete;

    CsDefInventory& Inventory() { return *m_inventory; }
    CScriptedInventoryDialogs& Dialogs() { return *m_dialogs; }

private:
    CsDefInventory* m_inventory;          // owned by the process-wide slot
    CScriptedInventoryDialogs* m_dialogs; // owned by m_inventory
    std::unique_ptr<CsInventory> m_previous;
};
