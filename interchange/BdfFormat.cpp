/*
 * Converts fonts to and from BDF text with 2-bit grey pixels. Writing emits a header and then one
 * block for each present slot, and the finished text replaces the target in one call. Reading is a
 * single pass: header lines set the depth and the extents, the first STARTCHAR fixes the cell's
 * height and baseline, and from then on each glyph is checked and placed in the slot its ENCODING
 * names. The slot mapping and the brightness tables are used in both directions and must stay
 * inverses of each other for a written font to read back.
 */
#include "interchange/BdfFormat.h"

#include "font/BitPacking.h"
#include "interchange/FileBytes.h"
#include "interchange/LineReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// Written as the fourth field of SIZE and demanded there on reading, because HexRow and ReadBitmap
// handle two bits a pixel and no other depth.
constexpr int BitsPerPixel = 2;
// At 72 dots an inch a point is one pixel, which is why the header can give the row count as the
// size in points and ten times it in tenths of a point.
constexpr int Resolution = 72;
constexpr char HexDigits[] = "0123456789ABCDEF";

// Slot 0 holds no character; its glyph takes encoding 127, the one code below 128 no slot holds.
constexpr int SlotZeroEncoding = GlyphSlots - 1;

// Slot 66 gives 65, the code of "A". SlotOf is the inverse, so a change to one needs the same
// change in the other.
int EncodingOf(int Slot) {
    return Slot == 0 ? SlotZeroEncoding : CodeOfSlot(Slot);
}

// Expects an encoding from 0 to 127, which SlotOfEncoding checks before it calls this.
int SlotOf(int Encoding) {
    return Encoding == SlotZeroEncoding ? 0 : SlotOfCode(Encoding);
}

// "1 bit", "2 bits".
std::string Counted(long long Count, const std::string& Noun) {
    return std::to_string(Count) + " " + Noun + (Count == 1 ? "" : "s");
}

// XLFD fields and BDF strings cannot hold these characters.
std::string PlainName(const std::string& Name) {
    // Each refused character becomes one space, so the length stays the same and the fallback name
    // is used only for an empty Name. A hyphen would shift the fields of the FONT line, and a
    // quote would end the FAMILY_NAME string early.
    std::string Plain;
    for (const char Character : Name)
        Plain += Character >= ' ' && Character <= '~' &&
                         std::string_view("-?*,\"").find(Character) == std::string_view::npos
                     ? Character
                     : ' ';
    return Plain.empty() ? "FF1" : Plain;
}

void WriteHeader(std::ostream& Out, const Ttipofont1& Font, const std::string& Family) {
    const int Rows = RowsOf(Font);
    // Both totals are needed before the first glyph is written, since the FONT line and CHARS come
    // ahead of the glyphs. Three glyphs 25 pixels wide together average 250 / 3 = 83 tenths.
    int Count = 0;
    int TotalWidth = 0;
    for (const TLetter& Letter : Font.Letters) {
        Count += Letter.Present ? 1 : 0;
        TotalWidth += Letter.Width;
    }
    // The name's average width is in tenths of a pixel.
    const int AverageWidth = Count == 0 ? 0 : TotalWidth * 10 / Count;
    // STARTPROPERTIES must give the number of property lines that follow, so adding or removing
    // one means changing the 9. An ascent of all the rows and a descent of 0 put the baseline
    // under the bottom row, matching the 0 0 offsets of the bounding box and of every BBX.
    Out << "STARTFONT 2.1\n"
        << "COMMENT FF_1 font: slot s has ENCODING s - 1, and slot 0 ENCODING 127\n"
        << "COMMENT grey levels: code 0 is 0, code 2 is 1, code 3 is 2, code 1 (white) is 3\n"
        << "FONT -FF1-" << Family << "-Medium-R-Normal--" << Rows << "-" << Rows * 10 << "-"
        << Resolution << "-" << Resolution << "-P-" << AverageWidth << "-ISO10646-1\n"
        << "SIZE " << Rows << " " << Resolution << " " << Resolution << " " << BitsPerPixel << "\n"
        << "FONTBOUNDINGBOX " << int{Font.MaxWidth} << " " << Rows << " 0 0\n"
        << "STARTPROPERTIES 9\n"
        << "FAMILY_NAME \"" << Family << "\"\n"
        << "PIXEL_SIZE " << Rows << "\n"
        << "POINT_SIZE " << Rows * 10 << "\n"
        << "RESOLUTION_X " << Resolution << "\n"
        << "RESOLUTION_Y " << Resolution << "\n"
        << "CHARSET_REGISTRY \"ISO10646\"\n"
        << "CHARSET_ENCODING \"1\"\n"
        << "FONT_ASCENT " << Rows << "\n"
        << "FONT_DESCENT 0\n"
        << "ENDPROPERTIES\n"
        << "CHARS " << Count << "\n";
}

// One row of the glyph as grey levels, packed as an FF_1 row is.
std::string HexRow(const TLetter& Letter, int Row) {
    // Room for the widest glyph a one-byte width can name. Codes 1, 0, 2, 3 become levels 3, 0, 1,
    // 2, which pack into the bits 11 00 01 10 and are written as "C6".
    std::array<std::uint8_t, 255> Levels{};
    for (int Column = 0; Column < Letter.Width; ++Column)
        Levels[Column] = BrightnessOfCode[Letter.Code(Column, Row) & 3];
    std::vector<std::uint8_t> Bytes(RowBytesOf(Letter.Width));
    PackRow(Levels.data(), Letter.Width, Bytes.data());
    std::string Hex;
    // High digit first, two digits a byte, so the text has the 2 x RowBytes digits that ReadBitmap
    // insists on.
    for (const std::uint8_t Byte : Bytes) {
        Hex += HexDigits[Byte >> 4];
        Hex += HexDigits[Byte & 15];
    }
    return Hex;
}

void WriteGlyph(std::ostream& Out, const TLetter& Letter, int Slot) {
    const int Width = Letter.Width;
    const int Rows = Letter.Height;
    // The width in thousandths of the point size, which is the glyph height at 72 dpi.
    const int ScalableWidth = Rows == 0 ? 0 : (Width * 1000 + Rows / 2) / Rows;
    // SWIDTH is rounded to the nearest thousandth by adding half the divisor: a glyph 9 wide and
    // 14 high gives (9000 + 7) / 14 = 643. DWIDTH and the BBX width are the same because the whole
    // cell is written, blank edges included.
    Out << "STARTCHAR slot" << Slot << "\nENCODING " << EncodingOf(Slot) << "\nSWIDTH "
        << ScalableWidth << " 0\nDWIDTH " << Width << " 0\nBBX " << Width << " " << Rows
        << " 0 0\nBITMAP\n";
    for (int Row = 0; Row < Rows; ++Row)
        Out << HexRow(Letter, Row) << "\n";
    Out << "ENDCHAR\n";
}

using TWords = std::vector<std::string>;

// A value of the font's header and the line that gave it.
struct TSetting {
    int Value = 0;
    int Line = 0;
};

// BBX: a glyph's bitmap size and the offset of its lower left corner from the origin.
struct TBox {
    int Width = 0;
    int Height = 0;
    // Y counts upwards from the baseline and is negative for a box that reaches below it: Y -2
    // with Height 10 covers 2 rows under the baseline and 8 above.
    int X = 0;
    int Y = 0;
};

// What a glyph's lines before its bitmap say.
struct TGlyphHeader {
    int Slot = 0;
    int Width = 0;
    TBox Box;
};

// Reads one font from one stream, so each reader serves for a single Read. Every check relies on
// Lines.Fail not returning: the code after it indexes words and dereferences optionals that the
// check has just vouched for.
class TBdfReader {
public:
    TBdfReader(std::istream& In, const std::string& Name) : Lines(In, Name) {}

    Ttipofont1 Read() {
        TWords Words;
        if (!NextLine(Words) || Words[0] != "STARTFONT")
            Lines.Fail("not a BDF font: it does not start with STARTFONT");
        if (Words.size() < 2 || !Words[1].starts_with("2."))
            Lines.Fail("STARTFONT " + (Words.size() < 2 ? std::string() : Words[1]) +
                       ": only BDF 2.x is read");
        // Header lines may come in any order, but they shape the cell only when they stand before
        // the first STARTCHAR. Keywords not named here are skipped, and so are the STARTPROPERTIES
        // and ENDPROPERTIES lines, which is how FONT_ASCENT and FONT_DESCENT are found inside the
        // property block.
        while (NextLine(Words)) {
            const std::string& Keyword = Words[0];
            if (Keyword == "SIZE")
                ReadSize(Words);
            else if (Keyword == "FONTBOUNDINGBOX") {
                BoundingBox = ReadBox(Words);
                BoundingBoxLine = Lines.Number();
            } else if (Keyword == "FONT_ASCENT")
                Ascent = {Numbers(Words, 1)[0], Lines.Number()};
            else if (Keyword == "FONT_DESCENT")
                Descent = {Numbers(Words, 1)[0], Lines.Number()};
            else if (Keyword == "CHARS")
                ReadCount(Words);
            else if (Keyword == "STARTCHAR")
                ReadGlyph();
            else if (Keyword == "ENDFONT")
                return Finish();
        }
        Lines.Fail("the file ends before ENDFONT");
    }

private:
    // The words of the next line that is not blank.
    bool NextLine(TWords& Words) {
        std::string Line;
        // True is returned only with at least one word, so callers may look at Words[0] without a
        // check. Quoted strings are split at their spaces too, which does no harm as no string
        // value is used.
        while (Lines.Next(Line)) {
            Words.clear();
            std::istringstream Split(Line);
            for (std::string Word; Split >> Word;)
                Words.push_back(Word);
            if (!Words.empty())
                return true;
        }
        return false;
    }

    // The Count numbers after the keyword.
    std::vector<int> Numbers(const TWords& Words, std::size_t Count) const {
        // The keyword itself takes the first place, hence the 1 added. Words past the Count asked
        // for are ignored.
        if (Words.size() < Count + 1)
            Lines.Fail(Words[0] + " needs " + Counted(static_cast<long long>(Count), "number"));
        std::vector<int> Values;
        for (std::size_t Index = 1; Index <= Count; ++Index) {
            const std::string& Word = Words[Index];
            int Value = 0;
            const auto [End, Error] =
                std::from_chars(Word.data(), Word.data() + Word.size(), Value);
            // Parsing stops at the first character that does not fit, so "12px" yields 12 without
            // an error; the test of End is what refuses it. A number too large for an int comes
            // back as an error.
            if (Error != std::errc() || End != Word.data() + Word.size())
                Lines.Fail("\"" + Word + "\" is not a whole number");
            Values.push_back(Value);
        }
        return Values;
    }

    void ReadSize(const TWords& Words) {
        // Called for its checks alone: the point size and the two resolutions must be there and be
        // numbers, but their values are not used.
        Numbers(Words, 3);
        // The depth is the fourth number, index 3. A SIZE line without it means one bit a pixel
        // and is therefore refused below.
        const int Depth = Words.size() > 4 ? Numbers(Words, 4)[3] : 1;
        if (Depth != BitsPerPixel)
            Lines.Fail("SIZE gives " + Counted(Depth, "bit") +
                       " a pixel; FF_1 pixels take 2, so the fourth field of SIZE must be 2");
        HasDepth = true;
    }

    TBox ReadBox(const TWords& Words) const {
        const std::vector<int> Values = Numbers(Words, 4);
        // Only the sizes are checked, as the two offsets may rightly be negative.
        if (Values[0] < 0 || Values[1] < 0)
            Lines.Fail(Words[0] + " gives a negative size");
        return {Values[0], Values[1], Values[2], Values[3]};
    }

    void ReadCount(const TWords& Words) const {
        // The number is not kept: glyphs are placed by their ENCODING, and this only refuses an
        // oversized font before its glyphs are read.
        const int Count = Numbers(Words, 1)[0];
        if (Count > GlyphSlots)
            Lines.Fail("CHARS " + std::to_string(Count) + ": an FF_1 font holds at most " +
                       std::to_string(GlyphSlots) + " glyphs");
    }

    // The cell every glyph is placed in, once the header has said how high it is: from the lowest
    // to the highest row that the font bounding box, FONT_ASCENT and FONT_DESCENT reach, since
    // editors let glyphs reach past the ascent and descent.
    void StartGlyphs() {
        // Every STARTCHAR and the end of the file call this, but only the first call does
        // anything, so all glyphs share one cell.
        if (Font)
            return;
        if (!HasDepth)
            Lines.Fail("no SIZE line before the glyphs, so their depth is unknown");
        if (!BoundingBox)
            Lines.Fail("no FONTBOUNDINGBOX before the glyphs, so their height is unknown");
        // The sums are made in long long because two ints from the file could overflow an int.
        // With FONTBOUNDINGBOX 8 16 0 -4, FONT_ASCENT 13 and FONT_DESCENT 3, Top goes from 12 to
        // 13 and Bottom stays -4, giving 17 rows with 4 of them below the baseline.
        long long Top = static_cast<long long>(BoundingBox->Y) + BoundingBox->Height;
        long long Bottom = BoundingBox->Y;
        int RowsLine = BoundingBoxLine;
        // The two count only as a pair; with one of them missing the bounding box alone decides.
        // They can only widen the range, so Top never falls below Bottom.
        if (Ascent && Descent) {
            Top = std::max<long long>(Top, Ascent->Value);
            Bottom = std::min<long long>(Bottom, -static_cast<long long>(Descent->Value));
            RowsLine = std::max({RowsLine, Ascent->Line, Descent->Line});
        }
        if (Top - Bottom > TallestGlyph)
            Lines.Fail(RowsLine, "the glyphs are " + std::to_string(Top - Bottom) +
                                     " rows high; an FF_1 font's glyphs are 0 to " +
                                     std::to_string(TallestGlyph) + " rows high");
        // Narrowed only after the height check, so the value fits an int and, later, the glyph's
        // one-byte height.
        Rows = static_cast<int>(Top - Bottom);
        Baseline = -Bottom;
        Font = EmptyFont(Rows);
    }

    int SlotOfEncoding(const TWords& Words) const {
        const int Encoding = Numbers(Words, 1)[0];
        if (Encoding == -1)
            Lines.Fail("ENCODING -1: a glyph without a character has no slot (slot 0's glyph has "
                       "ENCODING 127)");
        if (Encoding < 0 || Encoding >= GlyphSlots)
            Lines.Fail("ENCODING " + std::to_string(Encoding) +
                       " has no slot: slots 1 to 127 hold codes 0 to 126, and slot 0 code 127");
        const int Slot = SlotOf(Encoding);
        // Font is set by now because ReadGlyph calls StartGlyphs first. A slot counts as taken
        // once PlaceGlyph has stored an earlier glyph in it.
        if (Font->Letters[Slot].Present)
            Lines.Fail("ENCODING " + std::to_string(Encoding) + " is given twice");
        return Slot;
    }

    int WidthOf(const TWords& Words) const {
        const int Width = Numbers(Words, 1)[0];
        // Checked before ReadGlyph narrows the width to a byte. Zero is refused because a width of
        // 0 marks an absent slot in an FF_1 file.
        if (Width < 1 || Width > WidestGlyph)
            Lines.Fail("DWIDTH " + std::to_string(Width) + ": an FF_1 glyph is 1 to " +
                       std::to_string(WidestGlyph) + " pixels wide");
        return Width;
    }

    // STARTCHAR to ENDCHAR.
    void ReadGlyph() {
        StartGlyphs();
        const int StartLine = Lines.Number();
        TWords Words;
        const TGlyphHeader Header = ReadGlyphHeader(Words, StartLine);
        // All cells start as code 0, so what the BBX box does not cover stays empty, and a glyph
        // without a BITMAP line becomes a present but blank one.
        TLetter Letter{std::vector<std::uint8_t>(std::size_t(Header.Width) * Rows, 0),
                       static_cast<std::uint8_t>(Header.Width), static_cast<std::uint8_t>(Rows),
                       true};
        if (Words[0] == "BITMAP") {
            ReadBitmap(Header.Box, Header.Slot, Letter);
            NextGlyphLine(Words, StartLine);
            if (Words[0] != "ENDCHAR")
                Lines.Fail("expected ENDCHAR after the " + std::to_string(Header.Box.Height) +
                           " rows BBX gives");
        }
        PlaceGlyph(*Font, Header.Slot, std::move(Letter));
    }

    // The glyph's lines up to BITMAP, or ENDCHAR for a glyph without one; Words is left holding
    // that line.
    TGlyphHeader ReadGlyphHeader(TWords& Words, int StartLine) {
        // Left unset until their lines appear, which tells a missing line from one that gives 0.
        // The lines may come in any order, and others, such as SWIDTH, are passed over.
        std::optional<int> Slot;
        std::optional<int> Width;
        std::optional<TBox> Box;
        for (NextGlyphLine(Words, StartLine); Words[0] != "BITMAP" && Words[0] != "ENDCHAR";
             NextGlyphLine(Words, StartLine)) {
            if (Words[0] == "ENCODING")
                Slot = SlotOfEncoding(Words);
            else if (Words[0] == "DWIDTH")
                Width = WidthOf(Words);
            else if (Words[0] == "BBX")
                Box = ReadBox(Words);
        }
        // Reported at the STARTCHAR line, since a line that is missing has no number of its own.
        for (const auto& [Given, Keyword] :
             {std::pair{Slot.has_value(), "ENCODING"}, std::pair{Width.has_value(), "DWIDTH"},
              std::pair{Box.has_value(), "BBX"}})
            if (!Given)
                Lines.Fail(StartLine, std::string("the glyph has no ") + Keyword);
        return {*Slot, *Width, *Box};
    }

    void NextGlyphLine(TWords& Words, int StartLine) {
        if (!NextLine(Words))
            Lines.Fail("the file ends inside the glyph of line " + std::to_string(StartLine));
        // Without this test an unclosed glyph would run on into the next one, whose ENCODING and
        // BBX would replace its own.
        if (Words[0] == "STARTCHAR" || Words[0] == "ENDFONT")
            Lines.Fail("the glyph of line " + std::to_string(StartLine) + " has no ENDCHAR");
    }

    // Places the box by the baseline, not by the cell's top. In a cell of 17 rows with 4 below the
    // baseline, a box with Y -2 and Height 10 has Top = 13 - 8 = 5 and fills rows 5 to 14.
    void ReadBitmap(const TBox& Box, int Slot, TLetter& Letter) {
        const std::int64_t RowBytes = RowBytesOf(Box.Width);
        // Row 0 of the box in the cell, counting down from the top.
        const long long Top = (Rows - Baseline) - (static_cast<long long>(Box.Y) + Box.Height);
        TWords Words;
        for (int Row = 0; RowBytes > 0 && Row < Box.Height; ++Row) {
            if (!NextLine(Words) || Words[0] == "ENDCHAR")
                Lines.Fail("the bitmap ends after " + std::to_string(Row) + " of the " +
                           std::to_string(Box.Height) + " rows BBX gives");
            const std::string& Hex = Words[0];
            // The exact length keeps Hex[Column / 2] within the word for every column of the box.
            if (static_cast<std::int64_t>(Hex.size()) != 2 * RowBytes)
                Lines.Fail("the row has " +
                           Counted(static_cast<long long>(Hex.size()), "hex digit") +
                           ", but BBX's " + std::to_string(Box.Width) + " pixels take " +
                           std::to_string(2 * RowBytes));
            for (int Column = 0; Column < Box.Width; ++Column) {
                // Each digit holds two pixels, the even column in its upper two bits: "C" is 1100
                // in binary, so it gives level 3 and then level 0.
                const int Level = (HexValue(Hex[Column / 2]) >> (Column % 2 == 0 ? 2 : 0)) & 3;
                // Skipped before the cell test, so a box may overhang the cell as long as the
                // overhanging pixels are empty.
                if (Level == 0)
                    continue;
                const long long CellRow = Top + Row;
                const long long CellColumn = static_cast<long long>(Box.X) + Column;
                if (CellRow < 0 || CellRow >= Rows || CellColumn < 0 || CellColumn >= Letter.Width)
                    Lines.Fail("slot " + std::to_string(Slot) + " has ink outside its cell of " +
                               std::to_string(Letter.Width) + " x " + std::to_string(Rows) +
                               " pixels");
                Letter.Code(CellColumn, CellRow) = CodeOfBrightness[Level];
            }
            // The pixel loop does not reach padding digits: a row 5 pixels wide has four digits
            // and uses three. This pass refuses a bad character among the rest as well.
            for (const char Digit : Hex)
                HexValue(Digit);
        }
    }

    int HexValue(char Digit) const {
        const char Upper = static_cast<char>(std::toupper(static_cast<unsigned char>(Digit)));
        // The search covers 16 characters, which leaves out the terminating zero of HexDigits.
        // Lower case digits are accepted through Upper.
        const char* Found = std::char_traits<char>::find(HexDigits, 16, Upper);
        if (Found == nullptr)
            Lines.Fail(std::string("\"") + Digit + "\" is not a hex digit");
        return static_cast<int>(Found - HexDigits);
    }

    Ttipofont1 Finish() {
        // A file without glyphs gets its cell here, so it too must have given SIZE and
        // FONTBOUNDINGBOX.
        StartGlyphs();
        // The bounding box keeps a widest glyph the header gave that no glyph has.
        if (BoundingBox && BoundingBox->Width > Font->MaxWidth && BoundingBox->Width <= WidestGlyph)
            Font->MaxWidth = static_cast<std::uint8_t>(BoundingBox->Width);
        return *Font;
    }

    TLineReader Lines;
    bool HasDepth = false;
    std::optional<TBox> BoundingBox;
    int BoundingBoxLine = 0;
    std::optional<TSetting> Ascent;
    std::optional<TSetting> Descent;
    // Rows and Baseline mean nothing until StartGlyphs has set them together with Font.
    int Rows = 0;
    // Rows of the cell below the baseline.
    long long Baseline = 0;
    std::optional<Ttipofont1> Font;
};

} // namespace

void WriteBdf(std::ostream& Out, const Ttipofont1& Font, const std::string& Family) {
    WriteHeader(Out, Font, PlainName(Family));
    // Slots go out in rising order, so the glyph with ENCODING 127, when present, comes first.
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Font.Letters[Slot].Present)
            WriteGlyph(Out, Font.Letters[Slot], Slot);
    Out << "ENDFONT\n";
}

Ttipofont1 ReadBdf(std::istream& In, const std::string& Name) {
    return TBdfReader(In, Name).Read();
}

namespace {

Ttipofont1 ReadBdfFile(const std::string& FileName) {
    std::istringstream In(WholeFile(FileName));
    return ReadBdf(In, FileName);
}

void WriteBdfFile(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) {
    // The whole text is built in memory before the target is touched. Without a family in the
    // options, "fonts/big.bdf" gets the family "big".
    std::ostringstream Out;
    WriteBdf(Out, Font,
             Options.Family.empty() ? std::filesystem::path(FileName).stem().string()
                                    : Options.Family);
    ReplaceWithBytes(FileName, Out.str());
}

} // namespace

const TFileFormat& BdfFileFormat() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TFileFormat Format{
        .Name = "bdf",
        .Kind = "BDF",
        .Caption = "BDF font",
        .Extensions = {".bdf"},
        .ReadHelp = "IN.bdf: a grey BDF font of 2 bits a pixel. A glyph of ENCODING e goes to "
                    "slot e + 1 (ENCODING 127 to slot 0), placed in a cell from the lowest to the "
                    "highest row that FONTBOUNDINGBOX, FONT_ASCENT and FONT_DESCENT reach. A file "
                    "FF_1 cannot hold (another depth, more than 128 glyphs, glyphs taller than 254 "
                    "rows or wider than 255 pixels, encodings past 127) or cannot read is refused "
                    "with its line number and the reason.",
        .WriteHelp = "OUT.bdf: a grey BDF 2.1 font of 2 bits a pixel, which bitmap font editors "
                     "such as FontForge open and ff1 import reads back. Slot s has ENCODING s - 1 "
                     "(slot 0 has ENCODING 127), each glyph is its full cell (its width by the "
                     "font's height, baseline at the bottom), and the pixel codes become grey "
                     "levels by brightness: 0 (empty) is 0, 2 (grey) is 1, 3 (silver) is 2 and 1 "
                     "(white) is 3, full ink. The font's family is FONT's name.",
        .Read = ReadBdfFile,
        .Write = WriteBdfFile};
    return Format;
}
