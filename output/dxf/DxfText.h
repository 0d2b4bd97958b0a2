#pragma once

#include <QString>
#include <string>

// A text as it goes into a DXF string value: Windows-1252 bytes (the code
// page the file's header names), a character that code page lacks as "?",
// and no control characters, since a line break inside a value would end it
// and shift every group after it. At most `maxBytes` bytes.
std::string ToDxfText(const QString& text, std::size_t maxBytes = 1024);

// The Windows-1252 byte of a character, or 0 when the code page lacks it.
unsigned char ToWindows1252(char32_t c);
