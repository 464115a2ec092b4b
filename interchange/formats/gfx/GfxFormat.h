#pragma once

// A font as the C header of an Adafruit GFX font: the bitmaps at one bit a pixel, the glyph
// table and the GFXfont, as Adafruit's fontconvert lays them out.

#include "interchange/kit/FileFormat.h"
#include "interchange/kit/TargetGlyphs.h"

#include <string>

// The file's text, of codes 32 to 126 from the first present to the last; Rule says which levels
// are ink. Raises EFontError for a font GFX's fields cannot hold (more than 64 KiB of bitmaps,
// offsets past -128 to 127).
// Each glyph advances by its width and Spacing.
std::string GfxText(const Ttipofont1& Font, const std::string& Name, int BaseLine,
                    const TInkRule& Rule, int Spacing);

// Adafruit GFX's C header as a row of the table of formats, written for a target.
const TFileFormat& GfxFileFormat();
