/*
 * Reads and writes the text form of glyphs, in which a character stands for a pixel. TTextReader
 * takes a whole file and is strict: a height line must come before the glyphs, and each glyph has
 * exactly that many rows. ReadGlyphTexts takes pasted glyphs with no height line, skips lines that
 * belong to no glyph, and counts rows until one does not fit. Both writers, GlyphText and
 * FontText, go through WriteGlyphText, and the readers and writers share CodeCharacters, so a
 * change to those characters affects both directions.
 */
#include "interchange/formats/text/TextFormat.h"

#include "font/SlotCharacter.h"
#include "interchange/formats/text/LineReader.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/TextBytes.h"

#include <charconv>
#include <istream>
#include <sstream>

namespace {

// One character a pixel code: 1 is white, 3 silver, 2 grey.
constexpr char CodeCharacters[4] = {'.', '#', '+', 'o'};

class TTextReader {
public:
    TTextReader(std::istream& In, const std::string& Name) : Lines(In, Name) {}

    Ttipofont1 Read() {
        Ttipofont1 Font = EmptyFont(0);
        // -1 means that no height line has been read yet; 0 is a valid height.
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
                Lines.Fail(Height < 0 ? "expected \"height N\" before the glyphs"
                                      : "expected \"slot N C width W\"");
        }
        if (Height < 0)
            Lines.Fail("no \"height N\" line");
        // The font's Height is one more than the rows of its glyphs: "height 16" stores 17.
        Font.Height = static_cast<std::uint8_t>(Height + 1);
        return Font;
    }

private:
    // The next line that is not blank and not a comment.
    bool NextLine(std::string& Line) {
        while (Lines.Next(Line))
            if (!Line.empty() && Line[0] != '#')
                return true;
        return false;
    }

    // The whole text must be the number: from_chars takes no leading space or plus sign, "12x"
    // fails because End stops before the x, and an empty text or an overflow sets Error.
    int Number(const std::string& Text, int Least, int Most, const char* What) const {
        int Value = -1;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        if (Error != std::errc() || End != Text.data() + Text.size() || Value < Least ||
            Value > Most)
            Lines.Fail("\"" + Text + "\" is not " + What + " from " + std::to_string(Least) +
                       " to " + std::to_string(Most));
        return Value;
    }

    // "slot S C width W", then one row a line.
    void ReadGlyph(const std::string& Header, int Height, Ttipofont1& Font) {
        const std::size_t SlotEnd = Header.find(' ', 5);
        // Searched from the right, past the character, which may itself be a space. In "slot 33 A
        // width 8" the slot is the text from 5 up to the space at 7, and the character is not read
        // at all: the slot number decides.
        const std::size_t WidthAt = Header.rfind(" width ");
        if (SlotEnd == std::string::npos || WidthAt == std::string::npos || WidthAt < SlotEnd)
            Lines.Fail("expected \"slot N C width W\"");
        const int Slot = Number(Header.substr(5, SlotEnd - 5), 0, GlyphSlots - 1, "a slot");
        const int Width = Number(Header.substr(WidthAt + 7), 1, WidestGlyph, "a width");
        // Refused rather than letting the later glyph replace the earlier one.
        if (Font.Letters[Slot].Present)
            Lines.Fail("slot " + std::to_string(Slot) + " is given twice");
        TLetter Letter{
            {}, static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Height), true};
        Letter.Data.reserve(static_cast<std::size_t>(Width) * Height);
        std::string Row;
        for (int RowIndex = 0; RowIndex < Height; ++RowIndex) {
            // Inside a glyph a row is read as it stands: it may start with '#', a white pixel.
            if (!Lines.Next(Row))
                Lines.Fail("slot " + std::to_string(Slot) + " ends after " +
                           std::to_string(RowIndex) + " of its " + std::to_string(Height) +
                           " rows");
            // Exact length keeps Data at Width x Height codes, which row access depends on;
            // trailing spaces are an error too.
            if (static_cast<int>(Row.size()) != Width)
                Lines.Fail("a row of " + std::to_string(Row.size()) + " pixels in slot " +
                           std::to_string(Slot) + ", which is " + std::to_string(Width) + " wide");
            for (const char Character : Row) {
                // The position found is the pixel code, so 'o' gives 3. The length of 4 is passed
                // because the array has no terminating zero.
                const char* Found = std::char_traits<char>::find(CodeCharacters, 4, Character);
                if (Found == nullptr)
                    Lines.Fail(std::string("\"") + Character +
                               "\" is not a pixel (one of . # + o)");
                Letter.Data.push_back(static_cast<std::uint8_t>(Found - CodeCharacters));
            }
        }
        PlaceGlyph(Font, Slot, std::move(Letter));
    }

    TLineReader Lines;
};

} // namespace

namespace {

void WriteGlyphText(TTextBytes& Out, int Slot, const TLetter& Letter) {
    Out << "slot " << Slot << " " << SlotCharacter(Slot) << " width " << int{Letter.Width} << "\n";
    // The rows are written by index into space made at once: a glyph of 8 x 16 takes (8 + 1) x 16
    // = 144 bytes, the 1 being the line end.
    std::string& Text = Out.Bytes;
    std::size_t At = Text.size();
    Text.resize(At + (std::size_t(Letter.Width) + 1) * Letter.Height);
    for (int Row = 0; Row < Letter.Height; ++Row) {
        // Codes are masked to their low two bits below, which keeps the index within the four
        // characters.
        const std::uint8_t* Codes = Letter.RowCodes(Row);
        for (int Column = 0; Column < Letter.Width; ++Column)
            Text[At++] = CodeCharacters[Codes[Column] & 3];
        Text[At++] = '\n';
    }
}

} // namespace

std::string GlyphText(int Slot, const TLetter& Letter) {
    TTextBytes Out;
    WriteGlyphText(Out, Slot, Letter);
    // A member is not moved on return by itself, so without std::move the text would be copied.
    return std::move(Out.Bytes);
}

std::string FontText(const Ttipofont1& Font) {
    // An estimate to spare reallocations, not a limit: 128 bytes for the opening lines and 32 for
    // each slot line, so a glyph of 8 x 16 counts 144 + 32 = 176.
    std::size_t Size = 128;
    for (const TLetter& Letter : Font.Letters)
        Size += (std::size_t(Letter.Width) + 1) * Letter.Height + 32;
    TTextBytes Out;
    Out.Reserve(Size);
    Out << "# FF_1 glyphs, one character a pixel: . 0 empty, # 1 white, + 2 grey, o 3 silver\n";
    Out << "height " << RowsOf(Font) << "\n";
    Out << "widest " << int{Font.MaxWidth} << "\n";
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Font.Letters[Slot].Present) {
            // Sets the glyphs apart. TTextReader skips the blank line between glyphs, and
            // ReadNamedGlyph takes it as the end of the rows.
            Out << '\n';
            WriteGlyphText(Out, Slot, Font.Letters[Slot]);
        }
    return std::move(Out.Bytes);
}

namespace {

// The slot a "slot S C width W" line names, or -1.
int NamedSlot(const std::string& Header) {
    // Header must start with "slot ", which ReadGlyphTexts has checked. An unreadable or
    // out-of-range number gives -1 rather than an error, so the pasted glyph is still returned.
    int Slot = -1;
    const std::size_t End = Header.find(' ', 5);
    const std::string Number = Header.substr(5, End == std::string::npos ? End : End - 5);
    const auto [Stop, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Slot);
    return Error == std::errc() && Stop == Number.data() + Number.size() && Slot >= 0 &&
                   Slot < GlyphSlots
               ? Slot
               : -1;
}

// Reads the glyph whose "slot" line is Header; Line is left holding the line after its rows, or
// empty at the end of the text.
TNamedGlyph ReadNamedGlyph(TLineReader& Lines, const std::string& Header, std::string& Line) {
    const std::size_t WidthAt = Header.rfind(" width ");
    if (WidthAt == std::string::npos)
        Lines.Fail("no glyph: a glyph starts with a line \"slot N C width W\"");
    int Width = 0;
    const std::string WidthText = Header.substr(WidthAt + 7);
    const auto [End, Error] =
        std::from_chars(WidthText.data(), WidthText.data() + WidthText.size(), Width);
    if (Error != std::errc() || End != WidthText.data() + WidthText.size() || Width < 1 ||
        Width > WidestGlyph)
        Lines.Fail("\"" + WidthText + "\" is not a width from 1 to " + std::to_string(WidestGlyph));
    // Height starts at 0 and grows with each row, as pasted text does not state it; a slot line
    // with no rows after it gives a glyph of height 0.
    TLetter Letter{{}, static_cast<std::uint8_t>(Width), 0, true};
    Line.clear();
    // The rows run to the first line that is not one: a blank line, the next glyph, the end.
    while (Lines.Next(Line)) {
        // Height is one byte, so a 256th row would wrap it to 0; that row ends the glyph instead.
        // The characters listed here must be those of CodeCharacters, or the search below would
        // return null.
        if (Letter.Height == 255 || static_cast<int>(Line.size()) != Width ||
            Line.find_first_not_of(".#+o") != std::string::npos)
            return {NamedSlot(Header), std::move(Letter)};
        for (const char Character : Line)
            Letter.Data.push_back(static_cast<std::uint8_t>(
                std::char_traits<char>::find(CodeCharacters, 4, Character) - CodeCharacters));
        ++Letter.Height;
        // At the end of the stream getline can leave the string untouched, so without this the
        // last row would be handed back as the line after the glyph.
        Line.clear();
    }
    return {NamedSlot(Header), std::move(Letter)};
}

} // namespace

TLetter ReadGlyphText(const std::string& Text) {
    std::vector<TNamedGlyph> Glyphs = ReadGlyphTexts(Text);
    // There is a first glyph, since ReadGlyphTexts raises an error when it finds none.
    return std::move(Glyphs.front().Letter);
}

std::vector<TNamedGlyph> ReadGlyphTexts(const std::string& Text) {
    std::istringstream In(Text);
    TLineReader Lines(In, "The clipboard");
    std::vector<TNamedGlyph> Glyphs;
    std::string Line;
    bool More = Lines.Next(Line);
    while (More) {
        if (!Line.starts_with("slot ")) {
            More = Lines.Next(Line);
            continue;
        }
        // A copy, because ReadNamedGlyph overwrites Line while it still needs the header.
        const std::string Header = Line;
        Glyphs.push_back(ReadNamedGlyph(Lines, Header, Line));
        // A line left over from the glyph has been read but not used, so it is looked at next;
        // with glyphs that follow directly it is the next slot line. An empty one means a blank
        // line or the end, and only then is another read.
        More = !Line.empty() || Lines.Next(Line);
    }
    if (Glyphs.empty())
        Lines.Fail("no glyph: a glyph starts with a line \"slot N C width W\"");
    return Glyphs;
}

Ttipofont1 ReadText(std::istream& In, const std::string& Name) {
    return TTextReader(In, Name).Read();
}

namespace {

TImported ReadTextFile(const std::string& FileName, const TImportOptions&) {
    std::istringstream In(WholeFile(FileName));
    // The import options are ignored: the text holds the pixel codes themselves, so there are no
    // levels to choose.
    return WholeImport(ReadText(In, FileName));
}

void WriteTextFile(const std::string& FileName, const Ttipofont1& Font, const TTargetOptions&) {
    // The text is complete before the file is replaced.
    ReplaceWithBytes(FileName, FontText(Font));
}

} // namespace

const TFileFormat& TextFileFormat() {
    static const TFileFormat Format{
        .Name = "text",
        .Kind = "text",
        .Caption = "Text form",
        .Extensions = {".txt"},
        .ReadsWhole = true,
        .ReadHelp = "IN.txt: the text form, as ff1 dump prints it and ff1 export writes it.",
        .WriteHelp = "OUT.txt: the text form that ff1 dump prints, every present glyph as rows of "
                     "characters, one a pixel code; edit it, and ff1 import reads it back.",
        .Read = ReadTextFile,
        .Write = WriteTextFile};
    return Format;
}
