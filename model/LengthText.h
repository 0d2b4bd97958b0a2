#pragma once

#include <QString>

// A length in millimetres as text in the user's current length unit. The
// model's only use of the unit settings goes through here.
QString LengthText(double mm);
