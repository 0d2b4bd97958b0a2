/*
 * Keeps a table's custom column names in memory and exchanges them with the user profile as one
 * string joined by a separator.
 */
#include "model/CCustomColSettingsInfo.h"

#include "foundation/util/Profile.h"
#include "foundation/util/TextRoutines.h"

namespace {

const QString kSection = QStringLiteral("CustomColumnData");
const QString kSeparator = QStringLiteral("::");

} // namespace

int CCustomColSettingsInfo::AddName(const QString& name) {
    m_names.append(name);
    return GetCount();
}

QString CCustomColSettingsInfo::GetColumnName(int index) const {
    // A single space stands in for a column without a name.
    if (index < 0 || index >= GetCount())
        return QStringLiteral(" ");
    return m_names[index];
}

void CCustomColSettingsInfo::Load() {
    m_names.clear();
    SplitString(GetProfileString(kSection, m_tableName), m_names, kSeparator);
    // The stored text may hold more names than the table allows; the surplus at the end is
    // dropped.
    if (m_names.size() > kMaxNames)
        m_names = m_names.mid(0, kMaxNames);
}

bool CCustomColSettingsInfo::Save() const {
    return WriteProfileString(kSection, m_tableName, JoinStrings(m_names, kSeparator));
}
