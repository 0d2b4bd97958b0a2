/*
 * Fills a font record from profile entries whose names are a common prefix plus a short suffix, so
 * several fonts can share one section.
 */
#include "output/drawing/CFontSetting.h"

#include "foundation/util/Profile.h"

void CFontSetting::Load() {
    ReadProfileFont(QStringLiteral("Settings"), m_name, m_font, m_colour, m_pointSize);
}

void ReadProfileFont(const QString& section, const QString& prefix, CLogFont& font, ColourValue& colour,
                     std::int32_t& pointSize) {
    // The default 255 is pure red, as red sits in the lowest byte.
    colour = static_cast<ColourValue>(GetProfileInt(section, prefix + QStringLiteral("Color"), 255));
    // Starting from an empty record keeps nothing of what the caller's font held before.
    font = CLogFont();
    // Cutting to 31 characters keeps the face name limit whatever the profile holds.
    font.faceName = GetProfileString(section, prefix + QStringLiteral("Name"), QStringLiteral("Arial"))
                        .left(kMaxFaceNameLength);
    font.height = GetProfileInt(section, prefix + QStringLiteral("Ht"), -11);
    font.width = GetProfileInt(section, prefix + QStringLiteral("Wid"), 0);
    font.weight = GetProfileInt(section, prefix + QStringLiteral("Wt"), 400);
    font.italic = static_cast<std::uint8_t>(GetProfileInt(section, prefix + QStringLiteral("Italic"), 0));
    font.underline =
        static_cast<std::uint8_t>(GetProfileInt(section, prefix + QStringLiteral("Underline"), 0));
    pointSize = GetProfileInt(section, prefix + QStringLiteral("PtSz"), 100);
}
