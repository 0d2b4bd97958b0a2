#pragma once

#include <QString>
#include <functional>

// Texts of the program's string table by number. The application context
// installs the table; asked without one, the composition is at fault (see
// ReportMissingService) and every number gives "".
using StringTableLookup = std::function<QString(int id)>;
// Makes `lookup` the table and hands back the one it replaces.
StringTableLookup InstallStringTable(StringTableLookup lookup);
QString LoadResString(int id);
