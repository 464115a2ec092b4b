/*
 * Writes a font as plain text and reads it back. WriteText puts out the height, the widest width
 * and a block of rows for each glyph present; TTextReader takes such lines in one pass. The height
 * has to come before the first slot, because it tells how many rows follow each slot line. Bad
 * input ends the reading with an EFontError that gives the name and the line.
 */
#include "tools/ff1/TextFormat.h"

#include "font/FontError.h"
#include "tools/ff1/Commands.h"

#include <charconv>
#include <istream>
#include <ostream>

namespace {

// One character a pixel code: 1 is white, 3 silver, 2 grey.
constexpr char CodeCharacters[4] = {'.', '#', '+', 'o'};

// Serves one Read, as the stream is used up and LineNumber runs on with it. Name is kept as a
// reference, so the string must outlive the reader.
class TTextReader {
public:
    TTextReader(std::istream& In, const std::string& Name) : In(In), Name(Name) {}

    Ttipofont1 Read() {
        Ttipofont1 Font = EmptyFont(0);
        // -1 stands for no height line yet, since 0 is a height the line may give.
        int Height = -1;
        std::string Line;
        while (NextLine(Line)) {
            if (Line.starts_with("height "))
                Height = Number(Line.substr(7), 0, 255, "a height");
            else if (Line.starts_with("widest "))
                Font.MaxWidth =
                    static_cast<std::uint8_t>(Number(Line.substr(7), 0, 255, "a width"));
            else if (Line.starts_with("slot ") && Height >= 0)
                ReadGlyph(Line, Height, Font);
            else
                Fail(Height < 0 ? "expected \"height N\" before the glyphs"
                                : "expected \"slot N C width W\"");
        }
        if (Height < 0)
            Fail("no \"height N\" line");
        // The record stores one more than the rows in the text: "height 14" becomes 15.
        Font.Height = static_cast<std::uint8_t>(Height + 1);
        return Font;
    }

private:
    // The next line that is not blank and not a comment.
    bool NextLine(std::string& Line) {
        while (NextRow(Line))
            if (!Line.empty() && Line[0] != '#')
                return true;
        return false;
    }

    // The next line as it stands: inside a glyph, a row may start with '#', a white pixel.
    bool NextRow(std::string& Line) {
        if (!std::getline(In, Line))
            return false;
        ++LineNumber;
        // getline leaves the '\r' of a CRLF line, which would make a row one pixel too long.
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        return true;
    }

    [[noreturn]] void Fail(const std::string& Reason) const {
        throw EFontError(Name + ":" + std::to_string(LineNumber) + ": " + Reason);
    }

    int Number(const std::string& Text, int Least, int Most, const char* What) const {
        int Value = -1;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        if (Error != std::errc() || End != Text.data() + Text.size() || Value < Least ||
            Value > Most)
            Fail("\"" + Text + "\" is not " + What + " from " + std::to_string(Least) + " to " +
                 std::to_string(Most));
        return Value;
    }

    // "slot S C width W", then one row a line.
    void ReadGlyph(const std::string& Header, int Height, Ttipofont1& Font) {
        const std::size_t SlotEnd = Header.find(' ', 5);
        // The last " width " counts, whatever stands for C. In "slot 66 A width 8" SlotEnd is 7
        // and WidthAt is 9, so the slot is "66" and the width "8". C itself is not read: the
        // number alone decides the slot.
        const std::size_t WidthAt = Header.rfind(" width ");
        if (SlotEnd == std::string::npos || WidthAt == std::string::npos || WidthAt < SlotEnd)
            Fail("expected \"slot N C width W\"");
        const int Slot = Number(Header.substr(5, SlotEnd - 5), 0, GlyphSlots - 1, "a slot");
        const int Width = Number(Header.substr(WidthAt + 7), 1, 255, "a width");
        TLetter& Letter = Font.Letters[Slot];
        if (Letter.Present)
            Fail("slot " + std::to_string(Slot) + " is given twice");
        Letter = {{}, static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Height), true};
        Letter.Data.reserve(static_cast<std::size_t>(Width) * Height);
        std::string Row;
        for (int RowIndex = 0; RowIndex < Height; ++RowIndex) {
            if (!NextRow(Row))
                Fail("slot " + std::to_string(Slot) + " ends after " + std::to_string(RowIndex) +
                     " of its " + std::to_string(Height) + " rows");
            if (static_cast<int>(Row.size()) != Width)
                Fail("a row of " + std::to_string(Row.size()) + " pixels in slot " +
                     std::to_string(Slot) + ", which is " + std::to_string(Width) + " wide");
            for (const char Character : Row) {
                // The length is given because the array has no closing zero. The position found is
                // the pixel code: '+' is at 2, so 2 is stored.
                const char* Found = std::char_traits<char>::find(CodeCharacters, 4, Character);
                if (Found == nullptr)
                    Fail(std::string("\"") + Character + "\" is not a pixel (one of . # + o)");
                Letter.Data.push_back(static_cast<std::uint8_t>(Found - CodeCharacters));
            }
        }
        Font.Widths[Slot] = Letter.Width;
        // A glyph raises an earlier "widest" but does not lower it: widest 8 and then a glyph of
        // width 10 gives 10.
        Font.MaxWidth = std::max(Font.MaxWidth, Letter.Width);
    }

    std::istream& In;
    const std::string& Name;
    int LineNumber = 0;
};

} // namespace

void WriteText(std::ostream& Out, const Ttipofont1& Font) {
    Out << "# FF_1 glyphs, one character a pixel: . 0 empty, # 1 white, + 2 grey, o 3 silver\n";
    Out << "height " << RowsOf(Font) << "\n";
    // int{} makes the value print as a number; a std::uint8_t would go out as a character.
    Out << "widest " << int{Font.MaxWidth} << "\n";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (!Letter.Present)
            continue;
        Out << "\nslot " << Slot << " " << SlotCharacter(Slot) << " width " << int{Letter.Width}
            << "\n";
        for (int Row = 0; Row < Letter.Height; ++Row) {
            std::string Line(Letter.Width, '.');
            // Data holds the rows one after another: at width 8, row 2, column 3 is at 19. The & 3
            // keeps the index within the four characters.
            for (int Column = 0; Column < Letter.Width; ++Column)
                Line[Column] = CodeCharacters[Letter.Data[Row * Letter.Width + Column] & 3];
            Out << Line << "\n";
        }
    }
}

Ttipofont1 ReadText(std::istream& In, const std::string& Name) {
    return TTextReader(In, Name).Read();
}
