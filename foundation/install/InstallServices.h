#pragma once

#include <QString>

// True when a new file can be made in `folder`. The test file gets a unique
// name and is removed again, so no file of the user's is ever touched.
bool IsFolderWritable(const QString& folder);

// Reads `valueName` from the machine-wide settings of the maker and
// `product` (Software\Kestrane\<product>). 0 when read, otherwise the
// registry-style error code of ReadRegistryString; `result` is then untouched.
int ReadMakerRegValue(const QString& product, const QString& valueName, QString& result);

// The folder of the running program, without a trailing separator.
QString RunningProgramFolder();
