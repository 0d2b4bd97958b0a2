#pragma once

#include "foundation/grid/CGridStyle.h"
#include "foundation/grid/GridTypes.h"

#include <QString>
#include <array>
#include <memory>

// The behaviour of one kind of cell control between the stored value and
// what the user sees and types. The plain controls show the stored text;
// the unit-valued control converts (CGxUnitValCtrl).
class CGridControl {
public:
    virtual ~CGridControl();

    // The text shown (and copied) for a stored value.
    virtual QString GetControlText(const QString& value, const CGridStyle& style) const;
    // The value stored for the text of a closed editor; false stores nothing.
    virtual bool GetValue(const QString& editText, const CGridStyle& style, QString& value) const;
    // Typed or pasted text turned into a value in place. Always true here.
    virtual bool ConvertControlTextToValue(QString& text, const CGridStyle& style) const;
};

// Makes the control objects of each grid. The kit uses the program's own
// factory (CSGxControlFactory), which adds the unit-valued control.
class CGridControlFactory {
public:
    virtual ~CGridControlFactory();
    virtual std::unique_ptr<CGridControl> CreateControl(EGridControl control);
};

// One control object per control kind, made by the current factory.
class CGridControls {
public:
    CGridControls();
    const CGridControl& Get(EGridControl control) const;

private:
    std::array<std::unique_ptr<CGridControl>, kGridControlKinds> m_controls;
};

// The factory every grid uses.
CGridControlFactory& GridControlFactory();

// Process-wide: while set, typed-in-unit texts that are pasted or filled go
// through the controls' conversion. Only CPasteConversionScope sets it, so
// it is on for exactly one paste or fill.
bool IsPasteConversionOn();

class CPasteConversionScope {
public:
    CPasteConversionScope();
    ~CPasteConversionScope();
    CPasteConversionScope(const CPasteConversionScope&) = delete;
    CPasteConversionScope& operator=(const CPasteConversionScope&) = delete;

private:
    bool m_previous;
};
