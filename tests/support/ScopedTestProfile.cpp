/*
 * Redirects QSettings' native user and system scopes to two temporary folders and rebuilds the
 * file paths used below them on Unix: organization folder, then application name with .conf.
 */
#include "support/ScopedTestProfile.h"

#include "foundation/util/Profile.h"

#include <QSettings>

ScopedTestProfile::ScopedTestProfile() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_user.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_system.path());
}

QString ScopedTestProfile::UserFile() const {
    return m_user.path() + "/" + kProfileOrganization + "/" + kProfileApplication + ".conf";
}

QString ScopedTestProfile::SystemFile() const {
    return m_system.path() + "/" + kProfileOrganization + "/" + kProfileApplication + ".conf";
}
