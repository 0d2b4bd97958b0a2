/*
 * Keeps one program-wide lookup function, which SetStringTableLookup replaces and LoadResString
 * calls for each text.
 */
#include "foundation/controls/ResourceStrings.h"

namespace {
StringTableLookup& Lookup() {
    static StringTableLookup lookup;
    return lookup;
}
} // namespace

void SetStringTableLookup(StringTableLookup lookup) {
    Lookup() = std::move(lookup);
}

QString LoadResString(int id) {
    return Lookup() ? Lookup()(id) : QString();
}
