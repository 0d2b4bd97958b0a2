/*
 * Searches choice tables row by row up to the end row, without which a scan would run past the
 * array.
 */
#include "foundation/controls/ChoiceTable.h"

#include "foundation/controls/ResourceStrings.h"

QString CChoiceEntry::GetText() const {
    // A row's own text takes precedence over its string id.
    return text ? QString::fromLatin1(text) : LoadResString(stringId);
}

int CountChoiceEntries(const CChoiceEntry* table) {
    int n = 0;
    while (!table[n].IsEnd())
        ++n;
    return n;
}

int GetChoiceValue(const QString& text, const CChoiceEntry* table) {
    int i = 0;
    for (; !table[i].IsEnd(); ++i) {
        if (table[i].GetText().compare(text, Qt::CaseInsensitive) == 0)
            return table[i].value;
    }
    // The loop has stopped at the end row, so this is the table's default value.
    return table[i].value;
}

QString GetChoiceText(int value, const CChoiceEntry* table) {
    const int i = FindChoiceByValue(value, table);
    return i < 0 ? QString() : table[i].GetText();
}

int FindChoiceByValue(int value, const CChoiceEntry* table) {
    for (int i = 0; !table[i].IsEnd(); ++i) {
        if (table[i].value == value)
            return i;
    }
    return -1;
}
