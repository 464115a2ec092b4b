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
