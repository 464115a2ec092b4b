#pragma once

// A new FF_1 font drawn from a typeface installed on the system: each printable character of code
// page 850 below 127 (codes 32 to 126) is drawn with anti-aliasing and its grey levels become the
// three pixel codes, and code c goes into slot c + 1, where the character box finds it.

#include "font/FontRecord.h"

#include <string>

// The largest size in pixels a typeface is drawn at.
constexpr int LargestTypefaceSize = TallestGlyph;

// The first and last character codes drawn.
constexpr int FirstTypefaceCode = 32;
constexpr int LastTypefaceCode = 126;

// The pixel code of a grey level from 0 (no ink) to 255: white, silver and grey on the editor's
// black, by brightness.
std::uint8_t CodeOfGrey(int Grey);

// The font; glyphs are as high as a line of the typeface, at most 254 rows. Raises Exception when
// the system has no such typeface.
Ttipofont1 FontFromTypeface(const std::string& Family, int PixelSize);

// The largest size below Below at which an FF_1 file holds the typeface drawn, or 0 when none
// does; a larger size draws more bitmap bytes than the header's offsets reach.
int LargestFf1Size(const std::string& Family, int Below);
