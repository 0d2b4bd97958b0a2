/*
 * Composes the shared data path as text; no folder is created or looked for here.
 */
#include "foundation/install/CSharedDataPath.h"

#include "foundation/util/Profile.h"

#include <QStandardPaths>

QString CSharedDataPath::GetRelativePath(const QString& base) const {
    // An empty product drops the maker as well.
    if (m_product.isEmpty())
        return base;
    return base + QLatin1Char('/') + m_maker + QLatin1Char('/') + m_product;
}

QString CSharedDataPath::GetFullPath() const {
    return GetRelativePath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// Built once, on the first call, from the profile constants.
const CSharedDataPath& SharedDataPath() {
    static const CSharedDataPath path(QString::fromLatin1(kProfileOrganization),
                                      QString::fromLatin1(kProfileApplication));
    return path;
}
