#pragma once

#include <QString>

// The key by which plates and parts form nesting groups: the material in
// lower case, a separator no one can type, and the thickness as length text
// in the user's current length unit. The separator keeps "A1" at 2 apart
// from "A" at 12. Keys depend on the unit settings and are never stored.
inline constexpr char16_t kGroupKeySeparator = u'\x1F';

QString MakeMaterialGroupKey(const QString& material, double thicknessMm);

// The same key from a material text and a length, the form the part pages
// and the material combinations build.
inline QString AppendLengthText(const QString& text, double lengthMm) {
    return MakeMaterialGroupKey(text, lengthMm);
}
