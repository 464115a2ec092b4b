#pragma once

// A font as the C source of an LVGL font (LVGL 8 and 9), laid out as LVGL's own converter lays
// out its fonts: bitmaps at 2 bits a pixel, uncompressed, each glyph's tight box with its
// offsets from the baseline, the advance width, and one character map over the codes present.

#include "interchange/kit/FileFormat.h"
#include "interchange/kit/TargetGlyphs.h"

#include <string>

// The file's text, of codes 32 to 126; Name is the font's C name. Raises EFontError for a font
// LVGL's fields cannot hold (more than 1 MiB of bitmaps, offsets past -128 to 127).
// Each glyph advances by its width and Spacing.
std::string LvglText(const Ttipofont1& Font, const std::string& Name, int BaseLine, int Spacing);

// LVGL's C source as a row of the table of formats, written for a target.
const TFileFormat& LvglFileFormat();
