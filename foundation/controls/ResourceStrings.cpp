/*
 * Holds one replaceable lookup function for the whole program and sends each text request through
 * it.
 */
#include "foundation/controls/ResourceStrings.h"

#include "foundation/install/MissingService.h"

namespace {
StringTableLookup& Lookup() {
    // Created on first use, so initialisation order between files does not matter.
    static StringTableLookup lookup;
    return lookup;
}
} // namespace

StringTableLookup InstallStringTable(StringTableLookup lookup) {
    StringTableLookup previous = std::move(Lookup());
    Lookup() = std::move(lookup);
    return previous;
}

QString LoadResString(int id) {
    if (!Lookup()) {
        ReportMissingService(QStringLiteral("string table"));
        return QString();
    }
    return Lookup()(id);
}
