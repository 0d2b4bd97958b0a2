#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the user profile and the machine-wide settings at two fresh, empty
// folders for the lifetime of the object, so tests never read or write the
// real settings. Create it before the code under test opens any settings.
class ScopedTestProfile {
public:
    ScopedTestProfile();
    ScopedTestProfile(const ScopedTestProfile&) = delete;
    ScopedTestProfile& operator=(const ScopedTestProfile&) = delete;

    QString UserFolder() const { return m_user.path(); }
    QString SystemFolder() const { return m_system.path(); }
    // The file QSettings uses for the user profile of the program.
    QString UserFile() const;
    QString SystemFile() const;

private:
    QTemporaryDir m_user;
    QTemporaryDir m_system;
};
