#pragma once

#include "foundation/grid/CGridStyle.h"

#include <QString>
#include <QStringList>
#include <vector>

class CGridView;

// One column of a stored grid layout.
struct CGridLayoutColumn {
    QString heading;
    int width = 80;
    bool hidden = false;
    CGridStyle style; // control, choices, alignment, read-only, range check, tip, unit kind
};

// A grid layout as stored by name in the program's resources (":/grid/<name>.json"):
// the columns with their headings and cell styles, the initial row count and
// the kit options a table chooses (frozen columns, sorting from the headings).
struct CGridLayout {
    QString name;
    int rows = 1;
    int frozenCols = 0;
    int rowHeadingWidth = 40;
    bool sortByHeading = false;
    QString rowHeading; // the heading over the row-heading column
    std::vector<CGridLayoutColumn> columns;
};

// Layouts are small; these bounds keep a damaged one from asking for more.
inline constexpr int kGridLayoutMaxColumns = 1024;
inline constexpr int kGridLayoutMaxRows = 100000;

// Parses the JSON text of a layout. False, with `error` set, for text that is
// no layout; `out` is then unchanged.
bool ParseGridLayout(const QByteArray& json, CGridLayout& out, QString* error = nullptr);
// Loads the named layout resource; false when there is none or it is damaged.
bool LoadGridLayout(const QString& name, CGridLayout& out);
// Puts a layout on a grid: column count, headings, widths, hidden columns,
// column styles, row count and options. Data already in the grid is dropped.
void ApplyGridLayout(CGridView& grid, const CGridLayout& layout);
