#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// A physical quantity held in its kind's base unit (millimetres, square
// millimetres, grams ...) and converted only where the user sees or types it.
// Each kind has one process-wide display setting (current unit, decimals,
// compact form, listing flag) shared by every object of that kind; the unit
// systems set it and every Format/Parse follows it.
//
// Unit names are compared ignoring case everywhere ("Celsius" is "celsius").
class CMeasureBase {
public:
    virtual ~CMeasureBase();

    // `value` converted to the named unit.
    virtual double GetValueInUnit(const QString& unit) const = 0;
    // The text of `value` in the named unit: decimals with the kind's
    // precision and compact form.
    virtual QString FormatInUnit(const QString& unit) const;
    // Stores x, given in the named unit, converted to the base unit; a unit
    // the kind does not offer leaves the value as it is.
    virtual void SetValueInUnit(double x, const QString& unit) = 0;
    // Reads a text given in the named unit into `value` (a text that is no
    // number reads as 0).
    virtual void ParseInUnit(const QString& text, const QString& unit);
    // Current unit, decimals (kept within 0..5) and compact form of the kind.
    // A unit the kind does not offer keeps the current unit.
    virtual void SetUnitSettings(const QString& unit, int precision, int compact) = 0;
    // Appends the offered units in list order; returns the list's new size.
    virtual int GetUnitList(QStringList& units) const = 0;
    virtual QString GetKindName() const = 0;
    virtual QString GetBaseUnit() const = 0;
    virtual QString GetCurrentUnit() const = 0;
    virtual int GetPrecision() const = 0;
    virtual int GetCompactForm() const = 0;
    // The listing flag: when not 0 the kind is offered in the units dialog.
    virtual void SetFlag(int flag) = 0;
    virtual int GetFlag() const = 0;
    virtual void SetCompactForm(int compact) = 0;
    // A new object of the same kind holding the same value.
    virtual std::unique_ptr<CMeasureBase> Clone() const = 0;

    double GetBaseValue() const { return m_value; }
    void SetBaseValue(double value) { m_value = value; }
    // In the kind's current unit.
    double GetValue() const;
    void SetValue(double x);
    QString Format() const;
    void Parse(const QString& text);

    // The same conversions through values: the object's own value is neither
    // read nor written. The process-wide kind objects are shared by every
    // window, so painting a cell or showing a total must go this way; only
    // the value being edited belongs in an object.
    QString FormatBase(double baseValue) const;
    QString FormatBaseInUnit(double baseValue, const QString& unit) const;
    double ParseToBase(const QString& text) const;
    double ParseToBaseInUnit(const QString& text, const QString& unit) const;
    double BaseToCurrentUnit(double baseValue) const;
    double CurrentUnitToBase(double x) const;

    // x with `precision` decimals, trailing zeros removed when compact is not 0.
    static QString FormatNumber(double x, int precision, int compact);
    // The base value itself as text: read with ParseDouble, written with six
    // decimals (untrimmed). Grid cells keep base values this way.
    void ParseBaseValue(const QString& text);
    QString FormatBaseValue() const;
    static QString BaseValueText(double baseValue);

protected:
    CMeasureBase() = default;
    CMeasureBase(const CMeasureBase&) = default;
    CMeasureBase& operator=(const CMeasureBase&) = default;

    // The quantity in the kind's base unit.
    double m_value = 0.0;

private:
    // A new object of this kind holding the value, for one conversion.
    std::unique_ptr<CMeasureBase> Scratch(double baseValue) const;
};
