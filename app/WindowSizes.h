#pragma once

#include <QRect>

// The restored rectangle of the main window in the profile section
// "WindowSizes" ("X", "Y", "CX", "CY").

inline constexpr char kWindowSizesSection[] = "WindowSizes";

// The stored rectangle with its safeguards: an edge above 1024 becomes 0,
// a width or height below 200 becomes 975 or 700, so the window always
// lands on a screen in a usable size.
QRect ReadMainWindowRect();
// False when the profile cannot be written.
bool WriteMainWindowRect(const QRect& rect);
