#include "interchange/formats/bdf/BdfFormat.h"

#include "interchange/formats/bdf/GlyphNames.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/FreeTypeFonts.h"
#include "interchange/kit/SlotMapping.h"
#include "interchange/kit/TargetGlyphs.h"
#include "interchange/kit/TextBytes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

constexpr int Resolution = 72;
constexpr char HexDigits[] = "0123456789ABCDEF";

// Each glyph's Unicode character: the symbols of codes 1 to 31 at their own, and slot 0, which
// holds no character, at 127, the one code below 128 no slot holds.
int EncodingOf(int Slot) {
    return static_cast<int>(CharacterOfSlot(Slot));
}

// XLFD fields and BDF strings cannot hold these characters.
std::string PlainName(const std::string& Name) {
    std::string Plain;
    for (const char Character : Name)
        Plain += Character >= ' ' && Character <= '~' &&
                         std::string_view("-?*,\"").find(Character) == std::string_view::npos
                     ? Character
                     : ' ';
    return Plain.empty() ? "FF1" : Plain;
}

// How the glyphs are written: their bits a pixel by the ink rule, in a cell of one width, on the
// base line.
struct TBdfLayout {
    TInkRule Rule;
    // Every glyph's advance and box in a font of fixed cells, else 0.
    int CellWidth = 0;
    // The rows of the cell below the base line.
    int BaseLine = 0;

    int WidthOf(const TLetter& Letter) const { return CellWidth > 0 ? CellWidth : Letter.Width; }
};

TBdfLayout LayoutOf(const Ttipofont1& Font, const TTargetOptions& Options) {
    TBdfLayout Layout{InkRuleOf(Options, Options.Bits), 0, BaseLineOf(Font, Options)};
    if (Options.FixedCell)
        for (const TLetter& Letter : Font.Letters)
            Layout.CellWidth = std::max(Layout.CellWidth, Letter.Present ? int{Letter.Width} : 0);
    if (Options.FixedCell && Layout.CellWidth == 0)
        Layout.CellWidth = 1;
    return Layout;
}

void WriteHeader(TTextBytes& Out, const Ttipofont1& Font, const std::string& Family,
                 const TBdfLayout& Layout) {
    const int Rows = RowsOf(Font);
    int Count = 0;
    int TotalWidth = 0;
    int Widest = Font.MaxWidth;
    for (const TLetter& Letter : Font.Letters) {
        Count += Letter.Present ? 1 : 0;
        TotalWidth += Letter.Present ? Layout.WidthOf(Letter) : 0;
    }
    if (Layout.CellWidth > 0)
        Widest = Layout.CellWidth;
    // The name's average width is in tenths of a pixel.
    const int AverageWidth = Count == 0 ? 0 : TotalWidth * 10 / Count;
    const bool Cells = Layout.CellWidth > 0;
    const int Ascent = Rows - Layout.BaseLine;
    Out << "STARTFONT 2.1\n"
        << "COMMENT Tessolvane FF_1 font: ENCODING is each glyph's Unicode character, slot 0's "
           "127\n";
    if (Layout.Rule.Bits == 2)
        Out << "COMMENT grey levels: code 0 is 0, code 2 is 1, code 3 is 2, code 1 (white) is 3\n";
    Out << "FONT -FF1-" << Family << "-Medium-R-Normal--" << Rows << "-" << Rows * 10 << "-"
        << Resolution << "-" << Resolution << (Cells ? "-C-" : "-P-") << AverageWidth
        << "-ISO10646-1\n"
        << "SIZE " << Rows << " " << Resolution << " " << Resolution;
    if (Layout.Rule.Bits == 2)
        Out << " " << Layout.Rule.Bits;
    Out << "\nFONTBOUNDINGBOX " << Widest << " " << Rows << " 0 " << -Layout.BaseLine << "\n"
        << "STARTPROPERTIES " << (Cells ? 11 : 9) << "\n"
        << "FAMILY_NAME \"" << Family << "\"\n"
        << "PIXEL_SIZE " << Rows << "\n"
        << "POINT_SIZE " << Rows * 10 << "\n"
        << "RESOLUTION_X " << Resolution << "\n"
        << "RESOLUTION_Y " << Resolution << "\n";
    if (Cells)
        Out << "SPACING \"C\"\n"
            << "AVERAGE_WIDTH " << AverageWidth << "\n";
    Out << "CHARSET_REGISTRY \"ISO10646\"\n"
        << "CHARSET_ENCODING \"1\"\n"
        << "FONT_ASCENT " << Ascent << "\n"
        << "FONT_DESCENT " << Layout.BaseLine << "\n"
        << "ENDPROPERTIES\n"
        << "CHARS " << Count << "\n";
}

// One row of the glyph in its cell, as the rule stores each pixel, packed as FF_1 packs 2 bits or
// eight pixels to the byte from the top bit, in hexadecimal digits.
void WriteHexRow(TTextBytes& Out, const TLetter& Letter, int Row, int Width, const TInkRule& Rule) {
    std::array<std::uint8_t, PackedBytesOf(WidestGlyph, 2)> Bytes{};
    PackStored(Letter.RowCodes(Row), Letter.Width, Rule, Bytes.data());
    const std::size_t Count = PackedBytesOf(Width, Rule.Bits);
    std::string& Text = Out.Bytes;
    const std::size_t At = Text.size();
    Text.resize(At + 2 * Count);
    for (std::size_t Index = 0; Index < Count; ++Index) {
        Text[At + 2 * Index] = HexDigits[Bytes[Index] >> 4];
        Text[At + 2 * Index + 1] = HexDigits[Bytes[Index] & 15];
    }
}

void WriteGlyph(TTextBytes& Out, const TLetter& Letter, int Slot, const TBdfLayout& Layout) {
    const int Width = Layout.WidthOf(Letter);
    const int Rows = Letter.Height;
    // The width in thousandths of the point size, which is the glyph height at 72 dpi.
    const int ScalableWidth = Rows == 0 ? 0 : (Width * 1000 + Rows / 2) / Rows;
    Out << "STARTCHAR " << GlyphNameOf(CharacterOfSlot(Slot)) << "\nENCODING " << EncodingOf(Slot)
        << "\nSWIDTH " << ScalableWidth << " 0\nDWIDTH " << Width << " 0\nBBX " << Width << " "
        << Rows << " 0 " << -Layout.BaseLine << "\nBITMAP\n";
    for (int Row = 0; Row < Rows; ++Row) {
        WriteHexRow(Out, Letter, Row, Width, Layout.Rule);
        Out << '\n';
    }
    Out << "ENDCHAR\n";
}

} // namespace

std::string BdfText(const Ttipofont1& Font, const std::string& Family,
                    const TTargetOptions& Options) {
    const TBdfLayout Layout = LayoutOf(Font, Options);
    // A glyph's lines before its rows take about 128 bytes, and each row two digits a byte.
    std::size_t Size = 1024;
    for (const TLetter& Letter : Font.Letters)
        Size +=
            (PackedBytesOf(Layout.WidthOf(Letter), Layout.Rule.Bits) * 2 + 1) * Letter.Height + 128;
    TTextBytes Out;
    Out.Reserve(Size);
    WriteHeader(Out, Font, PlainName(Family), Layout);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Font.Letters[Slot].Present)
            WriteGlyph(Out, Font.Letters[Slot], Slot, Layout);
    Out << "ENDFONT\n";
    return std::move(Out.Bytes);
}

namespace {

// BDF fonts of earlier Tessolvane versions put the symbols of codes 1 to 31 at those encodings,
// under ISO 10646, and said so in the comment that opens them; the fonts written now give each
// symbol its own character and carry no such comment.
bool HoldsCodePageCodes(const std::string& Bytes) {
    const std::string_view Header(Bytes.data(), std::min(Bytes.find("\nSTARTCHAR"), Bytes.size()));
    return Header.find("\nCOMMENT FF_1 font: slot s has ENCODING s - 1,") != std::string_view::npos;
}

TImported ReadBdfFile(const std::string& FileName, const TImportOptions& Options) {
    std::string Bytes = WholeFile(FileName);
    const TLowCodes LowCodes =
        HoldsCodePageCodes(Bytes) ? TLowCodes::CodePageSymbols : TLowCodes::ByEncoding;
    return ReadBytesWithFreeType(std::move(Bytes), FileName, Options, LowCodes);
}

void WriteBdfFile(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) {
    ReplaceWithBytes(FileName, BdfText(Font,
                                       Options.Family.empty()
                                           ? std::filesystem::path(FileName).stem().string()
                                           : Options.Family,
                                       Options));
}

} // namespace

const TFileFormat& BdfFileFormat() {
    static const TFileFormat Format{
        .Name = "bdf",
        .Kind = "BDF",
        .Caption = "BDF font",
        .Extensions = {".bdf"},
        .Bits = {2, 1},
        .Options = {BaseLineOption(), BitsOption(), InkOption(), CellOption()},
        .ReadOptions = {LevelsOption(), InkLevelOption()},
        .ReadHelp = "IN.bdf: a BDF font of 1, 2, 4 or 8 bits a pixel and any number of glyphs, "
                    "read by FreeType; its registry and encoding give each glyph's character.",
        .WriteHelp = "OUT.bdf: a BDF 2.1 font, which bitmap font editors such as FontForge open "
                     "and ff1 import reads back. Each glyph's ENCODING is its Unicode character "
                     "(code page 850's symbols of codes 1 to 31 at their own, slot 0 at 127) and "
                     "its name the Adobe Glyph List's (uniXXXX where it has none); each glyph is "
                     "its full cell, its width by the font's height, on the base line N rows "
                     "above the bottom (--base-line N; by default below the lowest inked row of "
                     "\"H\"), which FONT_ASCENT, FONT_DESCENT and every BBX give. At 2 bits a "
                     "pixel (the default) the pixel codes "
                     "become grey levels by brightness: 0 (empty) is 0, 2 (grey) is 1, 3 (silver) "
                     "is 2 and 1 (white) is 3, full ink; --bits 1 writes the levels --ink names "
                     "as ink, the form most embedded tool chains read. --cell gives every glyph "
                     "the widest glyph's width (SPACING \"C\", AVERAGE_WIDTH), as bdf2psf takes "
                     "a font for the Linux console. The font's family is FONT's name.",
        .Read = ReadBdfFile,
        .Write = WriteBdfFile};
    return Format;
}
