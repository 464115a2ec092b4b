#pragma once

// The font record: a font of 128 glyph slots that share one glyph height, as the programs hold it
// in memory, and the limits of its sizes.

#include <array>
#include <cstdint>
#include <vector>

constexpr int GlyphSlots = 128;

// The tallest glyphs a font may have where it is made or edited: the record holds one more than
// the glyph height in 8 bits, so 255 rows would wrap it to 0 and the overview's rows would overlap.
constexpr int TallestGlyph = 254;
// The widest a glyph can be: its width is one byte of the record.
constexpr int WidestGlyph = 255;
// The empty columns a line of text may put after each glyph, in the editor as on every target.
// With none, each glyph advances by its width, as the exports set text on a device.
constexpr int LargestLetterSpacing = 16;

// Slot c + 1 holds the glyph of character code c (code page 850); slot 0 holds no character.
constexpr int SlotOfCode(int Code) {
    return Code + 1;
}
constexpr int CodeOfSlot(int Slot) {
    return Slot - 1;
}

// The pixel codes by brightness on screen: 0 empty, 1 grey, 2 silver, 3 white. The codes themselves
// are not in that order (1 is white, 2 grey, 3 silver), so whatever stores coverage or ink maps a
// code through these, never by its number.
constexpr std::array<std::uint8_t, 4> BrightnessOfCode = {0, 3, 1, 2};
constexpr std::array<std::uint8_t, 4> CodeOfBrightness = {0, 2, 3, 1};
// What the user calls each code's level.
constexpr std::array<const char*, 4> LevelNames = {"empty", "white", "grey", "silver"};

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

// Everything of a font record but its glyphs. The first four fields are the FF_1 file's header.
struct TFontFields {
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

    bool operator==(const TFontFields&) const = default;
};

// A font: its fields, then its glyph slots.
struct Ttipofont1 : TFontFields {
    std::array<TLetter, GlyphSlots> Letters{};

    bool operator==(const Ttipofont1&) const = default;
};

inline const TFontFields& FieldsOf(const Ttipofont1& Font) {
    return Font;
}
inline void SetFieldsOf(Ttipofont1& Font, const TFontFields& Fields) {
    static_cast<TFontFields&>(Font) = Fields;
}

// The rows each glyph of Font has: the file's glyph height, one less than Height.
inline int RowsOf(const Ttipofont1& Font) {
    return static_cast<std::uint8_t>(Font.Height - 1);
}

// Puts Letter into the fields' tables: its slot's width (0 for an absent one), and the widest
// glyph raised to it.
void PlaceInFields(TFontFields& Fields, int Slot, const TLetter& Letter);

// Puts Letter into Slot of Font, the widths table and the widest glyph following it.
void PlaceGlyph(Ttipofont1& Font, int Slot, TLetter Letter);

// The fields of a font with every slot empty and glyphs Rows high, set up as LoadFont sets up what
// it reads; and that font.
TFontFields EmptyFields(int Rows);
Ttipofont1 EmptyFont(int Rows);
