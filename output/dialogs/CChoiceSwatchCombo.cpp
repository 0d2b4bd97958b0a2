/*
 * Builds drop-down lists whose rows are small painted pictures, with the value behind each row
 * kept as item data. A derived constructor passes its choices to Fill(), which calls back into
 * that class's Swatch() for the pictures; selecting and reading then go through the item data, not
 * the row number.
 */
#include "output/dialogs/CChoiceSwatchCombo.h"

#include "output/drawing/CPainterDc.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr QSize kSwatchSize(96, 14);

} // namespace

// Fill() is left to the derived constructors: Swatch() is still pure virtual while this one runs.
CChoiceSwatchCombo::CChoiceSwatchCombo(QWidget* parent) : QComboBox(parent) {
    setIconSize(kSwatchSize);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void CChoiceSwatchCombo::Fill(std::span<const CDrawChoice> choices) {
    clear();
    for (const CDrawChoice& c : choices) {
        addItem(QIcon(Swatch(c.value)), QString(), c.value);
        const int row = count() - 1;
        setItemData(row, QString::fromUtf8(c.name), Qt::ToolTipRole);
        setItemData(row, QString::fromUtf8(c.name), Qt::AccessibleTextRole);
    }
    // Qt selects the first item added to an empty list, so the selection is taken back here.
    setCurrentIndex(-1);
}

void CChoiceSwatchCombo::SelectValue(int value) {
    setCurrentIndex(findData(value));
}

int CChoiceSwatchCombo::SelectedValue(int fallback) const {
    if (currentIndex() < 0)
        return fallback;
    return currentData().toInt();
}

CQuorHatchCombo::CQuorHatchCombo(QWidget* parent) : CChoiceSwatchCombo(parent) {
    Fill(HatchChoices());
}

QPixmap CQuorHatchCombo::Swatch(int value) const {
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // drawRect() with a thin pen reaches one pixel past the size, so 95 x 13 frames all 96 x 14
    // pixels.
    const QRect box(0, 0, kSwatchSize.width() - 1, kSwatchSize.height() - 1);
    if (value != kHatchNone)
        painter.fillRect(box, QBrush(Qt::black, static_cast<Qt::BrushStyle>(HatchToQtPattern(value))));
    painter.setPen(ToQColor(0x7F7F7F));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    return pixmap;
}

CQuorColorCombo::CQuorColorCombo(QWidget* parent) : CChoiceSwatchCombo(parent) {
    Fill(ColourChoices());
}

QPixmap CQuorColorCombo::Swatch(int value) const {
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(ToQColor(static_cast<ColourValue>(value)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawRect(0, 0, kSwatchSize.width() - 1, kSwatchSize.height() - 1);
    return pixmap;
}
