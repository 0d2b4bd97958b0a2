// Feeds arbitrary stored texts to the report item list (profile section
// "CustRtfSettings": order, show flags, page-break flags, split at NUL bytes)
// and checks what must always hold: only known sections, none twice, the
// defaults whenever the stored order is refused, and a saved list that loads
// back unchanged.
#include "foundation/util/Profile.h"
#include "output/report/CRingsOutputItems.h"

#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <set>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

const QString kSection = QString::fromLatin1(kRtfSettingsSection);

QTemporaryDir& ProfileFolder() {
    static QTemporaryDir dir;
    static const bool pointed = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path());
        return true;
    }();
    (void)pointed;
    return dir;
}

void CheckList(const COutputItems& items, bool applied) {
    CRingsOutputItems defaults;
    defaults.AddItems();
    Check(items.GetItemCount() <= defaults.GetItemCount());
    std::set<int> codes;
    for (const CItem& item : items.GetItems()) {
        Check(codes.insert(item.code).second);
        QString caption;
        int preview = -1;
        Check(defaults.FindItemByCode(item.code, caption, preview));
        Check(caption == item.caption && preview == item.previewBitmap);
    }
    if (!applied)
        Check(items.GetItemCount() == defaults.GetItemCount());
}

bool SameItems(const COutputItems& a, const COutputItems& b) {
    if (a.GetItemCount() != b.GetItemCount())
        return false;
    for (int i = 0; i < a.GetItemCount(); ++i) {
        const CItem& x = a.GetItemAt(i);
        const CItem& y = b.GetItemAt(i);
        if (x.code != y.code || x.show != y.show || x.pageBreak != y.pageBreak)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProfileFolder();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = bytes.split('\0');
    const QString entries[] = {QStringLiteral("RtfItemCode"), QStringLiteral("RtfItemShow"),
                               QStringLiteral("RtfItemPgBrk")};
    for (int i = 0; i < 3; ++i)
        WriteProfileString(kSection, entries[i], i < parts.size() ? QString::fromUtf8(parts[i]) : QString());

    CRingsOutputItems items;
    const bool applied = items.LoadFromProfile();
    CheckList(items, applied);

    // A list the program saved must come back as it was, once every code in
    // it is still stored (a full list, as the program only saves full lists).
    if (items.GetItemCount() == 10) {
        Check(items.SaveToProfile());
        CRingsOutputItems again;
        Check(again.LoadFromProfile());
        Check(SameItems(items, again));
    }
    return 0;
}
