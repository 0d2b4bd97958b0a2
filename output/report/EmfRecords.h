/*
 * Names the record numbers and fixed field values used in enhanced metafiles, so code handling
 * them need not carry bare numbers. The values belong to the file format and must not be
 * renumbered.
 */
#pragma once

#include <cstdint>

// Record types and fixed values of enhanced metafiles, as the format numbers them.
namespace emf {

// The gaps are record types that are not listed here; a new entry needs the format's own number,
// not the next free one.
enum RecordType : std::uint32_t {
    kHeader = 1,
    kPolylineTo = 6,
    kPolyPolyline = 7,
    kEof = 14,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kMoveToEx = 27,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kLineTo = 54,
    kBeginPath = 59,
    kEndPath = 60,
    kCloseFigure = 61,
    kFillPath = 62,
    kStrokeAndFillPath = 63,
    kStrokePath = 64,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
};

// Stored little-endian, the bytes are 20 45 4D 46, which read as " EMF" in the file.
inline constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
inline constexpr std::uint32_t kVersion = 0x00010000;
// Header with both extensions (pixel format and micrometre size).
inline constexpr std::uint32_t kHeaderSize = 108;

// The high bit tells a built-in object from one created in the metafile: the black pen is
// 0x80000007.
inline constexpr std::uint32_t kStockObject = 0x80000000;
inline constexpr std::uint32_t kWhiteBrush = kStockObject | 0;
inline constexpr std::uint32_t kBlackPen = kStockObject | 7;

inline constexpr std::uint32_t kBrushSolid = 0;
inline constexpr std::uint32_t kBrushNull = 1;
inline constexpr std::uint32_t kBrushHatched = 2;
inline constexpr std::uint32_t kPenSolid = 0;
inline constexpr std::uint32_t kPenNull = 5;
inline constexpr std::uint32_t kTransparent = 1;
inline constexpr std::uint32_t kOpaque = 2;
inline constexpr std::uint32_t kAlternate = 1;
inline constexpr std::uint32_t kGraphicsModeCompatible = 1;

} // namespace emf
