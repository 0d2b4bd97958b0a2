/*
 * Keeps the DXF export choices and moves them between memory and the profile. Two fixed tables
 * drive it: one gives the items with their profile keys and defaults, the other the layer records
 * for a drawing. Load and Save match items to the first table by position, so the item list must
 * keep the order the constructor gave it. The text height carries its mode in its sign and has a
 * save call of its own.
 */
#include "output/dxf/CDxfSettings.h"

#include "foundation/numeric/Tolerance.h"
#include "foundation/util/Profile.h"

#include <cmath>
#include <limits>

namespace {

const QString kSection = QStringLiteral("DxfSettings");

struct CItemDefault {
    const char* name;
    const char* profileValue;
    int output;
    int layerNumber;
};

constexpr CItemDefault kItemDefaults[CDxfSettings::kItemCapacity] = {
    {"Stock", "DxfStock", 1, 0},       {"PartOD", "DxfPartOD", 1, 1},
    {"PartID", "DxfPartID", 1, 1},     {"PartTable", "DxfTable", 0, 4},
    {"PartName", "DxfPartName", 1, 2}, {"PartDimension", "DxfPartDimension", 0, 3},
};

struct CLayerRow {
    const char* name;
    int colour;
};

// The names equal those of the items, as entities go on the layer named after their item. The
// writer accepts layer colours from 1 to 255 only, so the 0 here comes out as 7.
constexpr CLayerRow kLayerTable[] = {
    {"Stock", 0}, {"PartOD", 1}, {"PartID", 3}, {"PartTable", 6}, {"PartName", 2}, {"PartDimension", 2},
};

// The profile keeps the height as a whole number; the dialog allows 1 to 200.
constexpr int kMaxStoredTextHeight = 200;

// The number at the start of the text, as the C library reads it (blanks,
// a sign, digits); 0 when there is none, saturated at the int range.
int LeadingInt(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Stopping at the first value beyond int keeps the long long from overflowing, however
        // many digits follow. "-2147483648" also stops here and still gives exactly that number.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

// Writes the form ParseIntPair reads back: output 1 with layer number 2 gives "1 2".
QString PairText(const CDxfItem& item) {
    return QString::number(item.output) + QLatin1Char(' ') + QString::number(item.layerNumber);
}

} // namespace

CDxfSettings::CDxfSettings() {
    for (const CItemDefault& d : kItemDefaults)
        m_items.push_back({QString::fromLatin1(d.name), d.output, d.layerNumber});
}

int CDxfSettings::GetItemOutput(const QString& name) const {
    for (const CDxfItem& item : m_items)
        if (item.name == name)
            return item.output;
    return 0;
}

void CDxfSettings::SetItemOutput(const QString& name, int output) {
    for (CDxfItem& item : m_items)
        if (item.name == name) {
            item.output = output;
            return;
        }
}

void CDxfSettings::SetTextHeight(double x) {
    // The match with 1 is by tolerance and has to come first, or a value a hair under 1 would end
    // as a fixed height. So 1 stores 1, 0.5 stores -1 and 12 stores -12.
    if (IsEqual(x, 1.0))
        m_textHeight = 1.0;
    else if (x < 1.0)
        m_textHeight = -1.0;
    else
        m_textHeight = -x;
}

double CDxfSettings::GetTextHeight() const {
    return std::fabs(m_textHeight);
}

double CDxfSettings::GetTextHeightForDialog() const {
    return IsTextHeightAutomatic() ? 1.0 : GetTextHeight();
}

void CDxfSettings::Load() {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const CItemDefault& d = kItemDefaults[i];
        // The pair now held serves as the default text, so a missing key parses back to the same
        // values.
        const QString text =
            GetProfileString(kSection, QString::fromLatin1(d.profileValue), PairText(m_items[i]));
        ParseIntPair(text, m_items[i].output, m_items[i].layerNumber);
    }
    m_usePartNameAlias =
        GetProfileInt(kSection, QStringLiteral("DxfUsePartNameAlias"), m_usePartNameAlias) != 0;
    // A stored height outside the dialog's range is not one the user chose.
    const int height = GetProfileInt(kSection, QStringLiteral("DxfTextHeight"), 1);
    // A refused height becomes 1, which means automatic; a stored 0 is accepted and becomes a
    // fixed 1.
    SetTextHeight(height >= 0 && height <= kMaxStoredTextHeight ? height : 1);
}

bool CDxfSettings::Save() const {
    bool ok = true;
    // The write stands before `&& ok`, so one failed item does not keep the others from being
    // written.
    for (std::size_t i = 0; i < m_items.size() && i < std::size(kItemDefaults); ++i)
        ok = WriteProfileString(kSection, QString::fromLatin1(kItemDefaults[i].profileValue),
                                PairText(m_items[i])) &&
             ok;
    return WriteProfileInt(kSection, QStringLiteral("DxfUsePartNameAlias"), m_usePartNameAlias ? 1 : 0) && ok;
}

bool CDxfSettings::SaveTextHeight(double dialogValue) const {
    return WriteProfileInt(kSection, QStringLiteral("DxfTextHeight"), static_cast<int>(dialogValue));
}

bool ParseIntPair(const QString& text, int& first, int& second) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char(' '));
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (t.isEmpty() || blank < 0)
        return false;
    // "1,2" has become "1 2" and is cut at index 1 into 1 and 2; with "1, 2" LeadingInt skips the
    // extra blank.
    first = LeadingInt(t.left(blank));
    second = LeadingInt(t.mid(blank + 1));
    return true;
}

int GetDxfLayerTableCount() {
    return static_cast<int>(std::size(kLayerTable));
}

QString GetDxfLayerEntryName(int row) {
    if (row < 0 || row >= GetDxfLayerTableCount())
        return {};
    return QString::fromLatin1(kLayerTable[row].name);
}

int GetDxfLayerEntryColour(int row) {
    if (row < 0 || row >= GetDxfLayerTableCount())
        return -1;
    return kLayerTable[row].colour;
}

std::vector<CLayer> BuildDxfLayers() {
    std::vector<CLayer> layers;
    for (int row = 0; row < GetDxfLayerTableCount(); ++row) {
        CLayer layer;
        layer.name = GetDxfLayerEntryName(row);
        layer.colour = static_cast<std::int16_t>(GetDxfLayerEntryColour(row));
        layers.push_back(layer);
    }
    return layers;
}
