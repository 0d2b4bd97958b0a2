#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CArchiveReader;
class CArchiveWriter;

// One stock plate type of a job. Lengths in millimetres; the margins are
// taken off the length (left, right) and the width (top, bottom).
class CStock {
public:
    static constexpr int kCustomValueCount = 4;
    static constexpr char kClassName[] = "CStock";
    // Smallest body in the job file, for checking counts before reading.
    static constexpr std::size_t kMinArchiveBytes = 85;

    CStock();
    CStock(const QString& name, double length, double width, std::int32_t quantity, const QString& remarks,
           const QString& location, double thickness, const QString& material,
           const QStringList& customValues, double costPerPlate, double leftMargin, double rightMargin,
           double topMargin, double bottomMargin, std::int32_t priority);

    QString GetName() const { return m_name; }
    double GetLength() const { return m_length; }
    double GetWidth() const { return m_width; }
    std::int32_t GetQuantity() const { return m_quantity; }
    double GetCostPerPlate() const { return m_costPerPlate; }
    QString GetRemarks() const { return m_remarks; }
    double GetLeftMargin() const { return m_leftMargin; }
    double GetRightMargin() const { return m_rightMargin; }
    double GetTopMargin() const { return m_topMargin; }
    double GetBottomMargin() const { return m_bottomMargin; }
    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { m_thickness = thickness; }
    std::int32_t GetPriority() const { return m_priority; }
    double GetSpareNumber() const { return m_spareNumber; }
    QString GetMaterial() const { return m_material; }
    void SetMaterial(const QString& material) { m_material = material; }
    QString GetLocation() const { return m_location; }
    std::int32_t GetUsedQuantity() const { return m_usedQuantity; }
    void SetUsedQuantity(std::int32_t quantity) { m_usedQuantity = quantity; }

    QStringList& GetCustomValues() { return m_customValues; }
    const QStringList& GetCustomValues() const { return m_customValues; }
    // Always leaves exactly 4 values: the first ones given, then empty ones.
    void SetCustomValues(const QStringList& values);

    double GetArea() const { return m_length * m_width; }
    double GetUsableLength() const { return m_length - m_leftMargin - m_rightMargin; }
    double GetUsableWidth() const { return m_width - m_topMargin - m_bottomMargin; }
    double GetUsableArea() const { return GetUsableLength() * GetUsableWidth(); }
    // Usable size differs from the size by the shared tolerance.
    bool HasMargins() const;
    // MakeMaterialGroupKey of material and thickness.
    QString GetGroupKey() const;

    // The location and the used quantity are not stored. Reading pads the
    // custom values to 4 (more are kept).
    void Serialize(CArchiveWriter& ar) const;
    void Serialize(CArchiveReader& ar);

private:
    QString m_name;
    double m_length = 0.0;
    double m_width = 0.0;
    std::int32_t m_quantity = 0;
    double m_costPerPlate = 0.0;
    QString m_remarks;
    double m_leftMargin = 0.0;
    double m_rightMargin = 0.0;
    double m_topMargin = 0.0;
    double m_bottomMargin = 0.0;
    double m_thickness = 0.0;
    std::int32_t m_priority = 0;
    double m_spareNumber = 0.0;
    QString m_material;
    QStringList m_customValues;
    QString m_location;
    std::int32_t m_usedQuantity = 0;
};

using CStockArray = std::vector<std::unique_ptr<CStock>>;

// The first plate whose name equals the text exactly (case-sensitive), or null.
CStock* FindStockByName(const CStockArray& stocks, const QString& name);
