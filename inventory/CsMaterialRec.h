#pragma once

#include <QString>

class CArchiveWriter;
class CArchiveReader;

// One material of the library. The code is what the rest of the program
// calls the material; look-ups compare it exactly.
class CsMaterialRec {
public:
    // Smallest stored record: two empty 8-bit texts and four numbers.
    static constexpr std::size_t kMinStoredBytes = 2 + 4 * 4;

    QString name;
    QString code;
    float density = 7800.0f; // kg/m3
    float costPerKg = 100.0f;
    float minOffcutLength = 200.0f; // mm
    float minOffcutWidth = 200.0f;  // mm

    void Store(CArchiveWriter& ar) const;
    void Load(CArchiveReader& ar);
};
