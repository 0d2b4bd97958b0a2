/*
 * Keeps one replaceable callback in a function-local static and asks it anew for each call.
 */
#include "inventory/dialogs/ActiveJobDocument.h"

namespace {

ActiveJobLookup& Lookup() {
    static ActiveJobLookup lookup;
    return lookup;
}

} // namespace

void SetActiveJobLookup(ActiveJobLookup lookup) {
    Lookup() = std::move(lookup);
}

CAnulexDoc* ActiveJobDocument() {
    return Lookup() ? Lookup()() : nullptr;
}
