/*
 * Makes user text harmless to RTF syntax, one UTF-16 unit at a time, and converts lengths to
 * twips.
 */
#include "output/report/RtfText.h"

#include <cmath>
#include <cstdint>

QString RtfEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += QLatin1Char('\\');
            out += QChar(c);
        } else if (c == u'\r') {
            out += QStringLiteral("\\line ");
            // A carriage return and line feed pair is one line break, so the second half is
            // skipped.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\\line ");
        } else if (c == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (c < 32 || c == 127) {
            continue;
        } else if (c > 127) {
            // The number is signed: U+20AC gives 8364, U+FF21 gives 65313 - 65536 = -223. A
            // surrogate pair becomes two escapes.
            out += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<std::int16_t>(c)));
        } else {
            out += QChar(c);
        }
    }
    return out;
}

int MmToTwips(double millimetres) {
    // 10 mm is 566.9 twips and gives 566.
    return static_cast<int>(std::trunc(millimetres * 1440.0 / 25.4));
}

int InchesToTwips(double inches) {
    return static_cast<int>(std::trunc(inches * 1440.0));
}
