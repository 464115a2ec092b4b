#pragma once

// The FF_1 writer: a whole font as a complete file.

#include "font/FontRecord.h"

#include <string>

// Writes Font as a complete FF_1 file: the header, then every present glyph's bitmap, identical
// bitmaps sharing one offset. The file is written beside the target under another name, flushed,
// read back and compared, and only then renamed over the target, so a failure leaves the target
// as it was. Raises EFontError for a font FF_1 cannot hold (glyphs of several heights, bitmaps
// past offset 65535, with how many bytes over) and EFOpenError, EFCreateError or EInOutError when
// the file cannot be written.
void SaveFont(const std::string& FileName, const Ttipofont1& Font);

// Whether an FF_1 file can hold Font: its glyphs share one height, and its bitmaps start within
// the offsets the header can name.
bool FitsFf1(const Ttipofont1& Font);
