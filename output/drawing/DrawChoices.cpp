/*
 * Keeps the fixed hatch and colour lists and finds an entry's index by its stored value. The spans
 * refer to constant tables that last as long as the program.
 */
#include "output/drawing/DrawChoices.h"

namespace {

constexpr CDrawChoice kHatches[] = {
    {3, "Downward Hatch"}, {4, "Cross Hatch"}, {5, "Cross @ 45 Hatch"}, {2, "Upward Hatch"}, {-1, "None"},
};

// Red sits in the low byte and blue in the high one: 0xFF is red, 0xFF0000 blue.
constexpr CDrawChoice kColours[] = {
    {0x7F0000, "Darkblue"}, {0xFF0000, "blue"},     {0xFFFF00, "Cyan"},     {0x7F00, "Darkgreen"},
    {0xFF00, "Green"},      {0xFFFF, "Yellow"},     {0xFF, "Red"},          {0x7F, "Darkred"},
    {0xFFFFFF, "White"},    {0xC2C2C2, "Palegray"}, {0x7F7F7F, "Darkgray"}, {0, "Black"},
};

} // namespace

std::span<const CDrawChoice> HatchChoices() {
    return kHatches;
}

std::span<const CDrawChoice> ColourChoices() {
    return kColours;
}

// The result -1 means not found, whereas the hatch value -1 is found at index 4.
int FindDrawChoice(std::span<const CDrawChoice> choices, int value) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == value)
            return static_cast<int>(i);
    return -1;
}
