#pragma once

// A line of text set in a font, as the character box maps characters to slots: each character goes
// through Windows-1252 to code page 850, and code c is drawn from slot c + 1.

#include "font/FontFile.h"
#include "platform/Canvas.h"
#include "render/Palette.h"

#include <string>
#include <vector>

// The slot that shows Character, or -1 when Windows-1252 has no such character or its code page
// 850 code has no slot (127 would ask for slot 128).
int SlotOfCharacter(char32_t Character);

// The width of the slots' glyphs set left to right, one empty column between glyphs.
int TextLineWidth(const Ttipofont1& Font, const std::vector<int>& Slots);

// Fills the canvas with the palette's background and draws the slots' glyphs from its left edge,
// one empty column between glyphs. Every slot must hold a glyph.
void DrawTextLine(TCanvas& Canvas, const Ttipofont1& Font, const std::vector<int>& Slots,
                  const TPalette& Palette);
