#pragma once

#include "model/COleDate.h"

#include <QString>

// The date column of the stock inventory table: the user's locale's short
// date with a four-digit year, then the time to the second, so that a date
// shown in the table reads back as the same second.
inline constexpr char kInvalidDateText[] = "Invalid DateTime";

// "" for a null date, "Invalid DateTime" for one that is not valid.
QString StockDateText(const COleDate& date);
// The text in the table's own form, else the locale's short and long forms
// (date and time, then date alone), else ISO 8601; an invalid date when none fits.
COleDate ParseStockDate(const QString& text);
