// Feeds arbitrary texts to the grid-layout reader and checks what must always
// hold: a refusal leaves the layout untouched, an accepted layout stays within
// its bounds, and a second read of the same text gives the same layout.
#include "foundation/grid/CGridLayout.h"

#include <QByteArray>
#include <cstdint>

namespace {
void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    CGridLayout layout;
    layout.rows = -7;
    if (!ParseGridLayout(json, layout)) {
        Check(layout.rows == -7 && layout.columns.empty());
        return 0;
    }
    Check(layout.rows >= 0 && layout.rows <= kGridLayoutMaxRows);
    Check(int(layout.columns.size()) <= kGridLayoutMaxColumns);
    Check(layout.frozenCols >= 0 && layout.frozenCols <= kGridLayoutMaxColumns);
    for (const CGridLayoutColumn& c : layout.columns)
        Check(c.width >= 0 && c.width <= 10000);
    CGridLayout again;
    Check(ParseGridLayout(json, again));
    Check(again.columns.size() == layout.columns.size() && again.rows == layout.rows);
    return 0;
}
