#pragma once

#include <QString>

// The shortest number text that reads back as the same float, with "."
// whatever the locale: the inventory tables show the files' single-precision
// fields this way, so a table that is read back unchanged changes no record.
QString FloatText(float value);
