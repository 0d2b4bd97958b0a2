/*
 * Turns text into the single-byte form used for DXF string values. ToDxfText walks the characters,
 * drops control ones, and asks ToWindows1252 for the byte of each remaining one until the limit is
 * reached.
 */
#include "output/dxf/DxfText.h"

#include <QList>
#include <QStringView>
#include <array>

namespace {

// The characters of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

unsigned char ToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] != 0 && kHighBlock[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string ToDxfText(const QString& text, std::size_t maxBytes) {
    std::string out;
    // Decoding to whole characters first makes a surrogate pair count as one, giving one "?" and
    // not two.
    for (char32_t c : QStringView(text).toUcs4()) {
        if (out.size() >= maxBytes)
            break;
        if (IsControl(c))
            continue;
        const unsigned char b = ToWindows1252(c);
        // A 0 can only mean a missing character, since the control test has already dropped the
        // NUL.
        out.push_back(b != 0 ? static_cast<char>(b) : '?');
    }
    return out;
}
