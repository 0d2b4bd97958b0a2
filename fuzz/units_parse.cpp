// Feeds arbitrary texts to the unit-system reader (the profile's stored units)
// and to every length text form, and checks what must always hold: settings
// within range, units the kind offers, finite values, stable custom strings.
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/ImperialText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/units/UnitSystem.h"

#include <QList>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

void CheckKinds() {
    QList<CMeasureBase*> kinds;
    BuildMeasureList(kinds);
    for (const CMeasureBase* kind : kinds) {
        Check(kind->GetPrecision() >= 0 && kind->GetPrecision() <= 5);
        QStringList offered;
        kind->GetUnitList(offered);
        Check(offered.contains(kind->GetCurrentUnit(), Qt::CaseInsensitive));
    }
}

void CheckUnitSystem(const QString& text) {
    CUnitSettings units;
    units.ApplyUnitSystem(QStringLiteral("MKS"));
    units.ApplyUnitSystem(text);
    CheckKinds();
    if (units.GetUnitSystemMode() != EUnitSystem::Custom)
        return;
    const QString stored = units.BuildUnitSystemString();
    units.ApplyUnitSystem(stored);
    Check(units.BuildUnitSystemString() == stored);
}

void CheckLengthTexts(const QString& text, int d) {
    double inches = 0;
    ParseFractionalInch(text, d, inches);
    Check(std::isfinite(inches));
    double mm = 0;
    ParseFeetInch(text, d, mm);
    Check(std::isfinite(mm));
    Check(std::isfinite(ParseDouble(text)));
    FormatFractionalInch(mm, d, 1);
    FormatFeetInch(inches * 25.4, d, 0);

    CMeasureBase* length = FindMeasureKind(QStringLiteral("Length"));
    // The shortcuts go through values: the shared object keeps its own.
    length->SetBaseValue(42.0);
    QStringList units;
    length->GetUnitList(units);
    for (const QString& unit : units) {
        length->SetUnitSettings(unit, d % 6, d & 1);
        const double value = ParseLength(text);
        Check(std::isfinite(value));
        FormatLength(value);
    }
    Check(length->GetBaseValue() == 42.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int d = 1 << (data[0] % 6);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    CheckUnitSystem(text);
    CheckLengthTexts(text, d);
    return 0;
}
