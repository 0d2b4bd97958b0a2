#pragma once

#include <QString>

// How an installer item is checked.
inline constexpr int kInstMustExist = -1;   // missing: an error
inline constexpr int kInstShouldExist = 1;  // missing: a warning
inline constexpr int kInstCreateFolder = 2; // folders: created when missing, a warning when that fails
// Any other mode: no existence check.

// One data folder: `name` is the look-up key, the path is base + "/" + folder name.
struct CInstFolder {
    QString name;
    QString baseFolder;
    QString folderName;
    int checkMode = 0;
    bool writableCheck = false;

    QString Path() const { return baseFolder + QLatin1Char('/') + folderName; }
};

// One data file: `name` is the look-up key, the path is folder + "/" + file name.
struct CInstFile {
    QString name;
    QString folder;
    QString fileName;
    int checkMode = 0;

    QString Path() const { return folder + QLatin1Char('/') + fileName; }
};
