#pragma once

#include <QString>

class CArchiveReader;
class CArchiveWriter;

// The job's default material and thickness, given to plates and parts while
// the material-per-plate switch is off.
class CDefaultInfo {
public:
    QString GetMaterial() const { return m_material; }
    void SetMaterial(const QString& material) { m_material = material; }
    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { m_thickness = thickness; }
    bool IsMaterialPerStock() const { return m_materialPerStock; }
    void SetMaterialPerStock(bool perStock) { m_materialPerStock = perStock; }
    // Stored and read back; nothing else uses it.
    bool GetSecondFlag() const { return m_secondFlag; }

    void Serialize(CArchiveWriter& ar) const;
    void Serialize(CArchiveReader& ar);

private:
    QString m_material = QStringLiteral("steel");
    double m_thickness = 10.0;
    bool m_materialPerStock = false;
    bool m_secondFlag = true;
};
