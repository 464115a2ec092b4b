#pragma once

#include "platform/FileStream.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// An FF_1 font: a 386-byte header (glyph height, widest glyph, 128 widths, 128 little-endian
// 16-bit bitmap offsets), then the glyph bitmaps. A bitmap holds the glyph's rows top first, each
// row starting on a fresh byte, four 2-bit pixel codes to a byte, the first pixel in bits 7-6.

constexpr int GlyphSlots = 128;
constexpr int HeaderSize = 386;

// The tallest glyphs a font may have where it is made or edited: the record holds one more than
// the glyph height in 8 bits, so 255 rows would wrap it to 0 and the overview's rows would overlap.
constexpr int TallestGlyph = 254;
// The widest a glyph can be: its width is one byte of the record.
constexpr int WidestGlyph = 255;

// One glyph slot. Data holds Width x Height pixel codes (0 to 3), row by row; an absent slot is
// 0 x 0 with no data.
struct TLetter {
    std::vector<std::uint8_t> Data;
    std::uint8_t Width = 0;
    std::uint8_t Height = 0;
    bool Present = false;

    // The code of the pixel in Column of Row.
    std::uint8_t& Code(int Column, int Row) { return Data[Row * Width + Column]; }
    std::uint8_t Code(int Column, int Row) const { return Data[Row * Width + Column]; }
    // The Width codes of one row, left to right.
    std::uint8_t* RowCodes(int Row) { return Data.data() + Row * Width; }
    const std::uint8_t* RowCodes(int Row) const { return Data.data() + Row * Width; }

    bool operator==(const TLetter&) const = default;
};

struct Ttipofont1 {
    // After a load, one more than the file's glyph height (8-bit, so 255 becomes 0).
    std::uint8_t Height = 0;
    // The header's widest glyph, raised to the widest glyph present.
    std::uint8_t MaxWidth = 0;
    std::array<std::uint8_t, GlyphSlots> Widths{};
    std::array<std::uint16_t, GlyphSlots> Offsets{};
    std::int32_t NominalSize = 0;
    // How many codes of each glyph the glyph code writer emits.
    std::int32_t CodesPerGlyph = 0;
    // Slots in use: 0 until a font is loaded, then 128.
    std::uint16_t GlyphCount = 0;
    bool Loaded = false;
    std::array<TLetter, GlyphSlots> Letters{};

    bool operator==(const Ttipofont1&) const = default;
};

// Everything of a font record but its glyphs.
struct TFontFields {
    std::uint8_t Height = 0;
    std::uint8_t MaxWidth = 0;
    std::array<std::uint8_t, GlyphSlots> Widths{};
    std::array<std::uint16_t, GlyphSlots> Offsets{};
    std::int32_t NominalSize = 0;
    std::int32_t CodesPerGlyph = 0;
    std::uint16_t GlyphCount = 0;
    bool Loaded = false;

    bool operator==(const TFontFields&) const = default;
};

TFontFields FieldsOf(const Ttipofont1& Font);
void SetFieldsOf(Ttipofont1& Font, const TFontFields& Fields);

// The rows each glyph of Font has: the file's glyph height, one less than Height.
inline int RowsOf(const Ttipofont1& Font) {
    return static_cast<std::uint8_t>(Font.Height - 1);
}

// The bytes one bitmap row of Width pixels takes: four pixels a byte, the row on fresh bytes.
// Wide enough for any width a file may claim.
constexpr std::int64_t RowBytesOf(std::int64_t Width) {
    return (Width + 3) / 4;
}

// The bytes of a slot's bitmap in a file, from the file's header as ReadFontHeader reads it:
// Height is still the file's glyph height there, not one more.
inline std::int64_t BitmapBytesOf(const Ttipofont1& Header, int Slot) {
    return RowBytesOf(Header.Widths[Slot]) * Header.Height;
}

// Packs Width pixel codes (0 to 3) into RowBytesOf(Width) bytes as a bitmap row holds them: the
// first pixel in bits 7-6, the bits past the last pixel 0.
void PackRow(const std::uint8_t* Codes, int Width, std::uint8_t* Bytes);

// A font with every slot empty and glyphs Rows high, set up as LoadFont sets up what it reads.
Ttipofont1 EmptyFont(int Rows);

// Which stored 2-bit codes read as empty: a code whose entry is 255 decodes as 0, every other code
// as itself. Only code 0's entry is 255, so a code reads as it is stored; the other entries'
// values are never used.
extern const std::array<std::uint8_t, 4> CodeMap;

// Fills Font from the named FF_1 file. Raises EFOpenError when the file cannot be opened and
// EFontError when it is too short to hold the header; Font is then unchanged.
void LoadFont(const std::string& FileName, Ttipofont1& Font);

// Reads only the header of the named FF_1 file into Font's Height, MaxWidth, Widths and Offsets,
// as the file holds them, and returns the file's size. Raises as LoadFont does.
std::int64_t ReadFontHeader(const std::string& FileName, Ttipofont1& Font);

// Writes Font as a complete FF_1 file: the header, then every present glyph's bitmap, identical
// bitmaps sharing one offset. The file is written beside the target under another name, flushed,
// read back and compared, and only then renamed over the target, so a failure leaves the target
// as it was. Raises EFontError for a font FF_1 cannot hold (glyphs of several heights, bitmaps
// past offset 65,535, with how many bytes over) and EFOpenError, EFCreateError or EInOutError when
// the file cannot be written.
void SaveFont(const std::string& FileName, const Ttipofont1& Font);

// Writes the first CodesPerGlyph pixel codes of every slot, one byte a code, into the existing
// named file at the offset its byte 6 holds; slot i starts CodesPerGlyph x i bytes after it. Codes
// a slot lacks are written as 0. Raises EFOpenError when the file cannot be opened and EFontError
// when it has no byte 6; nothing is written then.
void SaveGlyphRows(const std::string& FileName, Ttipofont1& Font);

// Bits 7-6 of Value, as 0 to 3.
std::uint8_t TopTwoBits(std::uint8_t Value);
