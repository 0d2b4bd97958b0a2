/*
 * Keeps the ordered list of report sections and moves it to and from the profile. On saving,
 * codes, show flags and page-break flags become three comma lists in which the same position means
 * the same item. On loading, AddItems first fills the list with defaults, which then serve as the
 * lookup for captions and preview pictures while the stored order is rebuilt. Captions and
 * pictures are not stored, so a stored code counts only if the defaults know it.
 */
#include "output/report/COutputItems.h"

#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"
#include "foundation/util/TextRoutines.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

const QString kCodeEntry = QStringLiteral("RtfItemCode");
const QString kShowEntry = QStringLiteral("RtfItemShow");
const QString kPageBreakEntry = QStringLiteral("RtfItemPgBrk");
const QString kShadeEntry = QStringLiteral("RtfShadeHeader");
const QString kReduceEntry = QStringLiteral("RtfReducePartDetails");

QString Section() {
    return QString::fromLatin1(kRtfSettingsSection);
}

// A stored flag or code; text that is no number counts as 0, as it always has.
int ToInt(const QString& text) {
    return text.trimmed().toInt();
}

QStringList SplitAtCommas(const QString& text) {
    QStringList parts;
    SplitString(text, parts, QStringLiteral(","));
    return parts;
}

} // namespace

// This base version leaves the list empty after its message, so a load through it finds no caption
// for a stored code.
void COutputItems::AddItems() {
    ClearItems();
    ShowMessageBox(QStringLiteral("Derive from this CLASS and Add your Items"));
}

void COutputItems::AppendItem(int code, const QString& caption, int previewBitmap) {
    CItem item;
    item.previewBitmap = previewBitmap;
    item.caption = caption;
    item.code = code;
    item.show = 1;
    item.pageBreak = 0;
    m_items.push_back(item);
}

bool COutputItems::SaveToProfile() const {
    QString codes, shows, breaks;
    for (const CItem& item : m_items) {
        // A comma follows each value, the last included: codes 0, 1 and 4 are stored as "0,1,4,".
        codes += QString::number(item.code) + QLatin1Char(',');
        shows += QString::number(item.show) + QLatin1Char(',');
        breaks += QString::number(item.pageBreak) + QLatin1Char(',');
    }
    bool ok = WriteProfileString(Section(), kCodeEntry, codes);
    // The write stands left of `&&`, so it runs even after an earlier one failed; the result is
    // true only if all five succeed.
    ok = WriteProfileString(Section(), kShowEntry, shows) && ok;
    ok = WriteProfileString(Section(), kPageBreakEntry, breaks) && ok;
    ok = WriteProfileInt(Section(), kShadeEntry, m_shadeHeader) && ok;
    ok = WriteProfileInt(Section(), kReduceEntry, m_reducePartDetails) && ok;
    return ok;
}

bool COutputItems::LoadFromProfile() {
    // Must come first: the size check and FindItemByCode below work on these defaults.
    AddItems();
    const QString codeText = GetProfileString(Section(), kCodeEntry);
    const QString showText = GetProfileString(Section(), kShowEntry);
    const QString breakText = GetProfileString(Section(), kPageBreakEntry);
    // Both switches are read before the first return, so they take effect even when the stored
    // order is refused.
    m_shadeHeader = GetProfileInt(Section(), kShadeEntry, m_shadeHeader);
    m_reducePartDetails = GetProfileInt(Section(), kReduceEntry, m_reducePartDetails);
    if (codeText.isEmpty() || showText.isEmpty())
        return false;

    const QStringList codes = SplitAtCommas(codeText);
    const QStringList shows = SplitAtCommas(showText);
    // A list stored for another number of sections is refused as a whole and the defaults stay.
    if (shows.size() != GetItemCount())
        return false;
    const QStringList breaks = SplitAtCommas(breakText);

    // A code without a show value has no stored state, and a code met twice
    // would write its section twice: both are left out.
    const qsizetype stored = std::min(codes.size(), shows.size());
    // Built apart from m_items, because FindItemByCode still searches the defaults there during
    // the loop.
    std::vector<CItem> loaded;
    std::set<int> seen;
    for (qsizetype i = 0; i < stored; ++i) {
        CItem item;
        item.code = ToInt(codes[i]);
        if (!seen.insert(item.code).second)
            continue;
        // Unknown codes are skipped, and defaults absent from the stored codes are not added back,
        // so the new list can be shorter than the default one.
        if (!FindItemByCode(item.code, item.caption, item.previewBitmap))
            continue;
        item.show = ToInt(shows[i]);
        // The page-break list may be short or empty; items beyond its end get no break.
        item.pageBreak = i < breaks.size() ? ToInt(breaks[i]) : 0;
        loaded.push_back(item);
    }
    m_items = std::move(loaded);
    return true;
}

bool COutputItems::FindItemByCode(int code, QString& caption, int& preview) const {
    for (const CItem& item : m_items) {
        if (item.code == code) {
            caption = item.caption;
            preview = item.previewBitmap;
            return true;
        }
    }
    return false;
}

const CItem& COutputItems::GetItemAt(int index) const {
    if (index < 0 || index >= GetItemCount())
        throw std::out_of_range("report item index outside the list");
    return m_items[static_cast<std::size_t>(index)];
}

CItem& COutputItems::GetItemAt(int index) {
    // Casting const away is allowed here because this overload runs on a non-const object. The
    // range check and its exception stay in one place.
    return const_cast<CItem&>(static_cast<const COutputItems&>(*this).GetItemAt(index));
}

void COutputItems::SetItemAt(int index, const CItem& item) {
    GetItemAt(index) = item;
}

void COutputItems::SwapItems(int first, int second) {
    if (first < 0 || second < 0 || first >= GetItemCount() || second >= GetItemCount())
        return;
    std::swap(m_items[static_cast<std::size_t>(first)], m_items[static_cast<std::size_t>(second)]);
}
