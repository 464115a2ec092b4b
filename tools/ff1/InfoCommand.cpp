/*
 * Prints a description of one font file to Out. InfoCommand reads the arguments and picks one of
 * two paths by the format that FormatOfFile finds: a format other than FF_1 goes through its own
 * reader and is shown by ForeignInfo, and everything else, a file of no known format included,
 * goes through ReadFontHeader and SlotTable. Both paths list GlyphSlots rows, but ForeignInfo
 * tells an absent glyph by its Present flag and SlotTable by a width of zero.
 */
#include "font/BitPacking.h"
#include "font/FontReader.h"
#include "font/SlotCharacter.h"
#include "interchange/FileFormats.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/ImportRequest.h"

#include <charconv>
#include <iomanip>
#include <ostream>
#include <string_view>

namespace {

// What info shows, after its usage lines.
const char* const InfoText =
    "Shows the header (glyph height, widest glyph, glyphs present) and one line a slot: the\n"
    "slot, the character it holds (code page 850 code slot - 1), its width, the offset of its\n"
    "bitmap and the bitmap's size in bytes.\n\n"
    "For a font of any other kind that ff1 import reads, shows it as it would come in: how its\n"
    "codes go to the slots, its size and depth, what would be left out, and each slot's width;\n"
    "the options are import's.\n";

// A font of another kind as it would come in: what the reading found, and each slot's width.
void ForeignInfo(const TImportRequest& Request, const TFileFormat& Format, std::ostream& Out) {
    // Comes before the read, so an option this format does not take is bad usage whatever the file
    // holds.
    CheckImportOptions(Request, Format);
    const TImported Read = Format.Read(Request.Files[0], Request.Options);
    const Ttipofont1& Font = Read.Font;
    Out << Request.Files[0] << ": " << Format.Kind << " font, as FF_1 glyph height " << RowsOf(Font)
        << ", widest glyph " << int{Font.MaxWidth} << "\n";
    WriteImportReport(Out, Read.Report, "");
    Out << "\nslot  char  width\n";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        // setw holds for the next field only: 4 for the slot, then 5 for whichever of the width or
        // "-" follows. The character is left unpadded because setw counts bytes, not columns.
        Out << std::setw(4) << Slot << "     " << SlotCharacter(Slot) << "  " << std::setw(5);
        if (Font.Letters[Slot].Present)
            Out << int{Font.Widths[Slot]} << "\n";
        else
            Out << "-"
                << "\n";
    }
}

// Appends Value right-aligned in Width columns.
void AppendRight(std::string& Text, std::string_view Value, std::size_t Width) {
    // A value wider than its column is appended whole and pushes the rest of the row along. The
    // test also keeps the unsigned subtraction below from wrapping round.
    if (Value.size() < Width)
        Text.append(Width - Value.size(), ' ');
    Text += Value;
}

void AppendRight(std::string& Text, std::int64_t Value, std::size_t Width) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
    // room. It writes no terminator, hence the view with an explicit length.
    char Digits[24];
    const char* End = std::to_chars(Digits, Digits + sizeof Digits, Value).ptr;
    AppendRight(Text, std::string_view(Digits, End - Digits), Width);
}

// The table of an FF_1 font's slots, made as one text: a stream's formatting of each field would
// cost more than the rest of the command.
std::string SlotTable(const Ttipofont1& Font) {
    std::string Table = "slot  char  width  offset  bytes\n";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const int Width = Font.Widths[Slot];
        // The field widths follow the heading: 4 for the slot, 5 spaces and the character make
        // column 10, under the last letter of "char", and the width starts at column 13. A change
        // to the heading needs the same change here.
        AppendRight(Table, Slot, 4);
        // Every slot's character shows as one column, whatever its UTF-8 length.
        Table += "     " + SlotCharacter(Slot) + "  ";
        AppendRight(Table, Width, 5);
        Table += "  ";
        if (Width == 0) {
            AppendRight(Table, "-", 6);
            Table += "  ";
            AppendRight(Table, "-", 5);
        } else {
            AppendRight(Table, Font.Offsets[Slot], 6);
            Table += "  ";
            AppendRight(Table, BitmapBytesOf(Font, Slot), 5);
        }
        Table += "\n";
    }
    return Table;
}

} // namespace

std::string InfoHelp() {
    std::string Usage = "usage: ff1 info FONT\n       ff1 info";
    for (const std::string& Word : ImportOptionWords())
        Usage += " " + Word;
    return Usage + " IN\n\n" + InfoText;
}

int InfoCommand(const TArguments& Arguments, std::ostream& Out, std::ostream&) {
    const TImportRequest Request = ReadImportRequest(Arguments, "info", false);
    if (Request.Files.size() != 1)
        throw EUsage("info takes one font");
    // A null format is no error here, unlike in ImportCommand: the file is then tried as FF_1.
    const TFileFormat* Format = FormatOfFile(Request.Files[0], ReadFormats());
    // Formats are compared by address, so the table must hold the very object that Ff1FileFormat
    // returns.
    if (Format != nullptr && Format != &Ff1FileFormat()) {
        ForeignInfo(Request, *Format, Out);
        return ExitOk;
    }
    if (!Request.Given.empty()) {
        // The complaint names the flags of the whole table of import options, not just those that
        // were given.
        std::vector<std::string> Flags;
        for (const TImportOption* Option : ImportOptions())
            Flags.push_back(Option->Flag);
        throw EUsage(JoinedForASentence(Flags, "and") + " are for fonts of other kinds than FF_1");
    }
    Ttipofont1 Font;
    ReadFontHeader(Request.Files[0], Font);
    int Present = 0;
    for (const std::uint8_t Width : Font.Widths)
        Present += Width > 0 ? 1 : 0;
    Out << Request.Files[0] << ": FF_1 font, glyph height " << int{Font.Height} << ", widest glyph "
        << int{Font.MaxWidth} << ", " << Present << " glyphs present\n\n";
    Out << SlotTable(Font);
    return ExitOk;
}
