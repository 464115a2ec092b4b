#include "font/FontFile.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"

#include <ostream>

namespace {

// One character a pixel code, brightest ink darkest-looking: 1 is white, 3 silver, 2 grey.
constexpr char CodeCharacters[4] = {'.', '#', '+', 'o'};

} // namespace

int DumpCommand(const TArguments& Arguments, std::ostream& Out, std::ostream&) {
    if (Arguments.size() != 1)
        throw EUsage("dump takes one font");
    Ttipofont1 Font;
    LoadFont(Arguments[0], Font);
    Out << "# FF_1 glyphs, one character a pixel: . 0 empty, # 1 white, + 2 grey, o 3 silver\n";
    Out << "height " << (Font.Height + 255) % 256 << "\n";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (!Letter.Present)
            continue;
        Out << "\nslot " << Slot << " " << SlotCharacter(Slot) << " width " << int{Letter.Width}
            << "\n";
        for (int Row = 0; Row < Letter.Height; ++Row) {
            std::string Line(Letter.Width, '.');
            for (int Column = 0; Column < Letter.Width; ++Column)
                Line[Column] = CodeCharacters[Letter.Data[Row * Letter.Width + Column] & 3];
            Out << Line << "\n";
        }
    }
    return ExitOk;
}
