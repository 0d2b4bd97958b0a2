#pragma once

#include "output/drawing/CDrawContext.h"

#include <QString>
#include <cstdint>

// The parts of a logical-font record that the profile holds.
struct CLogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    QString faceName; // at most kMaxFaceNameLength characters
    friend bool operator==(const CLogFont&, const CLogFont&) = default;
};

inline constexpr int kMaxFaceNameLength = 31;

// A font kept in the profile under a name prefix ("LayoutFont"). Read at
// start-up only; nothing writes it back or draws with it yet.
class CFontSetting {
public:
    explicit CFontSetting(const QString& name) : m_name(name) {}

    // ReadProfileFont in section "Settings" with the record's name as prefix.
    void Load();

    const CLogFont& Font() const { return m_font; }
    ColourValue Colour() const { return m_colour; }
    std::int32_t PointSize() const { return m_pointSize; }

private:
    CLogFont m_font;
    ColourValue m_colour = 0;
    std::int32_t m_pointSize = 0;
    QString m_name;
};

// prefix + "Color" (255), "Name" ("Arial"), "Ht" (-11), "Wid" (0), "Wt" (400),
// "Italic" (0), "Underline" (0), "PtSz" (100).
void ReadProfileFont(const QString& section, const QString& prefix, CLogFont& font, ColourValue& colour,
                     std::int32_t& pointSize);
