#pragma once

#include <QString>

// One row of a choice table: a display text (or none, then the string-table
// text of `stringId`) and its value. A table ends with the row that has no
// text and string id -1; that row's value is the table's default value.
struct CChoiceEntry {
    const char* text;
    int value;
    int stringId;

    QString GetText() const;
    bool IsEnd() const { return text == nullptr && stringId == -1; }
};

int CountChoiceEntries(const CChoiceEntry* table);
// The value of the first row whose text equals `text` without regard to
// case; the default value when none does.
int GetChoiceValue(const QString& text, const CChoiceEntry* table);
// The text of the first row with the value; "" when none has it.
QString GetChoiceText(int value, const CChoiceEntry* table);
// Index of the first row with the value; -1 when none has it.
int FindChoiceByValue(int value, const CChoiceEntry* table);
