#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CArchiveReader;
class CArchiveWriter;

// What a part entry is; the job file stores it as an int32 (other values read
// are kept as they are).
enum class EPartKind : std::int32_t { Ring = 0, Disc = 1 };

// One part entry of a job: a ring, or a disc (a ring without a hole). Lengths
// in millimetres.
class CRing {
public:
    static constexpr int kCustomValueCount = 8;
    static constexpr char kClassName[] = "CRing";
    // Smallest body in the job file, for checking counts before reading.
    static constexpr std::size_t kMinArchiveBytes = 53;

    CRing();
    CRing(const QString& name, double outerDiameter, double innerDiameter, std::int32_t quantity,
          const QString& material, double thickness, const QString& remarks, const QStringList& customValues,
          double value, EPartKind kind, std::int32_t priority);

    QString GetName() const { return m_name; }
    double GetOuterDiameter() const { return m_outerDiameter; }
    double GetInnerDiameter() const { return m_innerDiameter; }
    std::int32_t GetQuantity() const { return m_quantity; }
    void SetQuantity(std::int32_t quantity) { m_quantity = quantity; }
    QString GetRemarks() const { return m_remarks; }
    void SetRemarks(const QString& remarks) { m_remarks = remarks; }
    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { m_thickness = thickness; }
    double GetValue() const { return m_value; }
    std::int32_t GetPriority() const { return m_priority; }
    QString GetMaterial() const { return m_material; }
    void SetMaterial(const QString& material) { m_material = material; }
    EPartKind GetKind() const { return m_kind; }
    std::int32_t GetNestedQuantity() const { return m_nestedQuantity; }
    void SetNestedQuantity(std::int32_t quantity) { m_nestedQuantity = quantity; }

    QStringList& GetCustomValues() { return m_customValues; }
    const QStringList& GetCustomValues() const { return m_customValues; }
    // Always leaves exactly 8 values: the first ones given, then empty ones.
    void SetCustomValues(const QStringList& values);

    // pi/4 x (OD x OD - ID x ID); a disc has no inner diameter.
    double GetArea() const;
    // MakeMaterialGroupKey of material and thickness.
    QString GetGroupKey() const;
    // "Name : ", "OD : " and, for a ring, "ID : " lines with length texts.
    QString GetDescription() const;

    void Serialize(CArchiveWriter& ar) const;
    // Pads the custom values to 8 after reading (more are kept); a failed
    // read leaves the reader failed and this entry to be thrown away.
    void Serialize(CArchiveReader& ar);

private:
    QString m_name;
    double m_outerDiameter = 0.0;
    double m_innerDiameter = 0.0;
    std::int32_t m_quantity = 0;
    QString m_remarks;
    double m_thickness = 0.0;
    double m_value = 0.0;
    std::int32_t m_priority = 0;
    QString m_material;
    EPartKind m_kind = EPartKind::Ring;
    std::int32_t m_nestedQuantity = 0;
    QStringList m_customValues;
};

using CRingArray = std::vector<std::unique_ptr<CRing>>;
