#pragma once

#include <QString>

// The user's choice of units: the metric system "MKS", the imperial system
// "FPS", or a custom unit, precision and compact form per kind. The choice is
// stored in the profile as one text ("Settings"/"PackUnits") of the form
// "MKS", "FPS" or "CUS@Qty:unit:3:1@Length:mm:1:1@...@".

inline constexpr char kUnitsSection[] = "Settings";
inline constexpr char kUnitsEntry[] = "PackUnits";

enum class EUnitSystem { Metric, Imperial, Custom };

// The user's choice of unit system. The unit, precision and compact form of
// each kind are the process's (every measured value is shown in them); this
// object applies a system to them and knows which system they came from.
// The application holds the one the program works with.
class CUnitSettings {
public:
    EUnitSystem GetUnitSystemMode() const { return m_mode; }
    // The units dialog marks the kinds' current settings as custom this way.
    void SetUnitSystemMode(EUnitSystem mode) { m_mode = mode; }

    // "FPS" (any case) applies the imperial system; a text holding "CUS"
    // (this case, anywhere) its custom parts; anything else the metric
    // system. Then the Length and Area kinds get their listing flag. Returns 1.
    int ApplyUnitSystem(const QString& text);
    // "MKS", "FPS", or in custom mode the custom form of every kind's setting.
    QString BuildUnitSystemString() const;
    // Reads the stored unit system (default "MKS") and applies it; called
    // once at start-up before any window opens.
    void LoadUnitSettings();

private:
    EUnitSystem m_mode = EUnitSystem::Metric;
};

// Applies each "Kind:unit:precision:compact" part after the marker; parts of
// another field count are skipped, and kinds no part names keep their settings.
void ParseCustomUnits(const QString& text);
