/*
 * Lets tests drive dialogs, grids and the inventory as a user would, with scripted answers where a
 * dialog would open. The scoped classes save the process-wide setting when made and put it back
 * when destroyed, so nested ones must end in reverse order. ScopedTestInventory first writes a
 * library file and then installs an inventory over its folder.
 */
#include "support/dialogs/DialogTestApp.h"

#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "inventory/CsDefInventory.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves only this function; the calling test runs on with the failure recorded.
void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(which), nullptr);
    box->button(which)->click();
}

// The kind must be registered before this is called, since the result is dereferenced unchecked.
CMeasureBase& LengthKind() {
    return *FindMeasureKind(QStringLiteral("Length"));
}

} // namespace

void PressOk(QDialog& dialog) {
    Press(dialog, QDialogButtonBox::Ok);
}

void PressCancel(QDialog& dialog) {
    Press(dialog, QDialogButtonBox::Cancel);
}

void TypeInto(CSGridWnd& grid, int row, int col, const QString& text) {
    ASSERT_TRUE(grid.SetCurrentCell(row, col));
    grid.setFocus();
    grid.edit(grid.currentIndex());
    // Text can be set only through a line edit, so a cell with another kind of editor fails the
    // test here.
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    ASSERT_TRUE(grid.StoreCurrentCell());
}

ScopedLengthUnit::ScopedLengthUnit(const QString& unit, int precision, int compact) {
    CMeasureBase& kind = LengthKind();
    m_unit = kind.GetCurrentUnit();
    m_precision = kind.GetPrecision();
    m_compact = kind.GetCompactForm();
    kind.SetUnitSettings(unit, precision, compact);
}

ScopedLengthUnit::~ScopedLengthUnit() {
    LengthKind().SetUnitSettings(m_unit, m_precision, m_compact);
}

bool CScriptedInventoryDialogs::EditMaterials(CsMateDb& library, const QString& protectedCode) {
    // The code is recorded even when no function is set, in which case the answer is false.
    protectedCodes.append(protectedCode);
    return editMaterials ? editMaterials(library, protectedCode) : false;
}

bool CScriptedInventoryDialogs::ManageStock(CsStockDb& s) {
    // One function serves both stock calls; the flag is false for managing and true for selecting.
    return stock ? stock(s, false) : false;
}

bool CScriptedInventoryDialogs::SelectStock(CsStockDb& s, const CAnulexDoc*) {
    return stock ? stock(s, true) : false;
}

ScopedTestInventory::ScopedTestInventory(const QString& folder, const QStringList& codes) {
    CsMateDb library;
    for (const QString& code : codes) {
        CsMaterialRec m;
        m.name = code + QStringLiteral(" plate");
        m.code = code;
        library.materials.push_back(m);
    }
    // The file is written and closed before CsDefInventory is built over the folder.
    QFile file(folder + QStringLiteral("/mate.db"));
    if (file.open(QIODevice::WriteOnly)) {
        const auto bytes = library.StoreBytes();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    file.close();
    auto dialogs = std::make_unique<CScriptedInventoryDialogs>();
    // The plain pointers are taken before ownership moves on, and hold only as long as the
    // installed inventory lives.
    m_dialogs = dialogs.get();
    auto inventory = std::make_unique<CsDefInventory>(folder, std::move(dialogs));
    m_inventory = inventory.get();
    m_previous = InstallInventory(std::move(inventory));
}

ScopedTestInventory::~ScopedTestInventory() {
    InstallInventory(std::move(m_previous));
}

void AcceptNextCsvImportDialog(bool& accepted) {
    // The timer fires in the next event loop, normally the modal dialog's own, so call this before
    // opening the dialog. `accepted` must outlive the timer and stays unchanged when no such
    // dialog is active.
    QTimer::singleShot(0, [&accepted] {
        auto* dlg = qobject_cast<CCsvImportSetDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        dlg->accept();
        accepted = dlg->result() == QDialog::Accepted;
        // A dialog that refused OK is still visible and would keep its event loop running.
        if (dlg->isVisible())
            dlg->reject();
    });
}
