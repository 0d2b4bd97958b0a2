// A second running program on one inventory folder, for the tests of what two
// programs do to the same files:
//   add-material FOLDER CODE HOLD_MS  opens the inventory, edits the library
//                                     (the dialog stays open HOLD_MS and adds
//                                     CODE), saves; exit 0 when saved
//   lock-and-die LOCKFILE             takes the lock and ends without
//                                     releasing it, as a killed program does
// Messages the inventory shows go to standard error.
#include "inventory/CsDefInventory.h"
#include "support/CFakeUiServices.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

class CAddingDialogs final : public CsInventoryDialogs {
public:
    CAddingDialogs(QString code, int holdMs) : m_code(std::move(code)), m_holdMs(holdMs) {}
    bool EditMaterials(CsMateDb& library, const QString&) override {
        std::fprintf(stdout, "editing\n");
        std::fflush(stdout);
        QThread::msleep(static_cast<unsigned long>(m_holdMs));
        CsMaterialRec m;
        m.code = m_code;
        m.name = m_code + QStringLiteral(" name");
        library.materials.push_back(m);
        return true;
    }
    bool ManageStock(CsStockDb&) override { return false; }
    bool SelectStock(CsStockDb&, const CAnulexDoc*) override { return false; }

private:
    QString m_code;
    int m_holdMs;
};

int AddMaterial(const QString& folder, const QString& code, int holdMs) {
    CScopedFakeUiServices ui;
    CsDefInventory inventory(folder, std::make_unique<CAddingDialogs>(code, holdMs));
    const int result = inventory.EditMaterials(QString());
    for (const QString& text : ui->MessageTexts())
        std::fprintf(stderr, "%s\n", qPrintable(text));
    return result == kInventoryOk && ui->messages.empty() ? 0 : 1;
}

int LockAndDie(const QString& lockPath) {
    QLockFile lock(lockPath);
    if (!lock.tryLock(0))
        return 2;
    // No unlock and no destructors: the lock stays behind with this pid.
    _exit(0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("add-material"))
        return AddMaterial(args[2], args[3], args[4].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("lock-and-die"))
        return LockAndDie(args[2]);
    std::fprintf(stderr,
                 "usage: inventory_program add-material FOLDER CODE HOLD_MS | lock-and-die LOCKFILE\n");
    return 2;
}
