#pragma once

// What the exports to the places grey bitmap fonts are used share: the characters they take (codes
// 32 to 126, which code page 850, ASCII and Unicode agree on), each glyph's tight box of ink, the
// baseline, and the names. Every target stores coverage or ink, so pixel codes go by brightness
// (empty 0, grey 1, silver 2, white 3), never by their numbers.

#include "font/FontRecord.h"
#include "font/GlyphInk.h"
#include "interchange/kit/ExportOptions.h"
#include "interchange/kit/StoredPixels.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

TInkRule InkRuleOf(const TTargetOptions& Options, int Bits);

// The rows below the baseline: Options.BaseLine when given, else the font's own (below the lowest
// inked row of "H", RowsBelowBaseLine), else 0. Raises EFontError when a given one is not within
// the glyphs' rows.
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

// A character of codes 32 to 126 as a comment may quote it.
std::string QuotedCharacter(int Code);

// The present glyphs of slots whose codes are control characters, which no target takes.
int ControlGlyphsLeftOut(const Ttipofont1& Font);

// The glyph of a code, or nullptr when its slot is empty.
const TLetter* GlyphOfCode(const Ttipofont1& Font, int Code);
