#pragma once

#include <cstdint>
#include <string_view>

class CArchiveReader;
class CArchiveWriter;

// A small stored record of a placement: a 32-bit value and two doubles, all 0
// until set.
class CTrans2D {
public:
    // The class name and schema under which the record is stored among objects.
    static constexpr std::string_view kClassName = "CTrans2D";
    static constexpr std::uint16_t kSchema = 1;

    // The integer (4 bytes), then the two doubles (8 bytes each), little-endian.
    void Serialize(CArchiveWriter& ar) const;
    void Serialize(CArchiveReader& ar);

    std::int32_t value = 0;
    double first = 0.0;
    double second = 0.0;
};
