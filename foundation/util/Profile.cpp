/*
 * Reads and writes single settings values through short-lived QSettings objects, so no open
 * profile is kept between calls. Reads open the user's file at the section's group and turn the
 * stored value into text, a number or bytes. Writes share Store, which passes the change to
 * StoreProfileValue and keeps the failure reason per thread for ProfileWriteFailure.
 * ReadRegistryString instead derives the file and group from a registry-style path and answers
 * with a status code.
 */
#include "foundation/util/Profile.h"

#include "foundation/util/ProfileStore.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <charconv>
#include <memory>

namespace {

// The longest text the registry read's buffer of 1024 bytes holds (with its terminator).
constexpr qsizetype kMaxRegistryChars = 511;

// The group stays open for the object's lifetime, so callers pass bare entry names. A pointer is
// returned because QSettings can be neither copied nor moved.
std::unique_ptr<QSettings> OpenProfile(const QString& section) {
    auto s = std::make_unique<QSettings>(QSettings::UserScope, QString::fromLatin1(kProfileOrganization),
                                         QString::fromLatin1(kProfileApplication));
    s->setFallbacksEnabled(false);
    s->beginGroup(section);
    return s;
}

// An INI value holding unquoted commas reads back as a list; give the text as typed.
QString VariantText(const QVariant& v) {
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool ParseInt32(const QString& text, int& out) {
    const QByteArray digits = text.trimmed().toLatin1();
    const char* first = digits.constData();
    const char* last = first + digits.size();
    // from_chars accepts a leading minus but no plus.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    const auto res = std::from_chars(first, last, value);
    // The whole text must be used up: "12.5" stops at the dot and fails, as does 2147483648, which
    // overflows. On failure the caller's number is left unchanged.
    if (first == last || res.ec != std::errc() || res.ptr != last)
        return false;
    out = value;
    return true;
}

thread_local QString lastWriteFailure;

bool Store(const QString& section, const QString& entry, const QVariant& value) {
    // Opened just to learn the file's path; this object is gone before the store begins.
    const QString path = OpenProfile(section)->fileName();
    lastWriteFailure = StoreProfileValue(path, section, entry, value).reason;
    // An empty reason is the sign of success, so each fault that StoreProfileValue returns has to
    // carry a sentence.
    return lastWriteFailure.isEmpty();
}

// Registry key names ignore case; the settings files of this program keep one spelling.
QString KeyName(const QString& name, const char* canonical) {
    // "KESTRANE" becomes "Kestrane", which matters where file names are case-sensitive; any other
    // name passes through as given.
    const QString c = QString::fromLatin1(canonical);
    return name.compare(c, Qt::CaseInsensitive) == 0 ? c : name;
}

int StatusCode(QSettings::Status status) {
    switch (status) {
    case QSettings::NoError:
        return kRegistryOk;
    case QSettings::AccessError:
        return kRegistryAccessDenied;
    case QSettings::FormatError:
        return kRegistryBadFormat;
    }
    return kRegistryBadFormat;
}

} // namespace

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) {
    auto s = OpenProfile(section);
    // Testing for the key keeps a stored empty text distinct from a missing one, which gives the
    // default.
    if (!s->contains(entry))
        return defaultValue;
    return VariantText(s->value(entry));
}

int GetProfileInt(const QString& section, const QString& entry, int defaultValue) {
    auto s = OpenProfile(section);
    if (!s->contains(entry))
        return defaultValue;
    int value = defaultValue;
    return ParseInt32(VariantText(s->value(entry)), value) ? value : defaultValue;
}

QByteArray GetProfileBinary(const QString& section, const QString& entry) {
    auto s = OpenProfile(section);
    return s->value(entry).toByteArray();
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value) {
    return Store(section, entry, value);
}

bool WriteProfileInt(const QString& section, const QString& entry, int value) {
    return Store(section, entry, value);
}

bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value) {
    return Store(section, entry, value);
}

// The reference is to the calling thread's own text, which its next write replaces.
const QString& ProfileWriteFailure() {
    return lastWriteFailure;
}

int ReadRegistryString(RegistryRoot root, const QString& subKey, const QString& valueName, QString& out) {
    QString path = subKey;
    path.replace(QChar(u'\\'), QChar(u'/'));
    // "Software\Kestrane\Anulex\Grid" gives four keys: the second and third choose the file, and
    // "Grid" is the group. Doubled or leading separators are ignored.
    const QStringList keys = path.split(QChar(u'/'), Qt::SkipEmptyParts);
    if (keys.size() < 3 || keys.at(0).compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return kRegistryNotFound;

    const QSettings::Scope scope =
        root == RegistryRoot::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
    QSettings s(scope, KeyName(keys.at(1), kProfileOrganization), KeyName(keys.at(2), kProfileApplication));
    s.setFallbacksEnabled(false);
    // QSettings reports no error for a file that does not exist, so this is tested before the
    // status.
    if (!QFile::exists(s.fileName()))
        return kRegistryNotFound;
    if (s.status() != QSettings::NoError)
        return StatusCode(s.status());

    // With exactly three keys the group is empty and the value is looked up at the top level.
    const QString group = keys.mid(3).join(QChar(u'/'));
    if (!group.isEmpty()) {
        s.beginGroup(group);
        if (s.allKeys().isEmpty())
            return kRegistryNotFound;
    }
    if (!s.contains(valueName))
        return kRegistryNotFound;
    const QString text = VariantText(s.value(valueName));
    // The size counts UTF-16 units: 511 pass, 512 return kRegistryMoreData with the output
    // untouched.
    if (text.size() > kMaxRegistryChars)
        return kRegistryMoreData;
    out = text;
    return kRegistryOk;
}
