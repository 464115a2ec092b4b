/*
 * Prints a font's header figures and a table with one row for each slot, empty ones included. It
 * calls ReadFontHeader rather than LoadFont, and the table comes from the widths and offsets that
 * call fills in.
 */
#include "font/BitPacking.h"
#include "font/FontReader.h"
#include "font/SlotCharacter.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"

#include <iomanip>
#include <ostream>

int InfoCommand(const TArguments& Arguments, std::ostream& Out, std::ostream&) {
    if (Arguments.size() != 1)
        throw EUsage("info takes one font");
    Ttipofont1 Font;
    ReadFontHeader(Arguments[0], Font);
    int Present = 0;
    // A width of 0 marks a slot without a glyph.
    for (const std::uint8_t Width : Font.Widths)
        Present += Width > 0 ? 1 : 0;
    // The conversion to int makes the stream print a number where a byte would come out as a
    // character.
    Out << Arguments[0] << ": FF_1 font, glyph height " << int{Font.Height} << ", widest glyph "
        << int{Font.MaxWidth} << ", " << Present << " glyphs present\n\n";
    Out << "slot  char  width  offset  bytes\n";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const int Width = Font.Widths[Slot];
        // Every slot's character shows as one column, whatever its UTF-8 length.
        Out << std::setw(4) << Slot << "     " << SlotCharacter(Slot) << "  " << std::setw(5)
            << Width << "  ";
        // An absent glyph gets dashes, so its stored offset is not shown as if it meant something.
        if (Width == 0)
            Out << std::setw(6) << "-"
                << "  " << std::setw(5) << "-"
                << "\n";
        else
            Out << std::setw(6) << Font.Offsets[Slot] << "  " << std::setw(5)
                << BitmapBytesOf(Font, Slot) << "\n";
    }
    return ExitOk;
}
