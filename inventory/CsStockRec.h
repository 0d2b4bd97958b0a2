#pragma once

#include "model/COleDate.h"

#include <QString>
#include <array>
#include <cstdint>

class CArchiveWriter;
class CArchiveReader;

// One kind of plate held in stock. Lengths in mm, density in kg/m3.
class CsStockRec {
public:
    enum EStockType : std::uint16_t { kPrime = 0, kOffcut = 1 };
    // Smallest stored record: the numbers, the date and nine empty 8-bit texts.
    static constexpr std::size_t kMinStoredBytes = 4 + 2 + 4 * 4 + 2 + 2 * 2 + 5 * 4 + 12 + 4 * 4 + 9;

    std::int32_t id = 0; // unique within the stock file
    std::uint16_t type = kPrime;
    QString name;
    float length = 1.0f;
    float width = 1.0f;
    float thickness = 1.0f;
    float costPerSheet = 1.0f;
    std::uint16_t quantity = 0;
    QString material; // a material code
    QString location;
    std::uint16_t reorderLevel = 0;
    std::uint16_t reorderQuantity = 0;
    float leftMargin = 0.0f;
    float rightMargin = 0.0f;
    float topMargin = 0.0f;
    float bottomMargin = 0.0f;
    float density = 7800.0f;
    COleDate date;
    std::array<float, 4> numbers{}; // N1 to N4, spare
    QString remarks;
    std::array<QString, 6> texts; // T2 to T7, the custom text columns
    bool selected = false;        // chosen in the selection dialog; never stored

    std::uint16_t GetStockType() const { return type; }

    void Store(CArchiveWriter& ar) const;
    void Load(CArchiveReader& ar);
};
