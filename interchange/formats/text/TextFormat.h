#pragma once

// The text form of a font: every present glyph as rows of characters, one a pixel code. ff1 dump
// and export write it; ff1 import reads it back.

#include "font/FontRecord.h"
#include "interchange/kit/FileFormat.h"

#include <iosfwd>
#include <string>
#include <vector>

// The text form of the font, every present glyph.
std::string FontText(const Ttipofont1& Font);

// Reads a font written as FontText writes it. Raises EFontError naming Name, the line and the
// reason for text it cannot read.
Ttipofont1 ReadText(std::istream& In, const std::string& Name);

// One glyph in the text form, as FontText writes it: its "slot S C width W" line, then its rows.
std::string GlyphText(int Slot, const TLetter& Letter);

// The first glyph of a text in that form (lines before its "slot" line are passed over), as high as
// it has rows: what GlyphText wrote, or a whole font's text. Raises EFontError with the line and
// the reason when the text holds no glyph.
TLetter ReadGlyphText(const std::string& Text);

// A glyph of a text, and the slot its "slot" line names (-1 for none, or one past the slots).
struct TNamedGlyph {
    int Slot;
    TLetter Letter;
};

// Every glyph of a text in that form, each as high as it has rows. Raises as ReadGlyphText does.
std::vector<TNamedGlyph> ReadGlyphTexts(const std::string& Text);

// The text form as a row of the table of formats.
const TFileFormat& TextFileFormat();
