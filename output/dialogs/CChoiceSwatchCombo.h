#pragma once

#include "output/drawing/DrawChoices.h"

#include <QComboBox>
#include <span>

// A drop-down list of drawing choices that shows each choice as a swatch
// only (the names go to tool tips and accessibility), with the choice's
// value as item data.
class CChoiceSwatchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CChoiceSwatchCombo(QWidget* parent = nullptr);

    // The row of `value`, or no selection when the list lacks it.
    void SelectValue(int value);
    // The selected item's value; `fallback` when nothing is selected.
    int SelectedValue(int fallback) const;

protected:
    void Fill(std::span<const CDrawChoice> choices);
    virtual QPixmap Swatch(int value) const = 0;
};

// Margin hatches: white box, the hatch in black, a grey frame; "None" is a white box.
class CQuorHatchCombo : public CChoiceSwatchCombo {
    Q_OBJECT
public:
    explicit CQuorHatchCombo(QWidget* parent = nullptr);

protected:
    QPixmap Swatch(int value) const override;
};

// Colours: a box filled with the colour in a white frame.
class CQuorColorCombo : public CChoiceSwatchCombo {
    Q_OBJECT
public:
    explicit CQuorColorCombo(QWidget* parent = nullptr);

protected:
    QPixmap Swatch(int value) const override;
};
