#pragma once

// How an FF_1 file lays out a font: a header (glyph height, widest glyph, 128 widths, 128
// little-endian 16-bit bitmap offsets), then the bitmaps. A bitmap holds the glyph's rows top
// first, each row starting on a fresh byte, four 2-bit pixel codes to a byte, the first pixel in
// bits 7-6.

#include "font/FontRecord.h"

#include <array>
#include <cstdint>

constexpr int HeaderSize = 386;

// Which stored 2-bit codes read as empty: a code whose entry is 255 decodes as 0, every other code
// as itself. Only code 0's entry is 255, so a code reads as it is stored; the other entries'
// values are never used.
extern const std::array<std::uint8_t, 4> CodeMap;

// Bits 7-6 of Value, as 0 to 3.
std::uint8_t TopTwoBits(std::uint8_t Value);

// The bytes one bitmap row of Width pixels takes: four pixels a byte, the row on fresh bytes.
// Wide enough for any width a file may claim.
constexpr std::int64_t RowBytesOf(std::int64_t Width) {
    return (Width + 3) / 4;
}

// The bytes of a slot's bitmap in a file, from the file's header as the reader decodes it: Height
// is still the file's glyph height there, not one more.
inline std::int64_t BitmapBytesOf(const TFontFields& Header, int Slot) {
    return RowBytesOf(Header.Widths[Slot]) * Header.Height;
}

// Packs Width pixel codes (0 to 3) into RowBytesOf(Width) bytes as a bitmap row holds them: the
// first pixel in bits 7-6, the bits past the last pixel 0.
void PackRow(const std::uint8_t* Codes, int Width, std::uint8_t* Bytes);

// Fills the codes of Letter, whose size is set, from its packed bitmap; the low bits of a row's
// last byte are ignored when the width is not a multiple of 4.
void DecodeGlyph(const std::uint8_t* Bitmap, TLetter& Letter);
