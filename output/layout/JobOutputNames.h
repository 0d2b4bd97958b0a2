#pragma once

#include <QString>

// Names of the files written next to a job file. The base is the job file's
// folder and its name without the last extension: only the name part loses
// its extension, so a dot in a folder name never moves the output elsewhere.
QString JobOutputBase(const QString& jobPath);

// base + "_" + n + ".PGM"
QString NcProgramFileName(const QString& base, int layoutNumber);
// base + "_" + n + "_" + count + ".dxf"
QString DxfFileName(const QString& base, int layoutNumber, int layoutCount);
