#pragma once

#include <QString>
#include <cstdint>

// Counts typed into a table or imported from a file: one rule and one message
// for both, so a value the import refuses is refused when typed, and the
// reverse.

// True when the text (blanks at either end allowed) is a whole number from 0
// to `max` in any form ParseWholeDouble reads ("7", "7.0", "1e2"); `quantity`
// is then that number. An empty text is no quantity.
bool ReadQuantity(const QString& text, std::int64_t max, std::int64_t& quantity);

// Why `shownValue` was refused as the quantity of `fieldName`:
// Qty "2.5" is not a whole number from 0 to 100
QString NotAQuantityMessage(const QString& fieldName, const QString& shownValue, std::int64_t max);
