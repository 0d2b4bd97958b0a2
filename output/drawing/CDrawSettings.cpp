/*
 * Moves the drawing settings between the record and one profile section. Loading passes each
 * field's present value as the default, so an entry that is absent leaves its field as it was, and
 * a fresh record keeps its built-in values. Flags travel as 0 or 1 and colours as signed integers,
 * through the small helpers shared by all fields.
 */
#include "output/drawing/CDrawSettings.h"

#include "foundation/util/Profile.h"

namespace {

int ReadInt(const char* entry, int current) {
    return GetProfileInt(QString::fromLatin1(kDrawSettingsSection), QString::fromLatin1(entry), current);
}

bool ReadFlag(const char* entry, bool current) {
    // Any value other than 0 counts as on, so a stored 2 or -1 reads as true.
    return ReadInt(entry, current ? 1 : 0) != 0;
}

// Colours are stored as the signed integer of the colour value.
ColourValue ReadColour(const char* entry, ColourValue current) {
    return static_cast<ColourValue>(ReadInt(entry, static_cast<int>(current)));
}

bool WriteInt(const char* entry, int value) {
    return WriteProfileInt(QString::fromLatin1(kDrawSettingsSection), QString::fromLatin1(entry), value);
}

} // namespace

void LoadDrawSettings(CDrawSettings& s) {
    s.clearanceHatch = ReadInt("ClearanceHatch", s.clearanceHatch);
    s.trimWasteHatch = ReadInt("TrimWasteHatch", s.trimWasteHatch);
    s.stockColour = ReadColour("StockColor", s.stockColour);
    s.partColour = ReadColour("PartColor", s.partColour);
    s.partSizes = ReadFlag("AllowPartDimensions", s.partSizes);
    s.partName = ReadFlag("AllowPartName", s.partName);
    s.cutSequence = ReadFlag("AllowCutSequence", s.cutSequence);
    s.useColour = ReadFlag("AllowColor", s.useColour);
    s.partRemarks = ReadFlag("AllowPartRemarks", s.partRemarks);
}

bool SaveDrawSettings(const CDrawSettings& s) {
    bool ok = WriteInt("ClearanceHatch", s.clearanceHatch);
    // The write stands left of && so that it runs even after an earlier one failed; with ok first,
    // one failure would skip all later entries.
    ok = WriteInt("TrimWasteHatch", s.trimWasteHatch) && ok;
    ok = WriteInt("StockColor", static_cast<int>(s.stockColour)) && ok;
    ok = WriteInt("PartColor", static_cast<int>(s.partColour)) && ok;
    ok = WriteInt("AllowCutDimensions", s.cutDimensions ? 1 : 0) && ok;
    ok = WriteInt("AllowPartDimensions", s.partSizes ? 1 : 0) && ok;
    ok = WriteInt("AllowPartName", s.partName ? 1 : 0) && ok;
    ok = WriteInt("AllowCutSequence", s.cutSequence ? 1 : 0) && ok;
    ok = WriteInt("AllowColor", s.useColour ? 1 : 0) && ok;
    ok = WriteInt("AllowPartRemarks", s.partRemarks ? 1 : 0) && ok;
    return ok;
}
