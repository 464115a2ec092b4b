#pragma once

// What the exports to the places grey bitmap fonts are used share: the characters they take (codes
// 32 to 126, which code page 850, ASCII and Unicode agree on), each glyph's tight box of ink, the
// baseline, and the names. Every target stores coverage or ink, so pixel codes go by brightness
// (empty 0, grey 1, silver 2, white 3), never by their numbers.

#include "font/FontRecord.h"
#include "font/GlyphInk.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

constexpr int FirstTargetCode = 32;
constexpr int LastTargetCode = 126;

struct TTargetOptions {
    // The C name of the font; empty: made from the output file's name.
    std::string Name = {};
    // The glyph rows below the baseline; -1: below the lowest inked row of "H".
    int BaseLine = -1;
    // For one bit a pixel: which brightness levels (0 to 3) count as ink.
    std::array<bool, 4> Ink = {false, false, true, true};
    // The bits a pixel of an OpenType strike: 2, or 1 by the ink rule.
    int Bits = 2;
    // The empty columns after each glyph: a glyph advances by its width and these.
    int Spacing = 0;
    // The family a BDF font names inside its file; empty: the file's name.
    std::string Family = {};
    // Every glyph in a cell of the widest glyph's width, for a format that takes it.
    bool FixedCell = false;
    // A picture of the glyphs in the font's own colours with full alpha, rather than white with
    // alpha by brightness.
    bool OwnColours = false;
    // A C array's layout: a preset's by its name, else the one given (the scan: rows, pages or
    // columns; the first pixel in the least significant bit of a byte, else in the most; where
    // bytes start again: at each row, at each glyph or never; the tables beside the glyphs); and
    // the codes it holds (-1: the preset's, else 32 to 126).
    std::string Preset = {};
    int Scan = 0;
    bool LsbFirst = false;
    int Pad = 0;
    bool WidthTable = false;
    bool OffsetTable = false;
    int FirstCode = -1;
    int LastCode = -1;
};

// Which levels count as ink from names joined by commas ("silver,white"); nothing for a name that
// is no level, or none at all.
std::optional<std::array<bool, 4>> InkLevelsNamed(const std::string& Names);

// The ink rules a user chooses from, the default first, with their captions.
struct TInkChoice {
    std::string Caption;
    std::array<bool, 4> Ink;
};
const std::vector<TInkChoice>& InkChoices();
std::vector<std::string> InkChoiceCaptions();

// Counts the pixels of a brightness level for a target that stores Bits a pixel: at 2 bits every
// level but empty, at 1 bit those of Ink.
struct TInkRule {
    int Bits = 2;
    std::array<bool, 4> Ink = {false, true, true, true};

    bool Inked(std::uint8_t Code) const { return Ink[BrightnessOfCode[Code & 3]]; }
    // The rule as InkBoxOf asks it.
    bool operator()(std::uint8_t Code) const { return Inked(Code); }
    // What a target stores for the pixel: its brightness, or 1 for ink at one bit.
    std::uint8_t Stored(std::uint8_t Code) const {
        return Bits == 2 ? BrightnessOfCode[Code & 3] : Inked(Code);
    }
};

TInkRule InkRuleOf(const TTargetOptions& Options, int Bits);

// The rows below the baseline: Options.BaseLine when given, else below the lowest inked row of
// "H", else 0. Raises EFontError when a given one is not within the glyphs' rows.
int BaseLineOf(const Ttipofont1& Font, const TTargetOptions& Options);

// The C name: Options.Name when given (refused with EFontError, with the reason, when it would not
// compile), else the file name's stem made one (other characters become "_", a leading digit
// gains one, and a name that would not compile gains "_font").
std::string TargetNameOf(const std::string& FileName, const TTargetOptions& Options);

// The pixels of a glyph's box at Rule.Bits bits each, the first pixel in the top bits of the first
// byte, row after row: with no padding, as LVGL and Adafruit GFX store glyphs, or each row on
// fresh bytes, as an OpenType strike does.
enum class TRowStart { Anywhere, FreshByte };
std::vector<std::uint8_t> PackedBoxOf(const TLetter& Letter, const TInkBox& Box,
                                      const TInkRule& Rule, TRowStart Rows = TRowStart::Anywhere);

// A glyph as a target takes it.
struct TTargetGlyph {
    int Code;
    TInkBox Box;
    // The distance to the next glyph: the glyph's width and the letter spacing.
    int Advance;
    std::vector<std::uint8_t> Packed;
};

// The present glyphs of codes 32 to 126, in order of their codes, each advancing by its width and
// Spacing empty columns.
std::vector<TTargetGlyph> TargetGlyphsOf(const Ttipofont1& Font, const TInkRule& Rule, int Spacing);

// The sentence Check refuses with (an EFontError), or nothing when it passes: the one check a
// writer runs before it writes, which a format's row also offers to say why before writing.
std::optional<std::string> RefusalOfCheck(const std::function<void()>& Check);

// Raises EFontError naming the target and the field when Value is not from Least to Most.
void CheckTargetField(int Value, int Least, int Most, const std::string& Field,
                      const std::string& Target);

// Writes bytes as C hexadecimal numbers, twelve to a line, each line indented four spaces.
void WriteHexBytes(std::ostream& Out, const std::vector<std::uint8_t>& Bytes);

// A character of codes 32 to 126 as a comment may quote it.
std::string QuotedCharacter(int Code);

// The present glyphs of slots whose codes are control characters, which no target takes.
int ControlGlyphsLeftOut(const Ttipofont1& Font);

// The glyph of a code, or nullptr when its slot is empty.
const TLetter* GlyphOfCode(const Ttipofont1& Font, int Code);
