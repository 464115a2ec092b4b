#pragma once

// A font as BDF 2.1, with two bits a pixel (the fourth field of SIZE), the interchange form other
// bitmap font editors read and write, or with one, the form embedded tool chains read. ff1 export
// writes it; ff1 import reads it back, and every other BDF font.
//
// Slots and encodings: each glyph's ENCODING is the Unicode character of its slot (codes 0 to 126
// are the same in ASCII, code page 850 and Unicode; the symbols of codes 1 to 31 go at their own
// characters), and its name the Adobe Glyph List's. Slot 0 holds no character; its glyph has
// ENCODING 127, the one code below 128 that no slot holds, because editors move a glyph without an
// encoding (ENCODING -1) to a place of their own. A BDF of earlier versions, which put the
// symbols at ENCODING 1 to 31 and said so in its opening comment, still reads with its symbols.
//
// Pixels: each code becomes the grey level of its brightness on screen, 0 being no ink and 3 full
// ink: code 0 (black, empty) is 0, code 2 (grey) is 1, code 3 (silver) is 2 and code 1 (white) is
// 3. Every glyph is its full cell: DWIDTH and BBX give its width and the font's height, standing on
// the base line (the targets' rule: below the lowest inked row of "H" unless told), which
// FONT_ASCENT and FONT_DESCENT give too.

#include "font/FontRecord.h"
#include "interchange/kit/FileFormat.h"

#include <string>

// Font as BDF; Family names it inside the file. Options give the bits a pixel, with the levels
// that are ink at one bit, and whether every glyph takes the widest one's cell.
std::string BdfText(const Ttipofont1& Font, const std::string& Family,
                    const TTargetOptions& Options = {});

// BDF as a row of the table of formats: read by FreeType at any depth; a file written names its
// family Options.Family, or after the file's name.
const TFileFormat& BdfFileFormat();
