#pragma once

// The names glyphs go by in font files, as the Adobe Glyph List gives them, so that a font editor
// finds "A" as A and the smiling face as smileface.

#include <string>

// The Adobe Glyph List's name of a character the 128 slots hold, or "uniXXXX" for one it does
// not name.
std::string GlyphNameOf(char32_t Character);
