#pragma once

// The Linux console's PC Screen Fonts. Read: PSF1 and PSF2, with or without their Unicode table,
// plain or compressed with gzip; without a table a glyph's number is its code. Written: PSF2 of
// 256 glyphs at the widest glyph's width, glyph c holding the glyph of code c (codes 0 to 126, the
// rest empty), one bit a pixel by the ink rule, rows padded to whole bytes, with a Unicode table
// of code page 850's characters (the symbols of codes 1 to 31 among them), which setfont loads.

#include "interchange/kit/FileFormat.h"
#include "interchange/kit/TargetGlyphs.h"

#include <string>

// Reads a PSF font from its bytes; Name names it in messages.
TImported ReadPsf(const std::string& Bytes, const std::string& Name, const TImportOptions& Options);

// Raises EFontError for a font of no rows, which a PSF cannot hold.
std::string Psf2Bytes(const Ttipofont1& Font, const TInkRule& Rule);

const TFileFormat& PsfFileFormat();
