/*
 * Lays partial styles over one another and turns choice lists into entries and back. An unset part
 * never overwrites a set one, which is what lets table, column, row and cell styles be stacked.
 */
#include "foundation/grid/CGridStyle.h"

#include <QStringList>

namespace {
template <typename T>
void Take(std::optional<T>& to, const std::optional<T>& from) {
    if (from)
        to = from;
}
} // namespace

void CGridStyle::Merge(const CGridStyle& over) {
    Take(value, over.value);
    Take(control, over.control);
    Take(choices, over.choices);
    Take(interior, over.interior);
    Take(textColour, over.textColour);
    Take(readOnly, over.readOnly);
    Take(align, over.align);
    Take(minValue, over.minValue);
    Take(maxValue, over.maxValue);
    Take(rangeMessage, over.rangeMessage);
    Take(quantityMax, over.quantityMax);
    Take(numberLimit, over.numberLimit);
    // Attributes merge id by id: ids that only the lower style has stay as they are.
    for (const auto& [id, text] : over.userAttributes)
        userAttributes[id] = text;
}

// A new part must be tested here too, since CGridRowData::Put removes a cell whose style reports
// empty.
bool CGridStyle::IsEmpty() const {
    return !value && !control && !choices && !interior && !textColour && !readOnly && !align && !minValue &&
           !maxValue && !rangeMessage && !quantityMax && !numberLimit && userAttributes.empty();
}

QString CGridStyle::GetUserAttribute(int id) const {
    auto it = userAttributes.find(id);
    return it == userAttributes.end() ? QString() : it->second;
}

QStringList SplitChoiceList(const QString& choices) {
    QStringList entries = choices.split(QLatin1Char('\n'));
    // The newline after the last entry leaves an empty string behind: "a\nb\n" splits into a, b
    // and an empty one. Just one is dropped, so "a\n\n" keeps its empty second choice.
    if (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    for (QString& e : entries) {
        if (e.endsWith(QLatin1Char('\r')))
            e.chop(1);
    }
    return entries;
}

QString JoinChoiceList(const QStringList& entries) {
    qsizetype size = 0;
    for (const QString& e : entries)
        size += e.size() + 1;
    QString out;
    out.reserve(size);
    for (const QString& e : entries) {
        out += e;
        out += QLatin1Char('\n');
    }
    return out;
}

Qt::Alignment ToQtAlign(EGridAlign align) {
    switch (align) {
    case EGridAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case EGridAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
