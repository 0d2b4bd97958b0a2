#pragma once

#include "foundation/numeric/Archive.h"
#include "model/ArchiveText.h"
#include "model/COleDate.h"

#include <QString>
#include <cstdint>

// The inventory files' encodings beyond the shared archive codec: single-
// precision numbers and the 12-byte date (int32 status, double day number).
void WriteFloat32(CArchiveWriter& ar, float v);
float ReadFloat32(CArchiveReader& ar);
void WriteOleDate(CArchiveWriter& ar, const COleDate& date);
COleDate ReadOleDate(CArchiveReader& ar);

// One walk over a record's stored fields serves both directions: the record
// lists its fields once, in file order, as Field(...) calls on one of these.
class CArchiveFieldWriter {
public:
    explicit CArchiveFieldWriter(CArchiveWriter& ar) : m_ar(ar) {}
    void Field(std::int32_t v) { m_ar.WriteInt32(v); }
    void Field(std::uint16_t v) { m_ar.WriteWord(v); }
    void Field(float v) { WriteFloat32(m_ar, v); }
    void Field(const QString& v) { WriteArchiveText(m_ar, v); }
    void Field(const COleDate& v) { WriteOleDate(m_ar, v); }

private:
    CArchiveWriter& m_ar;
};

class CArchiveFieldReader {
public:
    explicit CArchiveFieldReader(CArchiveReader& ar) : m_ar(ar) {}
    void Field(std::int32_t& v) { v = m_ar.ReadInt32(); }
    void Field(std::uint16_t& v) { v = m_ar.ReadWord(); }
    void Field(float& v) { v = ReadFloat32(m_ar); }
    void Field(QString& v) { v = ReadArchiveText(m_ar); }
    void Field(COleDate& v) { v = ReadOleDate(m_ar); }

private:
    CArchiveReader& m_ar;
};
