#pragma once

#include "foundation/controls/ResourceStrings.h"

#include <QString>
#include <map>

// The program's string table: "id<TAB>text" lines of the compiled-in
// resource ":/app/strings.tsv". `\n` and `\t` in a text stand for a line
// break and a tab.
std::map<int, QString> ParseStringTable(const QString& text);

// Registers the shell's compiled-in resources (pictures, string table);
// safe to call more than once.
void InitAppResources();

// The table read from the resources, as the lookup LoadResString asks (the
// application context installs it); a table that cannot be read has no
// entries.
StringTableLookup AppStringTable();
