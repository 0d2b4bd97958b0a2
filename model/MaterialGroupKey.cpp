/*
 * Builds the key from formatted text, so thicknesses that print alike share a group.
 */
#include "model/MaterialGroupKey.h"

#include "model/LengthText.h"

QString MakeMaterialGroupKey(const QString& material, double thicknessMm) {
    return material.toLower() + QChar(kGroupKeySeparator) + LengthText(thicknessMm);
}
