#pragma once

// Glyphs as a reader of another kind of font finds them, made into an FF_1 font: placed on one
// shared baseline in a cell of the font's ascent and descent (raised to hold every glyph's ink),
// each as wide as its advance (raised to hold ink past it, and widened on the left to hold ink
// left of the origin), with deeper pixels and one-bit ink mapped to the four levels. A cell taller
// than 254 rows keeps the 254 that hold the whole ink of the most glyphs. What cannot come in
// (past 255 pixels wide or past those rows) is cut, counted and named, and a glyph left with none
// of its ink is named apart.

#include "interchange/kit/ImportedFont.h"
#include "interchange/kit/SlotMapping.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct TFoundGlyph {
    // The distance to the next glyph's origin.
    int Advance = 0;
    // The bitmap's left column from the origin, and its top row above the baseline.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Rows = 0;
    // Levels from 0 (no ink) to MaxLevel (full ink), row by row: 1 for one bit a pixel.
    int MaxLevel = 1;
    std::vector<std::uint8_t> Levels;
};

using TFoundGlyphs = std::array<std::optional<TFoundGlyph>, GlyphSlots>;

// The pixel code of a level.
std::uint8_t CodeOfLevel(int Level, int MaxLevel, const TImportOptions& Options);

// The font of the glyphs each slot was given; Report gains what was widened, cut or lost and the
// count placed.
Ttipofont1 FontOfFoundGlyphs(const TFoundGlyphs& Glyphs, int Ascent, int Descent,
                             const TImportOptions& Options, TImportReport& Report);
