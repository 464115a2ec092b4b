#pragma once

// The text form of a font: every present glyph as rows of characters, one a pixel code. ff1 dump
// and export write it; ff1 import reads it back.

#include "font/FontFile.h"

#include <iosfwd>
#include <string>

void WriteText(std::ostream& Out, const Ttipofont1& Font);

// Reads a font written by WriteText. Raises EFontError naming Name, the line and the reason for
// text it cannot read.
Ttipofont1 ReadText(std::istream& In, const std::string& Name);
