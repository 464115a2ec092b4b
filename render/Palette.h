#pragma once

#include "platform/Graphics.h"

#include <array>

// The colours a font is drawn in, indexed by pixel code. Entry 0 is the background: drawing a glyph
// leaves the pixels of code 0 as they are, and whole pictures are filled with it first.
using TPalette = std::array<TColor, 4>;

// The editor's colours: white, grey and silver on black.
extern const TPalette CodeColors;

// Dark glyphs on white: each of the editor's colours turned to its opposite.
extern const TPalette InvertedColors;

// The dark theme of the views beside the window's design, around and between the glyphs: the
// ground past a picture, the grid lines between cells, and the mark of what is chosen (the current
// slot's frame, the glyphs an import would copy).
constexpr TColor ThemeBackground = 0x2A2A2A;
constexpr TColor ThemeGridLine = 0x505050;
constexpr TColor ThemeChosen = 0x40A0FF;
