#pragma once

#include <QList>
#include <QString>

class CMeasureBase;

// The one process-wide object of each unit kind. Their value is scratch
// space: set it and format or parse at once (user-interface thread only).

// The kind object whose kind name equals the name, ignoring case; any other
// name (also an empty one) gives the Length object, never null.
CMeasureBase* FindMeasureKind(const QString& name);
// Appends the eleven kind objects in the order Qty, Length, Area, Time,
// Volume, Weight, WtPerLen, Angle, Temperature, Currency, WtPerArea: the rows
// of the units dialog and the order of the custom unit-system string.
void BuildMeasureList(QList<CMeasureBase*>& kinds);
// Empties such a list; the kind objects are not deleted.
void FreeMeasureList(QList<CMeasureBase*>& kinds);
// Sets the listing flag of the Length and the Area kinds.
void SetLengthAreaFlags();
// 2 to the power of the Length precision: 1, 2, 4 ... 32 for 0..5.
int GetFractionDenominator();
