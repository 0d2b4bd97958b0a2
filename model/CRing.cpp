/*
 * Holds one part entry, works out its area and description, and moves it to and from the job file.
 * Both the constructors and the reader end by padding the custom values, so code that indexes the
 * first kCustomValueCount of them finds an entry there. The two Serialize methods must list the
 * same fields in the same order, as the stream carries no field names.
 */
#include "model/CRing.h"

#include "model/ArchiveNumbers.h"
#include "model/ArchiveText.h"
#include "model/LengthText.h"
#include "model/MaterialGroupKey.h"

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

CRing::CRing() {
    PadTextList(m_customValues, kCustomValueCount);
}

// The nested quantity is not a parameter and starts at 0; it is set later through its setter or by
// reading.
CRing::CRing(const QString& name, double outerDiameter, double innerDiameter, std::int32_t quantity,
             const QString& material, double thickness, const QString& remarks,
             const QStringList& customValues, double value, EPartKind kind, std::int32_t priority)
    : m_name(name), m_outerDiameter(outerDiameter), m_innerDiameter(innerDiameter), m_quantity(quantity),
      m_remarks(remarks), m_thickness(thickness), m_value(value), m_priority(priority), m_material(material),
      m_kind(kind) {
    SetCustomValues(customValues);
}

// Ten values are cut to the first eight, and three are followed by five empty ones.
void CRing::SetCustomValues(const QStringList& values) {
    m_customValues = values.mid(0, kCustomValueCount);
    PadTextList(m_customValues, kCustomValueCount);
}

double CRing::GetArea() const {
    // A disc may still carry a stored inner diameter, which must not reduce its area. With OD 100
    // and ID 60 a ring has pi/4 * (10000 - 3600), about 5026.5, and a disc pi/4 * 10000, about
    // 7854.
    const double inner = m_kind == EPartKind::Disc ? 0.0 : m_innerDiameter;
    return kPi / 4.0 * (m_outerDiameter * m_outerDiameter - inner * inner);
}

QString CRing::GetGroupKey() const {
    return MakeMaterialGroupKey(m_material, m_thickness);
}

QString CRing::GetDescription() const {
    QString text =
        QStringLiteral("Name : ") + m_name + QStringLiteral("\nOD : ") + LengthText(m_outerDiameter);
    if (m_kind == EPartKind::Ring)
        text += QStringLiteral("\nID : ") + LengthText(m_innerDiameter);
    return text;
}

void CRing::Serialize(CArchiveWriter& ar) const {
    WriteArchiveText(ar, m_name);
    ar.WriteDouble(m_outerDiameter);
    ar.WriteDouble(m_innerDiameter);
    ar.WriteInt32(m_quantity);
    WriteArchiveText(ar, m_remarks);
    ar.WriteDouble(m_thickness);
    ar.WriteInt32(m_priority);
    WriteArchiveText(ar, m_material);
    ar.WriteInt32(static_cast<std::int32_t>(m_kind));
    ar.WriteDouble(m_value);
    ar.WriteInt32(m_nestedQuantity);
    WriteArchiveTextList(ar, m_customValues);
}

void CRing::Serialize(CArchiveReader& ar) {
    m_name = ReadArchiveText(ar);
    m_outerDiameter = ReadArchiveLength(ar);
    m_innerDiameter = ReadArchiveLength(ar);
    m_quantity = ar.ReadInt32();
    m_remarks = ReadArchiveText(ar);
    m_thickness = ReadArchiveLength(ar);
    m_priority = ar.ReadInt32();
    m_material = ReadArchiveText(ar);
    // The enum has a fixed int32 base, so casting a number without an enumerator is well defined
    // and the value is written back unchanged.
    m_kind = static_cast<EPartKind>(ar.ReadInt32());
    m_value = ReadArchiveNumber(ar);
    m_nestedQuantity = ar.ReadInt32();
    m_customValues = ReadArchiveTextList(ar);
    PadTextList(m_customValues, kCustomValueCount);
}
