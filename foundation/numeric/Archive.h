#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The little-endian object-archive encodings shared by the job file and the
// inventory files: fixed-width integers, IEEE doubles, counts and texts.
// Texts are written in the 16-bit form (FF FE FF marker); the 8-bit form is
// read as Windows-1252.

class CArchiveWriter {
public:
    void WriteByte(std::uint8_t v);
    void WriteWord(std::uint16_t v);
    void WriteDword(std::uint32_t v);
    void WriteInt32(std::int32_t v);
    void WriteDouble(double v);
    // A count below 0xFFFF is one word; a larger one the word 0xFFFF and a dword.
    void WriteCount(std::uint32_t n);
    void WriteText(const std::u16string& text);
    void WriteBytes(const std::uint8_t* data, std::size_t n);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads from a byte buffer it does not own. The first read past the end, or of
// an impossible length, makes the reader fail; every later read gives zeros, so
// a caller checks Failed() once at a point where it decides.
class CArchiveReader {
public:
    CArchiveReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit CArchiveReader(const std::vector<std::uint8_t>& bytes)
        : CArchiveReader(bytes.data(), bytes.size()) {}

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::uint32_t ReadDword();
    std::int32_t ReadInt32();
    double ReadDouble();
    // A count whose elements, at `minElementBytes` each, cannot be in the rest
    // of the buffer fails the reader and gives 0.
    std::uint32_t ReadCount(std::size_t minElementBytes = 1);
    std::u16string ReadText();
    bool ReadBytes(std::uint8_t* out, std::size_t n);

    bool Failed() const { return m_failed; }
    void Fail() { m_failed = true; }
    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_failed ? 0 : m_size - m_pos; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    bool Take(std::size_t n, const std::uint8_t*& p);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

// Windows-1252 to UTF-16 for the 8-bit text form (undefined bytes map to
// themselves, as the system conversion does).
char16_t Cp1252ToUtf16(std::uint8_t byte);
