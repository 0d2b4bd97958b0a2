/*
 * Formats a float with std::to_chars, which adds no terminator, so the length is passed on.
 */
#include "inventory/dialogs/FloatText.h"

#include <charconv>

QString FloatText(float value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
}
