// Fonts of other kinds coming into the 128 slots, proven against the software that reads the same
// files: FreeType draws each character of a bitmap or outline font, and every slot's pixels must be
// its bitmap, level by level, on one baseline. The fixtures are the fonts Debian ships (X11's
// "fixed", Terminus in every form, GNU Unifont, DejaVu), with small fonts made here for the edges.

#include "font/FontError.h"
#include "interchange/FileFormats.h"
#include "interchange/kit/SlotMapping.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <zlib.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const std::string Misc = "/usr/share/fonts/X11/misc/";
const std::string Fixed = Misc + "6x13.pcf.gz";
const std::string TerminusPcf = Misc + "ter-u16n_unicode.pcf.gz";
const std::string TerminusKoi8 = Misc + "ter-u16n_koi8-r.pcf.gz";
const std::string TerminusOtb = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
const std::string TerminusPsf = "/usr/share/consolefonts/Uni2-Terminus16.psf.gz";
const std::string Unifont = Misc + "unifont.pcf.gz";
const std::string DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string WindowsSerif = "/usr/share/wine/fonts/sserife.fon";

TBytes BytesOf(const std::string& Text) {
    return TBytes(Text.begin(), Text.end());
}

// FreeType's own drawing of a font, as the oracle the import must match.
class TFreeTypeFace {
public:
    // The face of the strike of PixelSize (a Windows .fon holds a face a strike), or an outline
    // face at that size.
    TFreeTypeFace(const std::string& FileName, int PixelSize) {
        EXPECT_EQ(FT_Init_FreeType(&Library), 0);
        for (FT_Long Index = 0; Face == nullptr || Index < Face->num_faces; ++Index) {
            if (Face)
                FT_Done_Face(Face);
            EXPECT_EQ(FT_New_Face(Library, FileName.c_str(), Index, &Face), 0) << FileName;
            if (Face->num_fixed_sizes == 0) {
                FT_Set_Pixel_Sizes(Face, 0, PixelSize);
                return;
            }
            for (int Size = 0; Size < Face->num_fixed_sizes; ++Size)
                if ((Face->available_sizes[Size].y_ppem + 32) >> 6 == PixelSize) {
                    FT_Select_Size(Face, Size);
                    return;
                }
        }
        ADD_FAILURE() << FileName << " has no strike of " << PixelSize << " pixels";
    }
    ~TFreeTypeFace() {
        FT_Done_Face(Face);
        FT_Done_FreeType(Library);
    }

    // The glyph of a character, drawn; false when the font has none. A font of another character
    // set has ASCII's codes below 128.
    bool Draw(char32_t Character) {
        if (FT_Select_Charmap(Face, FT_ENCODING_UNICODE) != 0) {
            if (Character >= 128)
                return false;
            FT_Set_Charmap(Face, Face->charmaps[0]);
        }
        const FT_UInt Index = FT_Get_Char_Index(Face, Character);
        return Index != 0 && FT_Load_Glyph(Face, Index, FT_LOAD_RENDER) == 0;
    }

    // A pixel of the glyph drawn last as a level of 255.
    int Brightness(int Column, int Row) const {
        const FT_Bitmap& Bitmap = Face->glyph->bitmap;
        const unsigned char* Line = Bitmap.buffer + Row * Bitmap.pitch;
        switch (Bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            return (Line[Column / 8] >> (7 - Column % 8) & 1) * 255;
        case FT_PIXEL_MODE_GRAY2:
            return (Line[Column / 4] >> (6 - 2 * (Column % 4)) & 3) * 85;
        case FT_PIXEL_MODE_GRAY4:
            return (Line[Column / 2] >> (4 - 4 * (Column % 2)) & 15) * 17;
        default:
            return Line[Column] * 255 / (Bitmap.num_grays - 1);
        }
    }

    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
};

// The nearest of the four levels, and ink at one bit white.
std::uint8_t NearestCode(int Brightness) {
    return CodeOfBrightness[(Brightness * 3 + 127) / 255];
}

struct TOracleCase {
    const char* Name;
    std::string File;
    int PixelSize;
};

const TOracleCase OracleCases[] = {
    {"X11Fixed", Fixed, 0},
    {"TerminusPcf", TerminusPcf, 0},
    {"TerminusKoi8rThroughItsCharset", TerminusKoi8, 0},
    {"TerminusOtbAt12", TerminusOtb, 12},
    {"TerminusOtbAt16", TerminusOtb, 16},
    {"DejaVuOutlineAt12", DejaVu, 12},
    {"Unifont", Unifont, 0},
    {"WindowsFonStrikeOf13", WindowsSerif, 13},
    {"WindowsFonStrikeOf16", WindowsSerif, 16},
};

class FreeTypeOracle : public ::testing::TestWithParam<TOracleCase> {};

// Each slot holds FreeType's bitmap of its character: its ink where FreeType draws it, on the
// baseline every glyph shares, as wide as its advance, and nothing else.
TEST_P(FreeTypeOracle, EverySlotIsFreeTypesBitmapOfItsCharacter) {
    const TImported Read = ImportFontFile(GetParam().File, {GetParam().PixelSize});
    TFreeTypeFace Face(GetParam().File, Read.Report.PixelSize);
    int Top = static_cast<int>((Face.Face->size->metrics.ascender + 63) >> 6);
    for (int Slot = 1; Slot < GlyphSlots; ++Slot)
        if (Read.Font.Letters[Slot].Present && Face.Draw(CharacterOfSlot(Slot)) &&
            Face.Face->glyph->bitmap.rows > 0)
            Top = std::max(Top, Face.Face->glyph->bitmap_top);
    int Compared = 0;
    for (char32_t Code = 32; Code <= 126; ++Code) {
        const TLetter& Letter = Read.Font.Letters[SlotOfCode(static_cast<int>(Code))];
        ASSERT_EQ(Letter.Present, Face.Draw(Code)) << "U+" << std::hex << unsigned(Code);
        if (!Letter.Present)
            continue;
        const FT_GlyphSlot Glyph = Face.Face->glyph;
        // Ink left of the origin widens the glyph on the left by as many columns.
        int Shift = 0;
        for (int Row = 0; Row < static_cast<int>(Glyph->bitmap.rows); ++Row)
            for (int Column = 0; Column < static_cast<int>(Glyph->bitmap.width); ++Column)
                if (NearestCode(Face.Brightness(Column, Row)) != 0)
                    Shift = std::max(Shift, -(Glyph->bitmap_left + Column));
        TLetter Expected{{}, Letter.Width, Letter.Height, true};
        Expected.Data.assign(Letter.Data.size(), 0);
        for (int Row = 0; Row < static_cast<int>(Glyph->bitmap.rows); ++Row)
            for (int Column = 0; Column < static_cast<int>(Glyph->bitmap.width); ++Column) {
                const int X = Glyph->bitmap_left + Column + Shift;
                const int Y = Top - Glyph->bitmap_top + Row;
                if (X >= 0 && X < Letter.Width && Y >= 0 && Y < Letter.Height)
                    Expected.Code(X, Y) = NearestCode(Face.Brightness(Column, Row));
            }
        EXPECT_EQ(Letter.Width, std::max<int>((Glyph->advance.x + 32) >> 6,
                                              Glyph->bitmap_left + int(Glyph->bitmap.width)) +
                                    Shift)
            << "U+" << std::hex << unsigned(Code);
        EXPECT_EQ(Letter, Expected) << "U+" << std::hex << unsigned(Code);
        ++Compared;
    }
    EXPECT_GE(Compared, 94);
}

INSTANTIATE_TEST_SUITE_P(DebianFonts, FreeTypeOracle, ::testing::ValuesIn(OracleCases), CaseName);

// Terminus as Debian ships it for X11, for the console and for GTK, at 16 pixels: the same font.
TEST(ForeignFonts, TerminusImportsTheSameFromPcfPsfAndOpenType) {
    const Ttipofont1 Pcf = ImportFontFile(TerminusPcf).Font;
    const Ttipofont1 Psf = ImportFontFile(TerminusPsf).Font;
    const Ttipofont1 Otb = ImportFontFile(TerminusOtb, {16}).Font;
    for (const Ttipofont1* Other : {&Psf, &Otb}) {
        EXPECT_EQ(RowsOf(*Other), RowsOf(Pcf));
        for (int Slot = SlotOfCode(32); Slot < GlyphSlots; ++Slot)
            EXPECT_EQ(Other->Letters[Slot], Pcf.Letters[Slot]) << "slot " << Slot;
    }
}

// The most common bitmap font and the largest come in with what they hold past code 126 counted.
TEST(ForeignFonts, WhatFf1CannotHoldIsCountedAndTheRestComesIn) {
    const TImported Fixed6x13 = ImportFontFile(Fixed);
    EXPECT_EQ(RowsOf(Fixed6x13.Font), 13);
    EXPECT_EQ(Fixed6x13.Report.Bits, 1);
    EXPECT_EQ(Fixed6x13.Report.Mapping, "Unicode");
    ASSERT_FALSE(Fixed6x13.Report.LeftOut.empty());
    EXPECT_TRUE(Fixed6x13.Report.LeftOut[0].ends_with("glyphs of characters past code 126 "
                                                      "(U+00A0 to U+FFFD)"))
        << Fixed6x13.Report.LeftOut[0];
    const TImported Unifont16 = ImportFontFile(Unifont);
    EXPECT_EQ(RowsOf(Unifont16.Font), 16);
    EXPECT_EQ(Unifont16.Report.Placed, 128);
    EXPECT_TRUE(Unifont16.Report.LeftOut[0].starts_with("56,")) << Unifont16.Report.LeftOut[0];
}

TEST(ForeignFonts, AStrikeIsChosenBySizeAndAnOutlineDrawnAtAny) {
    const TImported Otb = ImportFontFile(TerminusOtb);
    EXPECT_EQ(Otb.Report.Strikes, (std::vector<int>{12, 14, 16, 18, 20, 22, 24, 28, 32}));
    EXPECT_EQ(Otb.Report.PixelSize, 12);
    EXPECT_EQ(RowsOf(ImportFontFile(TerminusOtb, {24}).Font), 24);
    try {
        ImportFontFile(TerminusOtb, {13});
        FAIL() << "a strike of 13 pixels was read";
    } catch (const EFontError& Refused) {
        EXPECT_TRUE(Refused.Message.ends_with(
            "it holds strikes of 12, 14, 16, 18, 20, 22, 24, 28, 32 pixels, not 13."))
            << Refused.Message;
    }
    const TImported Outline = ImportFontFile(DejaVu, {40});
    EXPECT_EQ(Outline.Report.Bits, 8);
    EXPECT_TRUE(Outline.Report.Strikes.empty());
    EXPECT_GT(RowsOf(Outline.Font), 40);
}

// Drawn at 254 pixels, DejaVu's ascent and descent reach past the 254 rows FF_1 holds; what reaches
// past them is cut and named.
TEST(ForeignFonts, GlyphsPastTheLargestCellAreCutAndNamed) {
    const TImported Read = ImportFontFile(DejaVu, {TallestGlyph});
    EXPECT_EQ(RowsOf(Read.Font), TallestGlyph);
    const auto Cut = std::find_if(
        Read.Report.LeftOut.begin(), Read.Report.LeftOut.end(),
        [](const std::string& Line) { return Line.find("cut at 254 rows") != std::string::npos; });
    ASSERT_NE(Cut, Read.Report.LeftOut.end());
    EXPECT_NE(Cut->find(" (slot "), std::string::npos) << *Cut;
}

// A BDF font made here: one glyph "A" of the given rows of hex at Depth bits a pixel, Width wide.
std::string OneGlyphBdf(int Depth, int Width, const std::vector<std::string>& Rows,
                        int Encoding = 65, int Left = 0) {
    std::string Text = "STARTFONT 2.1\nFONT -x-test\nSIZE " + std::to_string(Rows.size()) +
                       " 72 72 " + std::to_string(Depth) + "\nFONTBOUNDINGBOX " +
                       std::to_string(Width) + " " + std::to_string(Rows.size()) +
                       " 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT " + std::to_string(Rows.size()) +
                       "\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING " +
                       std::to_string(Encoding) + "\nDWIDTH " + std::to_string(Width) + " 0\nBBX " +
                       std::to_string(Width) + " " + std::to_string(Rows.size()) + " " +
                       std::to_string(Left) + " 0\nBITMAP\n";
    for (const std::string& Row : Rows)
        Text += Row + "\n";
    return Text + "ENDCHAR\nENDFONT\n";
}

struct TDepthCase {
    const char* Name;
    int Depth;
    std::string Row;
    std::array<int, 3> Bounds;
    int InkBrightness;
    TBytes Codes;
};

// Levels by brightness to the nearest of 0, 85, 170 and 255, rounding; or at the bounds given; one
// bit at the ink level chosen.
const TDepthCase DepthCases[] = {
    // 4 bits: 0, 2 (34), 3 (51), 7 (119), 8 (136), 12 (204), 13 (221), 15.
    {"FourBitsToTheNearest", 4, "0237 8CDF", NearestLevelBounds, 3, {0, 0, 2, 2, 3, 3, 1, 1}},
    {"FourBitsAtBoundsGiven", 4, "0237 8CDF", {30, 120, 250}, 3, {0, 2, 2, 2, 3, 3, 3, 1}},
    // 8 bits: 42 and 43 either side of the first bound, 127 and 128, 212 and 213.
    {"EightBitsRoundNotTruncate", 8, "2A2B 7F80 D4D5", NearestLevelBounds, 3, {0, 2, 2, 3, 3, 1}},
    {"OneBitAtTheInkChosen", 1, "A0", NearestLevelBounds, 2, {3, 0, 3, 0}},
    {"TwoBitsAsTheyAre", 2, "1B", NearestLevelBounds, 3, {0, 2, 3, 1}},
};

class BdfDepth : public ::testing::TestWithParam<TDepthCase> {};

TEST_P(BdfDepth, LevelsGoByBrightness) {
    TTempFolder Folder;
    std::string Row = GetParam().Row;
    Row.erase(std::remove(Row.begin(), Row.end(), ' '), Row.end());
    const int Width = static_cast<int>(GetParam().Codes.size());
    const std::string Path =
        Folder.Write("depth.bdf", BytesOf(OneGlyphBdf(GetParam().Depth, Width, {Row})));
    TImportOptions Options;
    Options.LevelBounds = GetParam().Bounds;
    Options.InkBrightness = GetParam().InkBrightness;
    const TImported Read = ImportFontFile(Path, Options);
    EXPECT_EQ(Read.Report.Bits, GetParam().Depth);
    EXPECT_EQ(Read.Font.Letters[SlotOfCode('A')].Data, GetParam().Codes);
}

INSTANTIATE_TEST_SUITE_P(Depths, BdfDepth, ::testing::ValuesIn(DepthCases), CaseName);

struct TEdgeCase {
    const char* Name;
    std::string Text;
    // What the report names as left out, or "" for nothing.
    const char* LeftOut;
};

const TEdgeCase EdgeCases[] = {
    {"EncodingPastTheSlots", OneGlyphBdf(2, 1, {"C0"}, 0x2603),
     "1 glyph of characters past code 126 (U+2603 to U+2603)"},
    {"ASymbolOfCodePage850", OneGlyphBdf(2, 1, {"C0"}, 0x263A), ""},
    {"WiderThan255", OneGlyphBdf(1, 300, {std::string(76, 'F')}),
     "1 glyph cut at 255 pixels wide: A (slot 66)"},
    {"InkLeftOfTheOrigin", OneGlyphBdf(1, 2, {"C0"}, 65, -1),
     "1 glyph widened on the left to hold its ink left of the origin: A (slot 66)"},
    {"InkWhollyLeftOfTheOrigin", OneGlyphBdf(1, 2, {"C0"}, 65, -5),
     "1 glyph widened on the left to hold its ink left of the origin: A (slot 66)"},
    // Slot 0's character is named, never written as the byte a terminal does not show.
    {"AControlCharacterIsNamed", OneGlyphBdf(1, 2, {"C0"}, 127, -1),
     "1 glyph widened on the left to hold its ink left of the origin: U+007F (slot 0)"},
    {"NoRoomToWiden", OneGlyphBdf(1, 255, {"E0" + std::string(62, '0')}, 65, -2),
     "1 glyph with ink left of the origin cut off: A (slot 66)"},
    {"NoGlyphs",
     "STARTFONT 2.1\nFONT -x-empty\nSIZE 8 72 72\nFONTBOUNDINGBOX 1 1 0 0\nCHARS 0\n"
     "ENDFONT\n",
     ""},
};

class ForeignEdge : public ::testing::TestWithParam<TEdgeCase> {};

TEST_P(ForeignEdge, ComesInWithWhatIsCutNamed) {
    TTempFolder Folder;
    const TImported Read = ImportFontFile(Folder.Write("edge.bdf", BytesOf(GetParam().Text)), {});
    const std::string LeftOut = GetParam().LeftOut;
    EXPECT_EQ(Read.Report.LeftOut,
              LeftOut.empty() ? std::vector<std::string>{} : std::vector<std::string>{LeftOut});
}

INSTANTIATE_TEST_SUITE_P(Fonts, ForeignEdge, ::testing::ValuesIn(EdgeCases), CaseName);

// A BDF of glyphs A and B on one baseline: A a bar of ARows rows standing ABottom rows above it
// (below for less than 0), and B an 8 x 8 square standing on it.
std::string TallBdf(int ARows, int ABottom) {
    std::string Text = "STARTFONT 2.1\nFONT -x-tall\nSIZE 8 72 72\nFONTBOUNDINGBOX 8 " +
                       std::to_string(ARows) +
                       " 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 8\n"
                       "FONT_DESCENT 0\nENDPROPERTIES\nCHARS 2\nSTARTCHAR A\nENCODING 65\n"
                       "DWIDTH 1 0\nBBX 1 " +
                       std::to_string(ARows) + " 0 " + std::to_string(ABottom) + "\nBITMAP\n";
    for (int Row = 0; Row < ARows; ++Row)
        Text += "80\n";
    Text += "ENDCHAR\nSTARTCHAR B\nENCODING 66\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n";
    for (int Row = 0; Row < 8; ++Row)
        Text += "FF\n";
    return Text + "ENDCHAR\nENDFONT\n";
}

// A cell taller than FF_1's 254 rows keeps the rows that hold the most glyphs' ink: the 8 x 8
// square on the baseline comes in whole beside a bar of 300 rows, which is cut; a glyph whose ink
// lies wholly outside the rows kept is named apart, never as merely cut.
TEST(ForeignFonts, ATallCellKeepsTheRowsOfTheMostGlyphsInk) {
    TTempFolder Folder;
    const TImported Read = ImportFontFile(Folder.Write("tall.bdf", BytesOf(TallBdf(300, 0))));
    ASSERT_EQ(RowsOf(Read.Font), TallestGlyph);
    const TLetter& Square = Read.Font.Letters[SlotOfCode('B')];
    int Ink = 0;
    for (const std::uint8_t Code : Square.Data)
        Ink += Code != 0;
    EXPECT_EQ(Ink, 64);
    for (int Row = TallestGlyph - 8; Row < TallestGlyph; ++Row)
        EXPECT_NE(Square.Code(0, Row), 0) << "row " << Row;
    EXPECT_EQ(
        Read.Report.LeftOut,
        std::vector<std::string>{"1 glyph cut at 254 rows, the tallest FF_1 glyph: A (slot 66)"});
    // The bar far below the square's baseline: the square's rows are kept, the bar's ink is lost.
    const TImported Apart = ImportFontFile(Folder.Write("apart.bdf", BytesOf(TallBdf(10, -300))));
    EXPECT_EQ(Apart.Report.LeftOut,
              std::vector<std::string>{
                  "1 glyph lost all its ink, which lay past the rows or columns FF_1 holds (254 "
                  "rows of the glyphs' cell, 255 pixels wide): A (slot 66)"});
}

// DejaVu Sans at 14 pixels draws "J" and "j" with ink a column left of the origin: each comes in
// one column wider, whole, and the report says so.
TEST(ForeignFonts, InkLeftOfTheOriginWidensTheGlyph) {
    const TImported Read = ImportFontFile(DejaVu, {14});
    EXPECT_NE(std::find(Read.Report.LeftOut.begin(), Read.Report.LeftOut.end(),
                        "2 glyphs widened on the left to hold their ink left of the origin: J "
                        "(slot 75), j (slot 107)"),
              Read.Report.LeftOut.end())
        << ::testing::PrintToString(Read.Report.LeftOut);
    for (const std::string& Line : Read.Report.LeftOut)
        EXPECT_EQ(Line.find("cut"), std::string::npos) << Line;
}

TEST(ForeignFonts, ASymbolGoesToItsCodesSlot) {
    TTempFolder Folder;
    const TImported Read =
        ImportFontFile(Folder.Write("smile.bdf", BytesOf(OneGlyphBdf(2, 1, {"C0"}, 0x263A))));
    EXPECT_TRUE(Read.Font.Letters[SlotOfCode(1)].Present);
    EXPECT_EQ(Read.Report.Placed, 1);
}

// X11's 8-bit fonts draw the DEC special graphics at codes 1 to 31, which are control characters
// in ISO 8859: they come in as the characters they draw, which code page 850 has none of below
// code 127, so the symbol slots stay empty and the report, and ff1 info, name them and say why.
TEST(LowCodes, TheDecGraphicsOfX11FontsAreNamedAndLeaveTheSymbolSlotsEmpty) {
    const std::string Latin1 = Misc + "ter-u16n_iso-8859-1.pcf.gz";
    const TImported Read = ImportFontFile(Latin1);
    // ISO 8859-1 has two of the symbols, the pilcrow and the section sign, at codes of their own.
    for (int Slot = SlotOfCode(1); Slot <= SlotOfCode(31); ++Slot)
        EXPECT_EQ(Read.Font.Letters[Slot].Present,
                  CharacterOfSlot(Slot) == 0xB6 || CharacterOfSlot(Slot) == 0xA7)
            << "slot " << Slot;
    const std::string Named = "27 glyphs of the DEC special graphics X11's fonts draw at codes 1 "
                              "to 31 (\u25C6 \u2592 \u2409 \u240C \u240D \u240A \u00B0 "
                              "\u00B1 \u2424 \u240B \u2518 \u2510 \u250C \u2514 \u253C "
                              "\u2500 \u251C \u2524 \u2534 \u252C \u2502 \u2264 \u2265 "
                              "\u03C0 \u2260 \u00A3 \u00B7), which code page 850 has none of "
                              "below code 127";
    EXPECT_NE(std::find(Read.Report.LeftOut.begin(), Read.Report.LeftOut.end(), Named),
              Read.Report.LeftOut.end());
    const TRun Info = Ff1({"info", Latin1});
    EXPECT_NE(Info.Out.find("left out: " + Named + "\n"), std::string::npos) << Info.Out;
    const TImported Fixed = ImportFontFile(Misc + "6x13-ISO8859-1.pcf.gz");
    EXPECT_FALSE(Fixed.Font.Letters[SlotOfCode(1)].Present);
    EXPECT_TRUE(Fixed.Report.LeftOut[1].starts_with("31 glyphs of the DEC special graphics"))
        << Fixed.Report.LeftOut[1];
}

// What X11's fonts draw at codes 1 to 31 is the DEC graphic of each code: a font that has both
// draws them the same, Terminus at its own code points and the 8-bit fonts at those of ISO 8859-1.
TEST(LowCodes, EachCodeHoldsTheDecGraphicTheTableNames) {
    for (const auto& [File, Least] : {std::pair{TerminusPcf, 27}, std::pair{Fixed, 0},
                                      std::pair{Misc + "6x13-ISO8859-1.pcf.gz", 4}}) {
        TFreeTypeFace Face(File, ImportFontFile(File).Report.PixelSize);
        int Same = 0;
        for (int Code = 1; Code < 32; ++Code) {
            const FT_UInt AtCode = FT_Get_Char_Index(Face.Face, Code);
            const FT_UInt Graphic = FT_Get_Char_Index(Face.Face, LineDrawingOfCode(Code));
            if (AtCode == 0 || Graphic == 0)
                continue;
            std::vector<std::string> Drawings;
            for (const FT_UInt Glyph : {AtCode, Graphic}) {
                ASSERT_EQ(FT_Load_Glyph(Face.Face, Glyph, FT_LOAD_RENDER), 0);
                const FT_Bitmap& Bitmap = Face.Face->glyph->bitmap;
                Drawings.emplace_back(reinterpret_cast<const char*>(Bitmap.buffer),
                                      std::size_t(Bitmap.pitch) * Bitmap.rows);
            }
            EXPECT_EQ(Drawings[0], Drawings[1]) << File << " code " << Code;
            ++Same;
        }
        EXPECT_GE(Same, Least) << File;
    }
}

struct TLowCodesCase {
    const char* Name;
    std::string File;
    // How the report names codes 1 to 31, and whether their glyphs fill the symbol slots.
    std::string Mapping;
    std::string LeftOut;
    bool Symbols;
};

// A BDF of the X11 kind with glyphs at codes 1 to 31, under Registry and Encoding.
std::string LowCodesBdf(const std::string& Registry, const std::string& Encoding,
                        const std::string& Comment = {}) {
    std::string Text = "STARTFONT 2.1\n" + Comment +
                       "FONT -x-low\nSIZE 2 72 72\n"
                       "FONTBOUNDINGBOX 1 2 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 2\nFONT_DESCENT "
                       "0\nCHARSET_REGISTRY \"" +
                       Registry + "\"\nCHARSET_ENCODING \"" + Encoding +
                       "\"\nENDPROPERTIES\nCHARS 2\n";
    for (const int Code : {1, 65})
        Text += "STARTCHAR c" + std::to_string(Code) + "\nENCODING " + std::to_string(Code) +
                "\nDWIDTH 1 0\nBBX 1 2 0 0\nBITMAP\n80\n00\nENDCHAR\n";
    return Text + "ENDFONT\n";
}

const TLowCodesCase LowCodesCases[] = {
    {"X11Latin1", Misc + "6x13-ISO8859-1.pcf.gz",
     "Unicode; codes 1 to 31 as the DEC special graphics X11's fonts draw", "DEC special graphics",
     false},
    // GNU Unifont draws the control characters' names there, not the DEC graphics.
    {"ControlPicturesOfUnifont", Unifont, "Unicode",
     "31 glyphs of control characters (U+0001 to U+001F), which in the font's encoding are not "
     "the symbols slots 2 to 32 hold (code page 850's \u263A to \u25BC)",
     true},
    {"IbmPcCodePage", "ibm.bdf", "CP437 through Unicode; codes 1 to 31 as code page 850's symbols",
     "", true},
    {"CodesOfNoKnownSet", "own.bdf",
     "the font's own codes taken as code page 850's; codes 1 to 31 as code page 850's symbols", "",
     true},
    {"Iso10646Bdf", "unicode.bdf",
     "Unicode; codes 1 to 31 as the DEC special graphics X11's fonts draw",
     "1 glyph of the DEC special graphics", false},
    // A BDF that earlier versions wrote: the symbols at codes 1 to 31, said in its comment.
    {"EarlierTessolvaneBdf", "earlier.bdf", "Unicode; codes 1 to 31 as code page 850's symbols", "",
     true},
};

class LowCodesOf : public ::testing::TestWithParam<TLowCodesCase> {};

TEST_P(LowCodesOf, ComeInAsTheFontsEncodingSays) {
    TTempFolder Folder;
    const std::map<std::string, std::string> Made = {
        {"ibm.bdf", LowCodesBdf("MICROSOFT", "CP437")},
        {"own.bdf", LowCodesBdf("OWN", "1")},
        {"unicode.bdf", LowCodesBdf("ISO10646", "1")},
        {"earlier.bdf",
         LowCodesBdf("ISO10646", "1",
                     "COMMENT FF_1 font: slot s has ENCODING s - 1, and slot 0 ENCODING 127\n")}};
    const auto Found = Made.find(GetParam().File);
    const std::string File = Found == Made.end()
                                 ? GetParam().File
                                 : Folder.Write(GetParam().File, BytesOf(Found->second));
    const TImported Read = ImportFontFile(File);
    EXPECT_EQ(Read.Report.Mapping, GetParam().Mapping);
    EXPECT_EQ(Read.Font.Letters[SlotOfCode(1)].Present, GetParam().Symbols);
    const auto Says = [&](const std::string& Words) {
        return std::any_of(Read.Report.LeftOut.begin(), Read.Report.LeftOut.end(),
                           [&](const std::string& Line) { return Line.find(Words) != Line.npos; });
    };
    if (GetParam().LeftOut.empty())
        EXPECT_FALSE(Says("control characters") || Says("DEC special graphics"))
            << ::testing::PrintToString(Read.Report.LeftOut);
    else
        EXPECT_TRUE(Says(GetParam().LeftOut)) << ::testing::PrintToString(Read.Report.LeftOut);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LowCodesOf, ::testing::ValuesIn(LowCodesCases), CaseName);

// gzip of Bytes, as the console's fonts are shipped.
std::string Gzipped(const std::string& Bytes) {
    z_stream Stream{};
    deflateInit2(&Stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string Out(deflateBound(&Stream, Bytes.size()), '\0');
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data()));
    Stream.avail_in = static_cast<uInt>(Bytes.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
    Stream.avail_out = static_cast<uInt>(Out.size());
    deflate(&Stream, Z_FINISH);
    Out.resize(Stream.total_out);
    deflateEnd(&Stream);
    return Out;
}

// A PSF1 font of 256 glyphs 8 x 2, glyph g's rows g and 0, with or without a table that gives
// glyph 65 the characters A and U+0391 and glyph 66 a sequence only.
std::string Psf1(bool Table) {
    std::string Bytes = {0x36, 0x04, static_cast<char>(Table ? 0x02 : 0x00), 2};
    for (int Glyph = 0; Glyph < 256; ++Glyph) {
        Bytes += static_cast<char>(Glyph);
        Bytes += '\0';
    }
    for (int Glyph = 0; Table && Glyph < 256; ++Glyph) {
        std::vector<unsigned> Entry;
        if (Glyph == 65)
            Entry = {'A', 0x391};
        if (Glyph == 66)
            Entry = {0xFFFE, 'B', 0x301};
        Entry.push_back(0xFFFF);
        for (const unsigned Value : Entry) {
            Bytes += static_cast<char>(Value & 0xFF);
            Bytes += static_cast<char>(Value >> 8);
        }
    }
    return Bytes;
}

TEST(ForeignFonts, Psf1ComesInByItsTableOrByItsGlyphNumbers) {
    TTempFolder Folder;
    const TImported Numbered = ImportFontFile(Folder.Write("plain.psf", BytesOf(Psf1(false))));
    EXPECT_EQ(Numbered.Report.Placed, 128);
    EXPECT_EQ(Numbered.Font.Letters[SlotOfCode('A')].Data[1], 1)
        << "glyph 65's first row is 0x41: its second pixel is ink";
    const TImported Tabled = ImportFontFile(Folder.Write("table.psf", BytesOf(Psf1(true))));
    EXPECT_EQ(Tabled.Report.Placed, 1);
    EXPECT_TRUE(Tabled.Font.Letters[SlotOfCode('A')].Present);
    EXPECT_FALSE(Tabled.Font.Letters[SlotOfCode('B')].Present) << "a sequence is no character";
    EXPECT_EQ(Tabled.Report.LeftOut,
              (std::vector<std::string>{"1 glyph of characters past code 126 (U+0391 to U+0391)",
                                        "254 glyphs without a character"}));
    const TImported Compressed =
        ImportFontFile(Folder.Write("table.psf.gz", BytesOf(Gzipped(Psf1(true)))));
    EXPECT_EQ(Compressed.Font, Tabled.Font);
}

// A PSF2 header of Count glyphs of GlyphBytes each, Width x Rows, with no table.
std::string Psf2Header(std::uint32_t Count, std::uint32_t GlyphBytes, std::uint32_t Rows,
                       std::uint32_t Width) {
    std::string Bytes = "\x72\xB5\x4A\x86";
    for (const std::uint32_t Value : {0u, 32u, 0u, Count, GlyphBytes, Rows, Width})
        for (int Shift = 0; Shift < 32; Shift += 8)
            Bytes += static_cast<char>(Value >> Shift & 0xFF);
    return Bytes;
}

struct TBrokenCase {
    const char* Name;
    const char* File;
    std::function<std::string()> Bytes;
    const char* Reason;
};

const TBrokenCase BrokenCases[] = {
    {"BdfCutInHalf", "cut.bdf",
     [] {
         const std::string Text = OneGlyphBdf(2, 4, {"1B", "1B"});
         return Text.substr(0, Text.size() / 2);
     },
     "FreeType finds no font in it"},
    {"EmptyFile", "empty.pcf", [] { return std::string(); }, "FreeType finds no font in it"},
    {"PsfCutShort", "cut.psf", [] { return Psf1(false).substr(0, 100); },
     "the file ends before its 256 glyphs of 2 bytes each"},
    {"PsfOfNoKnownMagic", "other.psf", [] { return std::string("PSF3 and more"); },
     "it starts with neither PSF1's nor PSF2's magic number"},
    {"CompressedCutShort", "cut.psf.gz",
     [] {
         const std::string Packed = Gzipped(Psf1(true));
         return Packed.substr(0, Packed.size() / 2);
     },
     "its compressed data is cut short or damaged"},
    {"PcfCompressedCutShort", "cut.pcf.gz",
     [] {
         std::ifstream In(Fixed, std::ios::binary);
         const std::string Packed((std::istreambuf_iterator<char>(In)),
                                  std::istreambuf_iterator<char>());
         return Packed.substr(0, Packed.size() / 2);
     },
     "its compressed data is cut short or damaged"},
    // Found by the fuzzer: a header naming four billion glyphs of no pixels each.
    {"Psf2GlyphsOfNoPixels", "none.psf", [] { return Psf2Header(0xFFFFFFFFu, 0, 0, 8); },
     "its glyphs of 8 x 0 pixels have none"},
    {"EmptyPsf", "empty.psf", [] { return std::string(); },
     "it starts with neither PSF1's nor PSF2's magic number"},
    {"Psf2GlyphsThatDoNotFit", "wide.psf", [] { return Psf2Header(1, 1, 8, 9) + "x"; },
     "its glyphs of 9 x 8 pixels do not take the 1 bytes it gives"},
};

class BrokenFont : public ::testing::TestWithParam<TBrokenCase> {};

TEST_P(BrokenFont, IsRefusedWithTheFileAndTheReason) {
    TTempFolder Folder;
    const std::string Path = Folder.Write(GetParam().File, BytesOf(GetParam().Bytes()));
    try {
        ImportFontFile(Path);
        FAIL() << "a broken font was read";
    } catch (const EFontError& Refused) {
        EXPECT_TRUE(Refused.Message.starts_with("Cannot read \"" + Path + "\"")) << Refused.Message;
        EXPECT_NE(Refused.Message.find(GetParam().Reason), std::string::npos) << Refused.Message;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFont, ::testing::ValuesIn(BrokenCases), CaseName);

struct TPsfTableCase {
    const char* Name;
    std::string File;
    // A PSF1 header of 16 rows of one byte a glyph.
    std::string Header;
    // How many characters with a slot the table must list at least, and how many symbols of codes
    // 1 to 31.
    int Characters;
    int Symbols;
};

const TPsfTableCase PsfTableCases[] = {
    {"Terminus", TerminusPsf, std::string("\x36\x04\x03\x10"), 95, 0},
    // A console font whose table gives the PC's symbols at glyphs 1 to 31, as code page 437 does.
    {"SymbolsOfThePc", "/usr/share/consolefonts/Ethiopian-Fixed16.psf.gz",
     std::string("\x36\x04\x03\x10"), 126, 31},
};

class PsfTable : public ::testing::TestWithParam<TPsfTableCase> {};

// A console font comes in by its Unicode table as psfxtable (kbd) reads that table: each
// character a slot holds, the symbols of slots 2 to 32 among them, in the glyph psfxtable lists it
// at.
TEST_P(PsfTable, IsReadAsPsfxtableReadsIt) {
    TTempFolder Folder;
    std::string Bytes;
    gzFile In = gzopen(GetParam().File.c_str(), "rb");
    ASSERT_NE(In, nullptr);
    char Buffer[4096];
    for (int Read; (Read = gzread(In, Buffer, sizeof Buffer)) > 0;)
        Bytes.append(Buffer, static_cast<std::size_t>(Read));
    gzclose(In);
    const std::string Plain = Folder.Write("console.psf", BytesOf(Bytes));
    const TChildRun Table =
        RunChild({"/usr/bin/psfxtable", "-i", Plain, "-ot", Folder.PathOf("table.txt")});
    ASSERT_EQ(Table.Exit, 0) << Table.Err;
    ASSERT_EQ(Bytes.substr(0, 4), GetParam().Header);
    const Ttipofont1 Font = ImportFontFile(Plain).Font;
    std::ifstream Lines(Folder.PathOf("table.txt"));
    int Checked = 0;
    int Symbols = 0;
    for (std::string Line; std::getline(Lines, Line);) {
        if (!Line.starts_with("0x"))
            continue;
        const int Glyph = std::stoi(Line.substr(2, 3), nullptr, 16);
        std::istringstream Characters(Line.substr(Line.find('\t') + 1));
        for (std::string Word; Characters >> Word;) {
            const auto Character = static_cast<char32_t>(std::stoul(Word.substr(2), nullptr, 16));
            const int Slot = SlotOfGlyphCharacter(Character);
            if (Slot < 0)
                continue;
            const TLetter& Letter = Font.Letters[Slot];
            for (int Row = 0; Row < 16; ++Row)
                for (int Column = 0; Column < 8; ++Column)
                    EXPECT_EQ(Letter.Code(Column, Row) != 0,
                              (Bytes[4 + Glyph * 16 + Row] >> (7 - Column) & 1) != 0)
                        << Word << " at " << Column << ", " << Row;
            ++Checked;
            Symbols += Slot >= SlotOfCode(1) && Slot <= SlotOfCode(31);
        }
    }
    // A character may be listed at more than one glyph, each of the same picture.
    EXPECT_GE(Checked, GetParam().Characters);
    EXPECT_GE(Symbols, GetParam().Symbols);
}

INSTANTIATE_TEST_SUITE_P(ConsoleFonts, PsfTable, ::testing::ValuesIn(PsfTableCases), CaseName);

// ff1 takes each option only for the kinds it applies to, and says what was left out.
TEST(ForeignFonts, Ff1ImportTakesTheOptionsOfEachKind) {
    TTempFolder Folder;
    const TRun Imported = Ff1({"import", "--size", "14", TerminusOtb, Folder.PathOf("ter.ff1")});
    EXPECT_EQ(Imported.Exit, ExitOk) << Imported.Err;
    EXPECT_NE(Imported.Err.find("ff1: left out: 1,171 glyphs of characters past code 126"),
              std::string::npos)
        << Imported.Err;
    const TRun Info = Ff1({"info", "--size", "14", TerminusOtb});
    EXPECT_TRUE(Info.Out.starts_with(TerminusOtb + ": OpenType bitmap font, as FF_1 glyph "
                                                   "height 14, widest glyph 8\n127 glyphs placed: "
                                                   "Unicode; codes 1 to 31 as the DEC special "
                                                   "graphics X11's fonts draw; 14 pixels (strikes "
                                                   "of 12, 14"))
        << Info.Out;
    for (const auto& [Arguments, Said] :
         {std::pair{std::vector<std::string>{"--size", "14", Fixed},
                    "--size is for fonts of several strikes or outlines"},
          std::pair{std::vector<std::string>{"--levels", "1,2,3", TerminusPsf},
                    "--levels is for fonts of more than 2 bits a pixel"},
          std::pair{std::vector<std::string>{"--ink", "grey", DejaVu},
                    "--ink is for fonts of 1 bit a pixel"},
          std::pair{std::vector<std::string>{"--levels", "9,5,200", DejaVu},
                    "--levels takes three rising brightnesses"}}) {
        std::vector<std::string> Command = {"import"};
        Command.insert(Command.end(), Arguments.begin(), Arguments.end());
        Command.push_back(Folder.PathOf("refused.ff1"));
        const TRun Refused = Ff1(Command);
        EXPECT_EQ(Refused.Exit, ExitUsage);
        EXPECT_NE(Refused.Err.find(Said), std::string::npos) << Refused.Err;
        EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("refused.ff1")));
    }
}

// The README's section on bringing a font in shows ff1 import as a user types it, with what it
// says: each line runs, writes its font and says exactly that.
TEST(ForeignFontsReadme, EveryLineShownRunsAndSaysWhatItShows) {
    std::ifstream Readme(TESSOLVANE_README);
    std::string Line;
    while (std::getline(Readme, Line) && Line != "## Bringing a font in") {
    }
    std::vector<std::pair<std::vector<std::string>, std::string>> Commands;
    while (std::getline(Readme, Line) && !Line.starts_with("## ")) {
        if (Line.starts_with("ff1: ") && !Commands.empty())
            Commands.back().second += Line + "\n";
        if (!Line.starts_with("$ ff1 "))
            continue;
        std::istringstream Words(Line.substr(6));
        auto& [Command, Said] = Commands.emplace_back();
        for (std::string Word; Words >> Word;)
            Command.push_back(Word);
    }
    ASSERT_GE(Commands.size(), 3u);
    TTempFolder Folder;
    for (auto [Command, Said] : Commands) {
        Command.back() = Folder.PathOf(Command.back());
        const TRun Run = Ff1(Command);
        EXPECT_EQ(Run.Exit, 0) << Command.back() << ": " << Run.Err;
        EXPECT_EQ(Run.Err, Said);
        EXPECT_TRUE(std::filesystem::exists(Command.back())) << Command.back();
    }
}

} // namespace
