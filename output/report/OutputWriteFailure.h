#pragma once

#include <QString>

struct CWriteResult;

// The text the report and the multiple-layouts page have always shown when
// their file could not be replaced (another program holding it).
inline constexpr char kOutputFileOpenText[] = "Output File Is Open,Close the file to View New Output.";

// The message for an output file that could not be written: the file-open
// text when the file itself refuses to be replaced, else the real reason;
// both name the file and its reason.
QString OutputWriteFailureText(const QString& path, const CWriteResult& result);
// Shows it (question mark for the file-open text, else a warning).
void ShowOutputWriteFailure(const QString& path, const CWriteResult& result);
