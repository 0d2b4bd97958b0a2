#pragma once

#include "foundation/controls/ResourceStrings.h"

// Installs `table` as the string table for the lifetime of the object and
// puts the previous one back afterwards: for tests of windows that show
// texts of the table without the application around them.
class ScopedStringTable {
public:
    explicit ScopedStringTable(StringTableLookup table) : m_previous(InstallStringTable(std::move(table))) {}
    ~ScopedStringTable() { InstallStringTable(std::move(m_previous)); }
    ScopedStringTable(const ScopedStringTable&) = delete;
    ScopedStringTable& operator=(const ScopedStringTable&) = delete;

private:
    StringTableLookup m_previous;
};
