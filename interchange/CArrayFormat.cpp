/*
 * Turns a font into the text of a C source file. ChosenLayout settles the layout and codes from a
 * preset or from the options; CArrayText checks them, sends the codes one by one through PutGlyph
 * into a single TPixelWriter, noting each width and start on the way, and then prints the
 * declarations. The text is finished in memory before WriteCArrayFile replaces the file, so
 * options refused with an error leave it untouched.
 */
#include "interchange/CArrayFormat.h"

#include "font/FontError.h"
#include "interchange/FileBytes.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace {

constexpr const char* Target = "C array";

// Bits into bytes, a pixel's bits together, the first pixel in the top or the bottom of a byte.
class TPixelWriter {
public:
    TPixelWriter(int Bits, bool LsbFirst) : Bits(Bits), LsbFirst(LsbFirst) {}

    // Needs Bits to divide 8, as 1 and 2 do, since a pixel is put into one byte and not split over
    // two. Value must fit in Bits, as nothing masks it.
    void Put(unsigned Value) {
        if (Used % 8 == 0)
            Bytes.push_back(0);
        const int At = static_cast<int>(Used % 8);
        // For the second pixel of 2 bits At is 2: with the first pixel at the top the shift is 4,
        // with it at the bottom 2, so a value of 3 becomes 0x30 or 0x0C.
        const int Shift = LsbFirst ? At : 8 - Bits - At;
        Bytes.back() = static_cast<std::uint8_t>(Bytes.back() | (Value << Shift));
        Used += Bits;
    }
    // The next pixel starts a fresh byte.
    void Flush() { Used = (Used + 7) / 8 * 8; }
    // Counts the bits Flush skips too, so it is where the next pixel will go: 5 bits and a Flush
    // make 8, and another Flush changes nothing.
    long long BitsUsed() const { return Used; }

    std::vector<std::uint8_t> Bytes;

private:
    int Bits;
    bool LsbFirst;
    long long Used = 0;
};

struct TChosen {
    TCArrayLayout Layout;
    bool FixedCell;
    int FirstCode;
    int LastCode;
    int MostRows;
    const TCArrayPreset* Preset;
};

// A preset is taken whole: the layout, cell and codes in Options are then ignored. Without one, a
// negative code stands for the default end of the range, and a MostRows of 0 sets no limit of its
// own.
TChosen ChosenLayout(const TTargetOptions& Options) {
    if (!Options.Preset.empty()) {
        const TCArrayPreset* Preset = CArrayPresetNamed(Options.Preset);
        if (!Preset)
            throw EFontError("There is no C array preset \"" + Options.Preset + "\".");
        return {Preset->Layout,   Preset->FixedCell, Preset->FirstCode,
                Preset->LastCode, Preset->MostRows,  Preset};
    }
    return {Options.Layout,
            Options.FixedCell,
            Options.FirstCode < 0 ? FirstTargetCode : Options.FirstCode,
            Options.LastCode < 0 ? LastTargetCode : Options.LastCode,
            0,
            nullptr};
}

// A glyph's pixels as the layout scans them, into Out; the cell is Width wide, the letter's own
// pixels at its left.
void PutGlyph(TPixelWriter& Out, const TLetter* Letter, int Width, int Rows, const TInkRule& Rule,
              const TCArrayLayout& Layout) {
    // A null letter and the columns right of a letter read as 0, so a missing code or the rest of
    // a wide cell comes out blank, and Code is not asked for a column the letter lacks.
    const auto Stored = [&](int Column, int Row) -> unsigned {
        return Letter && Column < Letter->Width ? Rule.Stored(Letter->Code(Column, Row)) : 0;
    };
    if (Layout.Scan == TScan::Rows) {
        for (int Row = 0; Row < Rows; ++Row) {
            for (int Column = 0; Column < Width; ++Column)
                Out.Put(Stored(Column, Row));
            if (Layout.Padding == TPadding::Row)
                Out.Flush();
        }
    } else {
        // Rounds up to whole pages: 12 rows take 2, the second holding rows 8 to 11 and four zero
        // bits, because the loop below puts 8 bits whatever the height.
        const int Pages = (Rows + 7) / 8;
        const bool ByPage = Layout.Scan == TScan::Pages;
        // With 12 rows and 5 columns, pages give 5 bytes of upper rows and then 5 of lower ones;
        // columns give the upper and lower byte of column 0, then those of column 1.
        for (int Outer = 0; Outer < (ByPage ? Pages : Width); ++Outer)
            for (int Inner = 0; Inner < (ByPage ? Width : Pages); ++Inner) {
                const int Page = ByPage ? Outer : Inner;
                const int Column = ByPage ? Inner : Outer;
                for (int Bit = 0; Bit < 8; ++Bit)
                    Out.Put(Page * 8 + Bit < Rows ? Stored(Column, Page * 8 + Bit) : 0);
            }
    }
    if (Layout.Padding != TPadding::None)
        Out.Flush();
}

std::string ScanText(const TCArrayLayout& Layout, int Bits) {
    const std::string Order = Layout.LsbFirst ? "least" : "most";
    switch (Layout.Scan) {
    case TScan::Rows:
        return "rows left to right, " + std::to_string(Bits) + (Bits == 1 ? " bit" : " bits") +
               " a pixel, the first pixel in the " + Order + " significant bits of a byte, " +
               (Layout.Padding == TPadding::Row     ? "each row on fresh bytes"
                : Layout.Padding == TPadding::Glyph ? "each glyph on fresh bytes"
                                                    : "one stream of bits");
    case TScan::Pages:
        return "pages of 8 rows, a byte a column of each page, its top row in the " + Order +
               " significant bit";
    default:
        return "columns, a byte for each 8 rows of a column, its top row in the " + Order +
               " significant bit";
    }
}

void WriteNumbers(std::ostream& Out, const std::vector<long long>& Numbers) {
    for (std::size_t Index = 0; Index < Numbers.size(); ++Index)
        Out << (Index % 12 == 0 ? "    " : " ") << Numbers[Index] << ","
            << (Index % 12 == 11 || Index + 1 == Numbers.size() ? "\n" : "");
}

std::string CArrayText(const Ttipofont1& Font, const std::string& Name,
                       const TTargetOptions& Options) {
    const TChosen Chosen = ChosenLayout(Options);
    const int Rows = RowsOf(Font);
    const int Bits = Options.Bits;
    CheckTargetField(Chosen.FirstCode, 0, 255, "the first code", Target);
    CheckTargetField(Chosen.LastCode, Chosen.FirstCode, 255, "the last code", Target);
    CheckTargetField(Rows, 1, Chosen.MostRows > 0 ? Chosen.MostRows : TallestGlyph, "the rows",
                     Target);
    // A byte of 8 rows has one bit for each row, so it has no room for 2 bits a pixel.
    if (Bits == 2 && Chosen.Layout.Scan != TScan::Rows)
        throw EFontError("A C array of pages or columns holds 1 bit a pixel; --bits 2 is for "
                         "rows.");
    if (Chosen.Layout.Padding == TPadding::None && Chosen.Layout.Scan != TScan::Rows)
        throw EFontError("Pages and columns are whole bytes; --pad none is for rows.");
    const TInkRule Rule = InkRuleOf(Options, Bits);
    int Widest = 1;
    for (int Code = Chosen.FirstCode; Code <= std::min(Chosen.LastCode, LastTargetCode); ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code))
            Widest = std::max(Widest, int{Letter->Width});
    TPixelWriter Pixels(Bits, Chosen.Layout.LsbFirst);
    std::vector<long long> Widths, Offsets;
    // A code without a letter still gets its entries, so that Code - FirstCode indexes both
    // tables. Codes above LastTargetCode are not looked up and count as missing.
    for (int Code = Chosen.FirstCode; Code <= Chosen.LastCode; ++Code) {
        const TLetter* Letter = Code <= LastTargetCode ? GlyphOfCode(Font, Code) : nullptr;
        // Without a fixed cell a missing code has width 0 and adds no bytes, so its offset equals
        // the next one's.
        const int Width = Chosen.FixedCell ? Widest : (Letter ? Letter->Width : 0);
        // Taken before the glyph is put, so it is the glyph's start. With padding, PutGlyph ends
        // on a whole byte and the division is exact: after a first glyph 5 wide and 8 high, the
        // next starts at byte 8 in padded rows, or at bit 40 unpadded.
        Offsets.push_back(Chosen.Layout.Padding == TPadding::None ? Pixels.BitsUsed()
                                                                  : Pixels.BitsUsed() / 8);
        Widths.push_back(Letter ? Letter->Width : 0);
        PutGlyph(Pixels, Letter, Width, Rows, Rule, Chosen.Layout);
    }
    // When nothing was put, one zero byte keeps the C array from having an empty initialiser.
    if (Pixels.Bytes.empty())
        Pixels.Bytes.push_back(0);
    std::ostringstream Out;
    Out << "/* " << Name << ": a font exported by Tessolvane, codes " << Chosen.FirstCode << " to "
        << Chosen.LastCode << ", " << Rows << " rows high"
        << (Chosen.FixedCell ? ", each in a cell " + std::to_string(Widest) + " wide" : "") << "; "
        << ScanText(Chosen.Layout, Bits) << ". */\n";
    // Both presets named here return from their own branch, so the width and offset tables further
    // down are not written for them; another preset would get the general form.
    if (Chosen.Preset && Chosen.Preset->Name == "waveshare") {
        Out << "#include \"fonts.h\"\n\nconst uint8_t " << Name << "_Table[] = {\n";
        WriteHexBytes(Out, Pixels.Bytes);
        Out << "};\n\nsFONT " << Name << " = {" << Name << "_Table, " << Widest << ", " << Rows
            << "};\n";
        return Out.str();
    }
    if (Chosen.Preset && Chosen.Preset->Name == "glcd") {
        Out << "#define " << Name << "_WIDTH " << Widest << "\n\nconst unsigned char " << Name
            << "[] = {\n";
        WriteHexBytes(Out, Pixels.Bytes);
        Out << "};\n";
        return Out.str();
    }
    Out << "#include <stdint.h>\n\nenum { " << Name << "_first = " << Chosen.FirstCode << ", "
        << Name << "_last = " << Chosen.LastCode << ", " << Name << "_height = " << Rows;
    if (Chosen.FixedCell)
        Out << ", " << Name << "_cell_width = " << Widest;
    Out << " };\n\nconst uint8_t " << Name << "_bitmaps[] = {\n";
    WriteHexBytes(Out, Pixels.Bytes);
    Out << "};\n";
    if (Chosen.Layout.WidthTable) {
        Out << "\nconst uint8_t " << Name << "_widths[] = {\n";
        WriteNumbers(Out, Widths);
        Out << "};\n";
    }
    if (Chosen.Layout.OffsetTable) {
        Out << "\n/* Where each glyph starts in " << Name << "_bitmaps, in "
            << (Chosen.Layout.Padding == TPadding::None ? "bits" : "bytes")
            << ". */\nconst uint32_t " << Name << "_offsets[] = {\n";
        WriteNumbers(Out, Offsets);
        Out << "};\n";
    }
    return Out.str();
}

void WriteCArrayFile(const std::string& FileName, const Ttipofont1& Font,
                     const TTargetOptions& Options) {
    ReplaceWithBytes(FileName, CArrayText(Font, TargetNameOf(FileName, Options), Options));
}

} // namespace

// There must be one object only, as FileFormats.cpp keeps its address and tells formats apart by
// it.
const TFileFormat& CArrayFileFormat() {
    static const TFileFormat Format{
        .Name = "c",
        .Kind = "C array",
        .Caption = "C arrays for a display library",
        .Extensions = {".inc"},
        .Use = TFormatUse::Target,
        .Bits = {1, 2},
        .TakesName = true,
        .TakesInk = true,
        .TakesCell = true,
        .TakesLine = false,
        .TakesLayout = true,
        .WriteHelp = "OUT.inc (--format c): C arrays for any display library, named NAME: the "
                     "glyphs of codes --range FIRST-LAST (32-126 by default) as --scan rows, pages "
                     "or columns (bytes of 8 rows), --bit-order msb or lsb first, --pad row, "
                     "glyph or none, with --width-table, --offset-table and --cell as asked, at 1 "
                     "bit by the ink rule or, scanning rows, 2 by brightness; or --preset "
                     "waveshare (Waveshare e-paper's sFONT: rows, MSB first, rows padded, one "
                     "cell) or glcd (the classic GLCD and SSD1306 font: a byte a column, LSB at "
                     "the top, codes 0 to 255 in one cell of at most 8 rows).",
        .Write = WriteCArrayFile};
    return Format;
}
