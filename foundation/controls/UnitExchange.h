#pragma once

#include <QString>

class CMeasureEdit;
class QLineEdit;
class QWidget;

// Moving values between dialog variables and edit boxes. `save` false shows
// the variable in the box, true reads the box back into the variable.

// A base-unit value (millimetres for a length) shown in and read from the
// user's current unit of the box's kind. Reading gives the value the box
// read or was given, not its rounded text (CMeasureEdit::GetBaseValue); of a
// text typed since, at most 63 characters are read, and a text that is no
// number gives 0, so this exchange never fails.
void DDX_UnitVal(bool save, CMeasureEdit& edit, double& value);

// The same exchange for a box the user may leave alone. Storing reads the
// box only when its text differs from `shown` or was changed since it was
// shown; both directions then note the box's text in `shown`. An untouched
// box leaves `value` as it is, even where it no longer equals the value
// shown.
void DDX_UnitVal(bool save, CMeasureEdit& edit, double& value, QString& shown);

// A plain number rounded to `decimals` both when shown and when read back.
// Reading fails (false, the variable unchanged) when the box holds no number
// or anything after it, so the dialog can refuse to close.
bool DDX_TextRounded(bool save, QLineEdit& edit, double& value, int decimals);

// Replaces the text between "[" and "]" of the window's caption by the
// current area unit ("Area [Sqm]" -> "Area [Sqft]"). The caption of a label,
// a button or a group box is its text, of any other window its title.
void ApplyAreaUnitToCaption(QWidget& window);
