#pragma once

#include <QString>
#include <span>

// One entry of the drawing settings' choice lists: the stored value and the
// name the dialog offers.
struct CDrawChoice {
    int value;
    const char* name;
};

// Margin hatches in list order; values are hatch style numbers, -1 none.
std::span<const CDrawChoice> HatchChoices();
// Colours in list order; values are colour values.
std::span<const CDrawChoice> ColourChoices();
// Index of the first entry with the value, -1 when there is none.
int FindDrawChoice(std::span<const CDrawChoice> choices, int value);
