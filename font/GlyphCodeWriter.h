#pragma once

// The glyph code writer: the leading pixel codes of every slot, written into an existing file.

#include "font/FontRecord.h"

#include <string>

// Writes the first CodesPerGlyph pixel codes of every slot, one byte a code, into the existing
// named file at the offset its byte 6 holds; slot i starts CodesPerGlyph x i bytes after it. Codes
// a slot lacks are written as 0. Raises EFOpenError when the file cannot be opened and EFontError
// when it has no byte 6; nothing is written then.
void SaveGlyphRows(const std::string& FileName, Ttipofont1& Font);
