#pragma once

#include "output/drawing/CDrawContext.h"

#include <cstdint>

// How layouts are drawn on screen and in layout pictures. One record lives
// for the whole run: loaded from the profile at start-up, edited in the
// "Drawing Settings" dialog, saved at exit. Only the clearance hatch, the
// stock colour and the colour, name, sizes and remarks switches change a
// drawing; the other fields are edited and kept.
class CDrawSettings {
public:
    std::int32_t clearanceHatch = kHatchBDiagonal; // -1 none
    std::int32_t trimWasteHatch = kHatchDiagCross;
    ColourValue stockColour = 0xFF;    // red
    ColourValue cuttingLineColour = 0; // black; not stored
    ColourValue partColour = 0xFF0000; // blue
    bool cutDimensions = false;        // written, never read back
    bool partSizes = true;
    bool partName = true;
    bool cutSequence = false;
    bool samePart = false; // not stored
    bool useColour = true;
    bool partRemarks = false;

    friend bool operator==(const CDrawSettings&, const CDrawSettings&) = default;
};

inline constexpr char kDrawSettingsSection[] = "DrawSettings";

// Section "DrawSettings", each value defaulting to the field's current value.
void LoadDrawSettings(CDrawSettings& settings);
// Section "DrawSettings", ten integers; false when the profile cannot be written.
bool SaveDrawSettings(const CDrawSettings& settings);
