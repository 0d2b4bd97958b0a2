#pragma once

#include <QString>

struct CGridStyle;

// The number limit of a cell (CGridStyle::numberLimit), for the editor's
// check and the column checks alike.

// True when the cell has a limit and its value breaks it: a value that is
// no finite number, or one beyond the limit either way. `number` is then
// what the value reads as (not finite for "inf", "nan" or "1e999"). Blank
// values and texts that are no number at all pass.
bool BreaksNumberLimit(const CGridStyle& style, const QString& value, double& number);
// The message for a value that breaks the limit, `shown` as the cell shows
// it, the limit in the user's unit of a unit-valued cell:
//   OD "1000000000" is more than 100000000 mm
QString NumberLimitMessage(const CGridStyle& style, const QString& heading, const QString& shown,
                           double number);
