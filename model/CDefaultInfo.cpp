#include "model/CDefaultInfo.h"

#include "model/ArchiveNumbers.h"
#include "model/ArchiveText.h"

void CDefaultInfo::Serialize(CArchiveWriter& ar) const {
    WriteArchiveText(ar, m_material);
    ar.WriteDouble(m_thickness);
    WriteArchiveFlag(ar, m_materialPerStock);
    WriteArchiveFlag(ar, m_secondFlag);
}

void CDefaultInfo::Serialize(CArchiveReader& ar) {
    m_material = ReadArchiveText(ar);
    m_thickness = ReadArchiveLength(ar);
    m_materialPerStock = ReadArchiveFlag(ar);
    m_secondFlag = ReadArchiveFlag(ar);
}
