#pragma once

#include <QString>

// Makes a folder unwritable for the lifetime of the object and undoes it
// afterwards. Permission bits do not stop the superuser, so as root the
// folder is also made immutable; Active() is false when neither worked.
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(QString path);
    ~CReadOnlyFolder();
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

    bool Active() const { return m_active; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_active = false;
};
