#pragma once

#include <QString>

// The user's choice of units: the metric system "MKS", the imperial system
// "FPS", or a custom unit, precision and compact form per kind. The choice is
// stored in the profile as one text ("Settings"/"PackUnits") of the form
// "MKS", "FPS" or "CUS@Qty:unit:3:1@Length:mm:1:1@...@".

inline constexpr char kUnitsSection[] = "Settings";
inline constexpr char kUnitsEntry[] = "PackUnits";

// The process-wide unit-system mode: 'M' metric (at start), 'F' imperial or
// 'C' custom.
char GetUnitSystemMode();
// The units dialog marks the current settings as custom ('C') this way.
void SetUnitSystemMode(char mode);

// "FPS" (any case) applies the imperial system; a text holding "CUS" (this
// case, anywhere) its custom parts; anything else the metric system. Then the
// Length and Area kinds get their listing flag. Returns 1.
int ApplyUnitSystem(const QString& text);
// "MKS", "FPS", or in custom mode the custom form of every kind's setting.
QString BuildUnitSystemString();
// Applies each "Kind:unit:precision:compact" part after the marker; parts of
// another field count are skipped, and kinds no part names keep their settings.
void ParseCustomUnits(const QString& text);
// Reads the stored unit system (default "MKS") and applies it; called once at
// start-up before any window opens.
void LoadUnitSettings();
