/*
 * Holds the one installed inventory behind Current(), through which TheInventory and
 * InstallInventory both reach it, and builds the material choice list from it.
 */
#include "inventory/CsInventory.h"

#include "foundation/install/MissingService.h"

namespace {

std::unique_ptr<CsInventory>& Current() {
    static std::unique_ptr<CsInventory> current;
    return current;
}

} // namespace

CsInventory::~CsInventory() = default;

CsInventory* TheInventory() {
    if (!Current())
        ReportMissingService(QStringLiteral("inventory"));
    return Current().get();
}

std::unique_ptr<CsInventory> InstallInventory(std::unique_ptr<CsInventory> inventory) {
    // The old inventory is moved out first so that the assignment doesn't destroy it; its lifetime
    // passes to the caller.
    auto previous = std::move(Current());
    Current() = std::move(inventory);
    return previous;
}

QString GetMaterialChoiceList() {
    CsInventory* inventory = TheInventory();
    if (!inventory)
        return {};
    QStringList codes;
    inventory->GetMaterialNames(codes);
    QString list;
    for (const QString& code : codes)
        list += code + QLatin1Char('\n');
    return list;
}
