#pragma once

#include "foundation/grid/GridTypes.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <qnamespace.h>

enum class EGridAlign { Left, Centre, Right };

// The alignment a cell and its editor show, always centred vertically.
Qt::Alignment ToQtAlign(EGridAlign align);

// The parts of a cell's look and behaviour. Every part is optional: a cell's
// effective style is the table default, then its column's, its row's and its
// own style laid over one another, each set part replacing the one below.
struct CGridStyle {
    std::optional<QString> value; // stored value text, never reformatted
    std::optional<EGridControl> control;
    std::optional<QString> choices;    // choice list, each entry followed by "\n"
    std::optional<quint32> interior;   // colour value R + 256 G + 65536 B
    std::optional<quint32> textColour; // the same
    std::optional<bool> readOnly;
    std::optional<EGridAlign> align;
    // Range check on the stored number, with the message shown when it fails.
    std::optional<double> minValue;
    std::optional<double> maxValue;
    std::optional<QString> rangeMessage;
    // A count: only whole numbers from 0 to this, as the CSV import takes
    // them (foundation/units/QuantityText); the range check then gives way.
    std::optional<std::int64_t> quantityMax;
    // A number: its value is refused when it is no finite number ("inf",
    // "1e999") or beyond this limit either way, in the value's own unit (the
    // kind's base unit in a unit-valued cell). Infinity takes any finite number.
    std::optional<double> numberLimit;
    std::map<int, QString> userAttributes; // unit kind, tool tip, ...

    // Lays `over` on this style: each part `over` sets replaces this one's.
    void Merge(const CGridStyle& over);
    bool IsEmpty() const;

    CGridStyle& SetValue(const QString& v) {
        value = v;
        return *this;
    }
    CGridStyle& SetControl(EGridControl c) {
        control = c;
        return *this;
    }
    CGridStyle& SetChoiceList(const QString& c) {
        choices = c;
        return *this;
    }
    CGridStyle& SetInterior(quint32 c) {
        interior = c;
        return *this;
    }
    CGridStyle& SetTextColour(quint32 c) {
        textColour = c;
        return *this;
    }
    CGridStyle& SetReadOnly(bool r) {
        readOnly = r;
        return *this;
    }
    CGridStyle& SetAlign(EGridAlign a) {
        align = a;
        return *this;
    }
    CGridStyle& SetUserAttribute(int id, const QString& v) {
        userAttributes[id] = v;
        return *this;
    }

    QString GetValue() const { return value.value_or(QString()); }
    EGridControl GetControl() const { return control.value_or(EGridControl::Edit); }
    bool IsReadOnly() const { return readOnly.value_or(false); }
    QString GetUserAttribute(int id) const;
    bool HasRangeCheck() const { return minValue.has_value() || maxValue.has_value(); }
    bool HasValueCheck() const { return HasRangeCheck() || quantityMax || numberLimit; }
};

// The choices of a list text, each entry followed by "\n" (a last entry
// without it counts as well).
QStringList SplitChoiceList(const QString& choices);
QString JoinChoiceList(const QStringList& entries);
