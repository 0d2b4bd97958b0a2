#include "foundation/numeric/Archive.h"

#include <cstring>

void CArchiveWriter::WriteByte(std::uint8_t v) {
    m_bytes.push_back(v);
}

void CArchiveWriter::WriteWord(std::uint16_t v) {
    m_bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void CArchiveWriter::WriteDword(std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void CArchiveWriter::WriteInt32(std::int32_t v) {
    WriteDword(static_cast<std::uint32_t>(v));
}

void CArchiveWriter::WriteDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
}

void CArchiveWriter::WriteCount(std::uint32_t n) {
    if (n < 0xFFFF) {
        WriteWord(static_cast<std::uint16_t>(n));
        return;
    }
    WriteWord(0xFFFF);
    WriteDword(n);
}

void CArchiveWriter::WriteText(const std::u16string& text) {
    WriteByte(0xFF);
    WriteWord(0xFFFE);
    const std::size_t n = text.size();
    if (n < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord(static_cast<std::uint16_t>(n));
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDword(static_cast<std::uint32_t>(n));
    }
    for (char16_t c : text)
        WriteWord(static_cast<std::uint16_t>(c));
}

void CArchiveWriter::WriteBytes(const std::uint8_t* data, std::size_t n) {
    m_bytes.insert(m_bytes.end(), data, data + n);
}

bool CArchiveReader::Take(std::size_t n, const std::uint8_t*& p) {
    if (m_failed || m_size - m_pos < n) {
        m_failed = true;
        return false;
    }
    p = m_data + m_pos;
    m_pos += n;
    return true;
}

std::uint8_t CArchiveReader::ReadByte() {
    const std::uint8_t* p;
    return Take(1, p) ? p[0] : 0;
}

std::uint16_t CArchiveReader::ReadWord() {
    const std::uint8_t* p;
    if (!Take(2, p))
        return 0;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t CArchiveReader::ReadDword() {
    const std::uint8_t* p;
    if (!Take(4, p))
        return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

std::int32_t CArchiveReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadDword());
}

double CArchiveReader::ReadDouble() {
    const std::uint8_t* p;
    if (!Take(8, p))
        return 0.0;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::uint32_t CArchiveReader::ReadCount(std::size_t minElementBytes) {
    std::uint32_t n = ReadWord();
    if (n == 0xFFFF)
        n = ReadDword();
    if (m_failed)
        return 0;
    if (minElementBytes > 0 && n > Remaining() / minElementBytes) {
        m_failed = true;
        return 0;
    }
    return n;
}

// The length forms: byte; 0xFF + word; 0xFF + 0xFFFF + dword. The word 0xFFFE
// after a first 0xFF marks 16-bit characters, and the length follows anew.
std::u16string CArchiveReader::ReadText() {
    bool wide = false;
    std::uint32_t n = ReadByte();
    if (n == 0xFF) {
        std::uint16_t w = ReadWord();
        if (w == 0xFFFE) {
            wide = true;
            n = ReadByte();
            if (n == 0xFF)
                w = ReadWord();
        }
        if (n == 0xFF)
            n = w < 0xFFFF ? w : ReadDword();
    }
    const std::size_t unit = wide ? 2 : 1;
    if (m_failed || n > Remaining() / unit) {
        m_failed = true;
        return {};
    }
    std::u16string text;
    text.reserve(n);
    const std::uint8_t* p = nullptr;
    if (!Take(n * unit, p))
        return {};
    for (std::uint32_t i = 0; i < n; ++i)
        text.push_back(wide ? static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8)) : Cp1252ToUtf16(p[i]));
    return text;
}

bool CArchiveReader::ReadBytes(std::uint8_t* out, std::size_t n) {
    const std::uint8_t* p;
    if (!Take(n, p))
        return false;
    std::memcpy(out, p, n);
    return true;
}

char16_t Cp1252ToUtf16(std::uint8_t byte) {
    static const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh[byte - 0x80];
    return static_cast<char16_t>(byte);
}
