#pragma once

#include <QByteArray>
#include <QString>

// The user's settings profile: QSettings("Kestrane", "Anulex"), one group per
// section ("Settings", "WindowSizes", "Grid", ...), one key per value name.
// Reads never fall back to machine-wide or organisation-wide files, so a value
// is either the user's own or the caller's default.
//
// Tests point the profile somewhere else before the first call with
// QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder)
// (and SystemScope for the machine-wide values).

inline constexpr char kProfileOrganization[] = "Kestrane";
inline constexpr char kProfileApplication[] = "Anulex";

// The stored text, or `defaultValue` when the section has no such value.
QString GetProfileString(const QString& section, const QString& entry,
                         const QString& defaultValue = QString());
// The stored whole number, or `defaultValue` when the value is missing or is
// no 32-bit integer text (surrounding blanks allowed).
int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
// Raw bytes as written by WriteProfileBinary; empty when missing.
QByteArray GetProfileBinary(const QString& section, const QString& entry);

// Each returns false when the profile cannot be written (read-only file,
// folder missing and not creatable, disk full); the profile on disk is then
// as it was.
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
bool WriteProfileInt(const QString& section, const QString& entry, int value);
bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value);
// Why the last of those writes in this thread failed, as one sentence for
// the user; empty when it worked.
const QString& ProfileWriteFailure();

// Error codes of ReadRegistryString, numbered as the system registry numbers them.
inline constexpr int kRegistryOk = 0;
inline constexpr int kRegistryNotFound = 2;     // key or value missing
inline constexpr int kRegistryAccessDenied = 5; // settings file unreadable
inline constexpr int kRegistryBadFormat = 13;   // settings file damaged
inline constexpr int kRegistryMoreData = 234;   // value longer than 511 characters

enum class RegistryRoot {
    CurrentUser,  // the user's profile
    LocalMachine, // the machine-wide settings (QSettings::SystemScope), never the user's
};

// Reads one string value. `subKey` is "Software\<maker>\<product>" optionally
// followed by "\<section>..." ("/" works as well); maker and product select
// the settings file, the rest the group. Returns kRegistryOk and sets `out`,
// or an error code and leaves `out` alone.
int ReadRegistryString(RegistryRoot root, const QString& subKey, const QString& valueName, QString& out);
