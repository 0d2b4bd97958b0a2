#include "model/LengthText.h"

#include "foundation/util/NumberText.h"

// Millimetres with one decimal until the unit settings are linked in.
QString LengthText(double mm) {
    return QString::fromStdString(FormatFixedC(mm, 0, 1));
}
