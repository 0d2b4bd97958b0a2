#pragma once

#include <QString>
#include <functional>

// Texts of the program's string table by number. The table itself is
// installed by the application; until then every number gives "".
using StringTableLookup = std::function<QString(int id)>;
void SetStringTableLookup(StringTableLookup lookup);
QString LoadResString(int id);
