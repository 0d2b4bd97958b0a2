#pragma once

#include <QString>

// Puts the current directory back when it goes, so a file dialog that
// changes it leaves nothing behind. Lives on the stack around the dialog.
class CRestoreCurrDir {
public:
    CRestoreCurrDir();
    virtual ~CRestoreCurrDir();
    CRestoreCurrDir(const CRestoreCurrDir&) = delete;
    CRestoreCurrDir& operator=(const CRestoreCurrDir&) = delete;

private:
    QString m_saved;
};
