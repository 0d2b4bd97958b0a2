/*
 * Stateless helpers for control names, cell ranges and numbers in cell text. The two that read
 * text write their output only on success, so a caller's preset value survives a failure.
 */
#include "foundation/grid/GridTypes.h"

#include <algorithm>
#include <charconv>

namespace {
struct ControlNameRow {
    EGridControl control;
    const char* name;
};
constexpr ControlNameRow kControlNames[] = {
    {EGridControl::Edit, kCtrlNameEdit},
    {EGridControl::UnitVal, kCtrlNameUnitVal},
    {EGridControl::DropDownList, kCtrlNameDropDownList},
    {EGridControl::ComboBox, kCtrlNameComboBox},
    {EGridControl::CheckBox, kCtrlNameCheckBox},
    {EGridControl::CheckBox3d, kCtrlNameCheckBox3d},
    {EGridControl::PushButton, kCtrlNamePushButton},
    {EGridControl::Static, kCtrlNameStatic},
};
} // namespace

bool GridControlFromName(const QString& name, EGridControl& control) {
    for (const auto& row : kControlNames) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) {
            control = row.control;
            return true;
        }
    }
    return false;
}

bool IsCheckBoxControl(EGridControl control) {
    return control == EGridControl::CheckBox || control == EGridControl::CheckBox3d;
}

// Top and left are not pulled back to the table's size, so a range wholly beyond it fails
// IsValid(): rows 8 to 9 cut to 5 rows give 8 to 5.
CGridRange CGridRange::Clipped(int rows, int cols) const {
    CGridRange r = *this;
    r.bottom = std::min(r.bottom, rows);
    r.right = std::min(r.right, cols);
    r.top = std::max(r.top, 0);
    r.left = std::max(r.left, 0);
    r.kind = EGridRangeKind::Cells;
    return r;
}

bool GridReadNumber(const QString& text, double& out, bool whole) {
    const QByteArray s = text.trimmed().toLatin1();
    const char* begin = s.constData();
    const char* end = begin + s.size();
    // std::from_chars takes a leading minus but no plus, so the plus is skipped here.
    if (begin != end && *begin == '+')
        ++begin;
    double x = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, x);
    // "12 mm" reads as 12 unless whole is set; "1e999" fails as out of range.
    if (ec != std::errc() || (whole && ptr != end))
        return false;
    out = x;
    return true;
}
