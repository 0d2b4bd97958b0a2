/*
 * Finds the text to show for a layout heading by searching a fixed table from the top, ignoring
 * case; headings not in the table are passed through.
 */
#include "foundation/grid/CSGridWnd.h"

namespace {
// Layout headings and the headings shown for them. Every heading is shown as
// written except "Stk ID".
struct HeadingRow {
    // Both texts are read as Latin-1, so entries have to stay within that character set. The key
    // is what the layout holds, the other text is what the user sees.
    const char* key;
    const char* shown;
};
constexpr HeadingRow kGridHeadingTable[] = {
    {"Name", "Name"},
    {"Length", "Length"},
    {"Width", "Width"},
    {"Qty", "Qty"},
    {"Material", "Material"},
    {"Thk", "Thk"},
    {"Cost/Piece", "Cost/Piece"},
    {"Lm", "Lm"},
    {"Rm", "Rm"},
    {"Tm", "Tm"},
    {"Bm", "Bm"},
    {"Location", "Location"},
    {"Remarks", "Remarks"},
    {"ID", "ID"},
    {"OD", "OD"},
    {"Area", "Area"},
    {"C1", "C1"},
    {"C2", "C2"},
    {"C3", "C3"},
    {"C4", "C4"},
    {"C5", "C5"},
    {"C6", "C6"},
    {"C7", "C7"},
    {"C8", "C8"},
    {"Priority", "Priority"},
    {"Density [Kg/m3]", "Density [Kg/m3]"},
    {"Cost/Kg", "Cost/Kg"},
    {"Min Offcut Length", "Min Offcut Length"},
    {"Min Offcut Width", "Min Offcut Width"},
    {"Ring Name", "Ring Name"},
    {"No Per Layout", "No Per Layout"},
    {"Total", "Total"},
    {"Stk ID", "Stock ID"},
    {"Used", "Used"},
    {"Util %", "Util %"},
    {"Total No. Rings cut", "Total No. Rings cut"},
    {"Total No. Offcuts", "Total No. Offcuts"},
    {"L. No", "L. No"},
    {"Stock", "Stock"},
    {"Confirm", "Confirm"},
    {"Nested", "Nested"},
    {"Rings Left", "Rings Left"},
    {"Avl. Qty.", "Avl. Qty."},
    {"Stock Name", "Stock Name"},
    {"Total Cost", "Total Cost"},
    {"Type", "Type"},
    {"Cost", "Cost"},
    {"Date", "Date"},
    {"T2", "T2"},
    {"T3", "T3"},
    {"T4", "T4"},
    {"T5", "T5"},
    {"T6", "T6"},
    {"T7", "T7"},
    {"Re-Order Level", "Re-Order Level"},
    {"Re-Order Qty", "Re-Order Qty"},
    {"N2", "N2"},
    {"N3", "N3"},
    {"N4", "N4"},
    {"N1", "N1"},
    {"Sel", "Sel"},
    {"Value", "Value"},
    {"Column Name", "Column Name"},
    {"Item", "Item"},
    {"Example", "Example"},
    {"Default", "Default"},
    {"Import Column", "Import Column"},
    {"Col1", "Col1"},
    {"No", "No"},
    {"Show", "Show"},
    {"Add Page Break", "Add Page Break"},
    {"Hidden_Col", "Hidden_Col"},
    {"Output", "Output"},
    {"Layer Number", "Layer Number"},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(kGridHeadingTable) == 74);
} // namespace

// The whole heading has to match, so "Total" does not hit "Total Cost". For example, "stk id"
// gives "Stock ID" and "QTY" gives "Qty": a hit returns the table's spelling, not the caller's.
// `found` may be null when the caller does not need to know whether there was a hit.
QString TranslateGridHeading(const QString& heading, bool* found) {
    for (const HeadingRow& row : kGridHeadingTable) {
        if (heading.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return QString::fromLatin1(row.shown);
        }
    }
    // A heading that is not listed comes back unchanged, case included, so only `found` tells it
    // from one whose shown text equals its key.
    if (found)
        *found = false;
    return heading;
}
