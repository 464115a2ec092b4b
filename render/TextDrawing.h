#pragma once

// A line of text set in a font, as the character box maps characters to slots: each character goes
// through Windows-1252 to code page 850, and code c is drawn from slot c + 1.

#include "font/FontRecord.h"
#include "platform/Canvas.h"
#include "render/Palette.h"

#include <cstdint>
#include <string>
#include <vector>

// The colour of the frame that marks the place of a character the font has no glyph for.
constexpr TColor GapMarkColor = 0xE04040;

// The slot that shows a Windows-1252 character code, or -1 when code page 850 has no such character
// or its code has no slot (127 would ask for slot 128).
int SlotOfAnsiCode(std::uint8_t Code);

// The slot that shows Character, or -1 when Windows-1252 has no such character or its code has no
// slot.
int SlotOfCharacter(char32_t Character);

// The slots of a text's characters, -1 for those that have none.
std::vector<int> SlotsOfCharacters(const std::u32string& Text);

// The spacings a user chooses from, 0 to LargestLetterSpacing, as their numbers.
std::vector<std::string> LetterSpacingChoices();

// The width a slot takes on a line: its glyph's, or a marked gap's for a slot of -1 or one
// without a glyph.
int WidthOnLine(const Ttipofont1& Font, int Slot);

// The width of the line: the slots' glyphs left to right, Spacing empty columns between them, each
// pixel Scale x Scale. A slot of -1, or one without a glyph, takes the width of a marked gap.
int TextLineWidth(const Ttipofont1& Font, const std::vector<int>& Slots, int Spacing,
                  int Scale = 1);

// Fills the canvas with the palette's background and draws the line with its top left corner at
// (Left, Top); a gap is a frame in GapMarkColor as high as the font's glyphs.
void DrawTextLine(TCanvas& Canvas, const Ttipofont1& Font, const std::vector<int>& Slots,
                  int Spacing, const TPalette& Palette, int Scale = 1, int Left = 0, int Top = 0);
