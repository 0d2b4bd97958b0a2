#pragma once

#include "foundation/grid/CGridControl.h"

// The unit-valued cell: the cell stores the kind's base value as "%lf" text
// (a length of 1 inch as 25.400000) and shows and reads it in the user's
// current unit for the kind named by the cell's unit-kind attribute (Length
// when missing or unknown). An empty value means no value; a value that is no
// finite number is one kept as typed (TextToValue) and shows as it is.
class CGxUnitValCtrl : public CGridControl {
public:
    QString GetControlText(const QString& value, const CGridStyle& style) const override;
    // A blank text stores an empty value, not a zero.
    bool GetValue(const QString& editText, const CGridStyle& style, QString& value) const override;
    // Converts only while a paste or fill is under way (IsPasteConversionOn).
    bool ConvertControlTextToValue(QString& text, const CGridStyle& style) const override;

    // The base value text for a text in the user's unit ("" for a blank text).
    static QString UserTextToValue(const QString& text, const QString& kind);

private:
    // UserTextToValue, except that in a cell with a number limit a number
    // that is no finite double in the base unit ("inf", "1e999", or 1e308
    // inches) stays as typed: read, it would be 0.
    static QString TextToValue(const QString& text, const CGridStyle& style);
};

// The program's control factory: the kit's controls plus CGxUnitValCtrl.
class CSGxControlFactory : public CGridControlFactory {
public:
    std::unique_ptr<CGridControl> CreateControl(EGridControl control) override;
};
