#pragma once

#include <QStringList>

// What the program was asked to do when it started: the job files to open
// (none: a new job) and whether the splash window may show. "-Embedding"
// and "-Automation" (any case, also with "--" or "/") start without it, for
// programs that start this one. "-p" (or "-print") prints the job files and
// ends, without a window or the splash. Other words beginning with "-" are
// ignored; everything else names a file ("/" begins a path here, so only the
// switch names themselves are taken as switches after it).
struct CCommandLineInfo {
    QStringList files;
    bool showSplash = true;
    bool print = false;

    // `arguments` without the program name.
    static CCommandLineInfo Parse(const QStringList& arguments);
};
