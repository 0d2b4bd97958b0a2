/*
 * Delegates to the unit library's formatter, so the text follows its settings.
 */
#include "model/LengthText.h"

#include "foundation/units/UnitShortcuts.h"

QString LengthText(double mm) {
    return FormatLength(mm);
}
