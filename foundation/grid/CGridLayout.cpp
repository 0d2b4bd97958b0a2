/*
 * Turns a named JSON resource into a column layout and puts it on a grid. LoadGridLayout finds the
 * resource and ParseGridLayout checks it and builds a complete CGridLayout, handing it over only
 * when every part was accepted. ApplyGridLayout then empties the grid, rebuilds columns, headings
 * and rows from the layout, and leaves an empty undo stack. Keys that are absent fall back to
 * defaults or leave that part of the column style unset.
 */
#include "foundation/grid/CGridLayout.h"

#include "foundation/grid/CGridView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

// The layouts are compiled into this library; the resource has to be
// registered by name from outside any namespace.
static void InitGridLayoutResources() {
    // A static local is initialised once, so repeated loads register the resource a single time.
    static const bool done = [] {
        Q_INIT_RESOURCE(grid_layouts);
        return true;
    }();
    (void)done;
}

namespace {
bool ReadAlign(const QString& text, EGridAlign& out) {
    if (text == QLatin1String("left"))
        out = EGridAlign::Left;
    else if (text == QLatin1String("right"))
        out = EGridAlign::Right;
    else if (text == QLatin1String("centre") || text == QLatin1String("center"))
        out = EGridAlign::Centre;
    else
        return false;
    return true;
}

// On false the column may be partly filled; ParseGridLayout drops it together with the rest of the
// layout.
bool ReadColumn(const QJsonObject& o, CGridLayoutColumn& col, QString& error) {
    col.heading = o.value(QLatin1String("heading")).toString();
    // A missing or non-numeric width becomes 80. The range is checked before the conversion to
    // int, which cuts off fractions: 80.9 becomes 80.
    const double width = o.value(QLatin1String("width")).toDouble(80);
    if (!std::isfinite(width) || width < 0 || width > 10000) {
        error = QStringLiteral("bad column width");
        return false;
    }
    col.width = int(width);
    col.hidden = o.value(QLatin1String("hidden")).toBool(false);
    if (o.contains(QLatin1String("control"))) {
        EGridControl control;
        if (!GridControlFromName(o.value(QLatin1String("control")).toString(), control)) {
            error = QStringLiteral("unknown control ") + o.value(QLatin1String("control")).toString();
            return false;
        }
        col.style.SetControl(control);
    }
    if (o.contains(QLatin1String("align"))) {
        EGridAlign a;
        if (!ReadAlign(o.value(QLatin1String("align")).toString(), a)) {
            error = QStringLiteral("bad alignment");
            return false;
        }
        col.style.SetAlign(a);
    }
    if (o.contains(QLatin1String("readOnly")))
        col.style.SetReadOnly(o.value(QLatin1String("readOnly")).toBool());
    if (o.contains(QLatin1String("interior")))
        col.style.SetInterior(quint32(o.value(QLatin1String("interior")).toInteger()));
    if (o.contains(QLatin1String("choices"))) {
        QStringList entries;
        for (const QJsonValue& v : o.value(QLatin1String("choices")).toArray())
            entries << v.toString();
        col.style.SetChoiceList(JoinChoiceList(entries));
    }
    if (o.contains(QLatin1String("value")))
        col.style.SetValue(o.value(QLatin1String("value")).toString());
    if (o.contains(QLatin1String("min")))
        col.style.minValue = o.value(QLatin1String("min")).toDouble();
    if (o.contains(QLatin1String("max")))
        col.style.maxValue = o.value(QLatin1String("max")).toDouble();
    if (o.contains(QLatin1String("message")))
        col.style.rangeMessage = o.value(QLatin1String("message")).toString();
    if (o.contains(QLatin1String("tip")))
        col.style.SetUserAttribute(kToolTipAttribute, o.value(QLatin1String("tip")).toString());
    // Read last because it overrides "control": a column with a unit kind is always a UnitVal.
    // Right alignment is only the default here, so an explicit "align" of "left" stays.
    if (o.contains(QLatin1String("unitKind"))) {
        col.style.SetControl(EGridControl::UnitVal);
        col.style.SetUserAttribute(kUnitKindAttribute, o.value(QLatin1String("unitKind")).toString());
        if (!col.style.align)
            col.style.SetAlign(EGridAlign::Right);
    }
    return true;
}

// Reads a whole number between lo and hi, both included. A missing key gives def; a value outside
// the bounds also gives def but clears ok. Nothing here sets ok back to true, so one flag can
// serve several calls and be tested once. With the bounds for "rows", 2.7 gives 2 and 100001
// clears the flag.
int ReadBoundedInt(const QJsonObject& o, const char* key, int def, int lo, int hi, bool& ok) {
    const double v = o.value(QLatin1String(key)).toDouble(def);
    if (!std::isfinite(v) || v < lo || v > hi) {
        ok = false;
        return def;
    }
    return int(v);
}
} // namespace

bool ParseGridLayout(const QByteArray& json, CGridLayout& out, QString* error) {
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &perr);
    QString why;
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (doc.isNull() || !doc.isObject())
        return fail(QStringLiteral("not a layout: ") + perr.errorString());
    const QJsonObject o = doc.object();
    CGridLayout layout;
    layout.name = o.value(QLatin1String("name")).toString();
    bool ok = true;
    layout.rows = ReadBoundedInt(o, "rows", 1, 0, kGridLayoutMaxRows, ok);
    layout.frozenCols = ReadBoundedInt(o, "frozenCols", 0, 0, kGridLayoutMaxColumns, ok);
    layout.rowHeadingWidth = ReadBoundedInt(o, "rowHeadingWidth", 40, 0, 10000, ok);
    if (!ok)
        return fail(QStringLiteral("a count is out of range"));
    layout.sortByHeading = o.value(QLatin1String("sortByHeading")).toBool(false);
    layout.rowHeading = o.value(QLatin1String("rowHeading")).toString();
    const QJsonArray cols = o.value(QLatin1String("columns")).toArray();
    if (cols.size() > kGridLayoutMaxColumns)
        return fail(QStringLiteral("too many columns"));
    for (const QJsonValue& v : cols) {
        if (!v.isObject())
            return fail(QStringLiteral("a column is no object"));
        CGridLayoutColumn col;
        if (!ReadColumn(v.toObject(), col, why))
            return fail(why);
        layout.columns.push_back(std::move(col));
    }
    // The only write to out, after the last check, which keeps the caller's layout intact on
    // failure.
    out = std::move(layout);
    return true;
}

bool LoadGridLayout(const QString& name, CGridLayout& out) {
    InitGridLayoutResources();
    const QString trimmed = name.trimmed();
    // Without slashes a name can only reach an entry directly under ":/grid/".
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')))
        return false;
    QFile file(QStringLiteral(":/grid/") + trimmed + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ParseGridLayout(file.readAll(), out);
}

void ApplyGridLayout(CGridView& grid, const CGridLayout& layout) {
    CGridModel& model = grid.Model();
    // Keeps the rebuilding below off the undo stack.
    model.HoldRecording(true);
    // Removing the rows and then the columns drops the old cells, heading texts and column styles;
    // a plain resize would keep those within the new size.
    model.SetRowCount(0);
    model.SetColCount(0);
    // The columns must exist before the loop, since SetValue ignores cells outside the grid.
    model.SetColCount(int(layout.columns.size()));
    for (int c = 1; c <= int(layout.columns.size()); ++c) {
        // Grid columns count from 1 because column 0 holds the row headings; the layout's vector
        // counts from 0.
        const CGridLayoutColumn& col = layout.columns[size_t(c - 1)];
        model.SetValue(0, c, col.heading);
        model.SetStyleRange(CGridRange::Cols(c, c), col.style, CGridModel::EStyleMode::Replace);
        grid.SetColWidth(c, col.width);
        grid.HideCols(c, c, col.hidden);
    }
    model.SetValue(0, 0, layout.rowHeading);
    grid.SetColWidth(0, layout.rowHeadingWidth);
    grid.SetFrozenCols(layout.frozenCols);
    grid.SetSortByHeading(layout.sortByHeading);
    model.SetRowCount(layout.rows);
    model.HoldRecording(false);
    // Older steps refer to rows and columns that are gone now.
    model.UndoStack()->clear();
}
