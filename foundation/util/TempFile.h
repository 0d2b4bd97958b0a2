#pragma once

#include <QString>

// Makes a new, empty, private file with a unique name ("CSD_" and a random
// part) in the user's temporary folder (the current folder when there is
// none) and returns its path; the caller owns
// the file and removes it. When no file can be made the message "Could not
// create TEMP file" is shown and the result is empty: the caller goes no
// further (there is no fixed fallback name another user could plant).
QString CreateTempFileName();

inline constexpr char kTempFileFailedMessage[] = "Could not create TEMP file";
