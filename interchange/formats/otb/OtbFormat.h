#pragma once

// A font as an OpenType font with embedded bitmaps only ("OTB"), the form in which GTK and Pango
// applications on Linux still take bitmap fonts: one strike (EBLC and EBDT) at 2 bits a pixel by
// brightness, or at 1 bit by an ink rule, with the tables FreeType, fontconfig and Pango read
// (character map for codes 32 to 126, metrics, names).

#include "interchange/kit/FileFormat.h"
#include "interchange/kit/TargetGlyphs.h"

#include <cstdint>
#include <string>
#include <vector>

// Family names the font. Raises EFontError for a font the strike's line metrics cannot hold (more
// than 127 rows above or below the baseline).
// Each glyph advances by its width and Spacing.
std::vector<std::uint8_t> OtbBytes(const Ttipofont1& Font, const std::string& Family, int BaseLine,
                                   const TInkRule& Rule, int Spacing);

// The OpenType bitmap font as a row of the table of formats, written for a target; its family is
// the file's name.
const TFileFormat& OtbFileFormat();
