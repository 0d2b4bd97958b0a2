/*
 * Turns a stored text into the process-wide unit settings of the measure kinds and back again.
 * ApplyUnitSystem picks a fixed table or the custom parts, pushes them into the kind objects and
 * records the mode. BuildUnitSystemString needs only the mode for the two fixed systems, but reads
 * the live settings for custom.
 */
#include "foundation/units/UnitSystem.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/util/Profile.h"
#include "foundation/util/TextRoutines.h"

#include <QList>
#include <QStringList>

namespace {

// The unit must be one the kind offers, or SetUnitSettings keeps the former unit; a kind name that
// matches nothing would land on Length.
struct KindSetting {
    const char* kind;
    const char* unit;
    int precision;
    int compact;
};

// In the order they are applied.
constexpr KindSetting kMetric[] = {
    {"Length", "mm", 1, 1},           {"Area", "Sqm", 3, 1},         {"Time", "hour", 3, 1},
    {"Volume", "lit", 3, 1},          {"Qty", "unit", 3, 1},         {"Weight", "kg", 3, 1},
    {"Currency", "Rs", 2, 1},         {"WtPerLen", "kg/m", 3, 1},    {"Angle", "deg", 1, 1},
    {"Temperature", "Celsius", 1, 1}, {"WtPerArea", "kg/Sqm", 3, 1},
};
// Length precision 5 means a denominator of 2 to the power of 5, so inches show in 32nds.
constexpr KindSetting kImperial[] = {
    {"Length", "inch", 5, 1},        {"Area", "Sqft", 3, 1},
    {"Time", "hour", 3, 1},          {"Volume", "lit", 3, 1},
    {"Qty", "unit", 3, 1},           {"Weight", "lbs", 3, 1},
    {"Currency", "Rs", 2, 1},        {"WtPerLen", "lbs/ft", 3, 1},
    {"Angle", "deg", 1, 1},          {"Temperature", "Fahrenheit", 1, 1},
    {"WtPerArea", "lbs/Sqft", 3, 1},
};

template <std::size_t N>
void ApplySettings(const KindSetting (&settings)[N]) {
    for (const KindSetting& s : settings)
        FindMeasureKind(QLatin1String(s.kind))
            ->SetUnitSettings(QLatin1String(s.unit), s.precision, s.compact);
}

const QString kPartSeparator = QStringLiteral("@");
const QString kFieldSeparator = QStringLiteral(":");

} // namespace

int CUnitSettings::ApplyUnitSystem(const QString& text) {
    // The whole text must equal "FPS", while "CUS" may stand anywhere; an empty or unknown text
    // ends in the metric branch.
    if (text.compare(QLatin1String("FPS"), Qt::CaseInsensitive) == 0) {
        ApplySettings(kImperial);
        m_mode = EUnitSystem::Imperial;
    } else if (text.contains(QLatin1String("CUS"), Qt::CaseSensitive)) {
        ParseCustomUnits(text);
        m_mode = EUnitSystem::Custom;
    } else {
        ApplySettings(kMetric);
        m_mode = EUnitSystem::Metric;
    }
    SetLengthAreaFlags();
    return 1;
}

QString CUnitSettings::BuildUnitSystemString() const {
    // Settings changed kind by kind reach the text only in custom mode; here just the system's
    // name is written.
    if (m_mode == EUnitSystem::Metric)
        return QStringLiteral("MKS");
    if (m_mode == EUnitSystem::Imperial)
        return QStringLiteral("FPS");
    QList<CMeasureBase*> kinds;
    BuildMeasureList(kinds);
    QString text = QStringLiteral("CUS") + kPartSeparator;
    for (const CMeasureBase* kind : kinds) {
        const QStringList fields = {kind->GetKindName(), kind->GetCurrentUnit(),
                                    QString::number(kind->GetPrecision()),
                                    QString::number(kind->GetCompactForm())};
        text += fields.join(kFieldSeparator) + kPartSeparator;
    }
    FreeMeasureList(kinds);
    return text;
}

void ParseCustomUnits(const QString& text) {
    QStringList parts;
    SplitString(text, parts, kPartSeparator, false);
    // Part 0 is the marker. "CUS@Qty:unit:3:1@" gives the part "Qty:unit:3:1", whose four fields
    // set unit "unit", precision 3 and compact form 1 on Qty.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QStringList fields;
        if (SplitString(parts.at(i), fields, kFieldSeparator) != 4)
            continue;
        FindMeasureKind(fields.at(0))
            ->SetUnitSettings(fields.at(1), ParseLeadingInt(fields.at(2)), ParseLeadingInt(fields.at(3)));
    }
}

void CUnitSettings::LoadUnitSettings() {
    ApplyUnitSystem(
        GetProfileString(QLatin1String(kUnitsSection), QLatin1String(kUnitsEntry), QStringLiteral("MKS")));
}
