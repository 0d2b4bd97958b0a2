#pragma once

#include <QString>

// The address opened for one of the maker's web pages: the string-table
// address trimmed, with the program version as the "anulexver" query value.
QString BuildWebLink(const QString& address, int programVersion);

// Opens the web page whose address is string-table entry `stringId`. The
// outcome is not examined: a browser that does not start is the desktop's
// business.
void OpenWebPage(int stringId, int programVersion);
