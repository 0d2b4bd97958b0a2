/*
 * Describes one stock plate, tells whether its margins matter, stores it in the job file and finds
 * plates by name. The usable size is derived from length, width and margins on each call and is
 * not kept, so it cannot go stale. Constructors and reader pad the custom values, and the two
 * Serialize methods must keep the same field order.
 */
#include "model/CStock.h"

#include "foundation/numeric/Tolerance.h"
#include "model/ArchiveNumbers.h"
#include "model/ArchiveText.h"
#include "model/MaterialGroupKey.h"

CStock::CStock() {
    PadTextList(m_customValues, kCustomValueCount);
}

// The spare number and the used quantity are not parameters and start at 0.
CStock::CStock(const QString& name, double length, double width, std::int32_t quantity,
               const QString& remarks, const QString& location, double thickness, const QString& material,
               const QStringList& customValues, double costPerPlate, double leftMargin, double rightMargin,
               double topMargin, double bottomMargin, std::int32_t priority)
    : m_name(name), m_length(length), m_width(width), m_quantity(quantity), m_costPerPlate(costPerPlate),
      m_remarks(remarks), m_leftMargin(leftMargin), m_rightMargin(rightMargin), m_topMargin(topMargin),
      m_bottomMargin(bottomMargin), m_thickness(thickness), m_priority(priority), m_material(material),
      m_location(location) {
    SetCustomValues(customValues);
}

void CStock::SetCustomValues(const QStringList& values) {
    // mid copies at most the first four values into a new list, so passing this plate's own list
    // is fine too.
    m_customValues = values.mid(0, kCustomValueCount);
    PadTextList(m_customValues, kCustomValueCount);
}

// This compares sizes and not the margins themselves: 1000 long with 10 off each end leaves 980
// and gives true, while margins of 10 and -10 cancel out and give false. The tolerance absorbs
// rounding from the subtractions.
bool CStock::HasMargins() const {
    return !IsEqual(GetUsableLength(), m_length) || !IsEqual(GetUsableWidth(), m_width);
}

QString CStock::GetGroupKey() const {
    return MakeMaterialGroupKey(m_material, m_thickness);
}

void CStock::Serialize(CArchiveWriter& ar) const {
    WriteArchiveText(ar, m_name);
    ar.WriteDouble(m_length);
    ar.WriteDouble(m_width);
    ar.WriteInt32(m_quantity);
    ar.WriteDouble(m_costPerPlate);
    WriteArchiveText(ar, m_remarks);
    ar.WriteDouble(m_leftMargin);
    ar.WriteDouble(m_rightMargin);
    ar.WriteDouble(m_topMargin);
    ar.WriteDouble(m_bottomMargin);
    ar.WriteDouble(m_thickness);
    ar.WriteInt32(m_priority);
    ar.WriteDouble(m_spareNumber);
    WriteArchiveText(ar, m_material);
    WriteArchiveTextList(ar, m_customValues);
}

// The location and the used quantity keep the values the object had before the read. There is no
// failure check here; ReadJob learns of a failed read through ReadObjectArray.
void CStock::Serialize(CArchiveReader& ar) {
    m_name = ReadArchiveText(ar);
    m_length = ReadArchiveLength(ar);
    m_width = ReadArchiveLength(ar);
    m_quantity = ar.ReadInt32();
    m_costPerPlate = ReadArchiveNumber(ar);
    m_remarks = ReadArchiveText(ar);
    m_leftMargin = ReadArchiveLength(ar);
    m_rightMargin = ReadArchiveLength(ar);
    m_topMargin = ReadArchiveLength(ar);
    m_bottomMargin = ReadArchiveLength(ar);
    m_thickness = ReadArchiveLength(ar);
    m_priority = ar.ReadInt32();
    m_spareNumber = ReadArchiveNumber(ar);
    m_material = ReadArchiveText(ar);
    m_customValues = ReadArchiveTextList(ar);
    PadTextList(m_customValues, kCustomValueCount);
}

// The array keeps ownership, so the pointer is good only while that plate stays in it. With
// duplicate names the later plates cannot be reached this way.
CStock* FindStockByName(const CStockArray& stocks, const QString& name) {
    for (const auto& stock : stocks) {
        if (stock->GetName() == name)
            return stock.get();
    }
    return nullptr;
}
