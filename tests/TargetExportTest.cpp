// Fonts exported for LVGL and Adafruit GFX, proven by what reads them: the files compile as C
// and as C++ against the libraries' documented structures, and readers written from those
// documents draw every glyph exactly as the font holds it, level by level (or by the ink rule).

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/AsExported.h"
#include "interchange/formats/gfx/GfxFormat.h"
#include "interchange/kit/TargetGlyphs.h"
#include "platform/Bitmap.h"
#include "render/Palette.h"
#include "render/TextDrawing.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"
#include "typeface/FontFromTypeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const std::string Fixtures = TESSOLVANE_TARGET_FIXTURES;

// Runs a compiler or a program built here; the output, or a failure with what it said.
std::string RunProgram(const std::vector<std::string>& Arguments) {
    std::vector<std::string> Command = {"/usr/bin/env"};
    Command.insert(Command.end(), Arguments.begin(), Arguments.end());
    const TChildRun Result = RunChild(Command);
    std::string Line;
    for (const std::string& Argument : Arguments)
        Line += Argument + " ";
    EXPECT_EQ(Result.Exit, 0) << Line << "\n" << Result.Out << Result.Err;
    return Result.Out;
}

// The characters' cells a reader printed ("code C" and its rows), by code.
std::map<int, std::vector<std::string>> CellsOf(const std::string& Decoded) {
    std::istringstream Lines(Decoded);
    std::map<int, std::vector<std::string>> Cells;
    int Code = -1;
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.starts_with("code "))
            Code = std::stoi(Line.substr(5));
        else
            Cells[Code].push_back(Line);
    return Cells;
}

// What a reader must print for a font: each glyph of codes 32 to 126, its cell as rows of the
// level each pixel stores.
std::string Expected(const Ttipofont1& Font, const TInkRule& Rule) {
    std::ostringstream Out;
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code) {
        const TLetter* Letter = GlyphOfCode(Font, Code);
        if (!Letter || Letter->Width == 0)
            continue;
        Out << "code " << Code << "\n";
        for (int Row = 0; Row < Letter->Height; ++Row) {
            for (int Column = 0; Column < Letter->Width; ++Column)
                Out << static_cast<int>(Rule.Stored(Letter->Code(Column, Row)));
            Out << "\n";
        }
    }
    return Out.str();
}

// Every glyph of codes 32 to 126 as FreeType loads it from the font's one strike, placed in its
// cell by its bearings and the baseline, in the form of Expected.
std::string FreeTypeCells(const std::string& File, int Rows, int BaseLine) {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    std::ostringstream Out;
    if (FT_Init_FreeType(&Library) != 0 || FT_New_Face(Library, File.c_str(), 0, &Face) != 0 ||
        Face->num_fixed_sizes != 1 || FT_Select_Size(Face, 0) != 0) {
        Out << "FreeType did not load the font";
    } else {
        for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code) {
            if (FT_Get_Char_Index(Face, Code) == 0)
                continue;
            if (FT_Load_Char(Face, Code, FT_LOAD_DEFAULT) != 0) {
                Out << "code " << Code << " did not load\n";
                continue;
            }
            const FT_GlyphSlot Slot = Face->glyph;
            const FT_Bitmap& Bitmap = Slot->bitmap;
            const int Width = static_cast<int>(Slot->advance.x >> 6);
            std::vector<int> Cell(static_cast<std::size_t>(Width * Rows), 0);
            for (unsigned Y = 0; Y < Bitmap.rows; ++Y)
                for (unsigned X = 0; X < Bitmap.width; ++X) {
                    const unsigned char* Row = Bitmap.buffer + Y * Bitmap.pitch;
                    const int Level = Bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                          ? (Row[X / 8] >> (7 - X % 8)) & 1
                                          : (Row[X / 4] >> (6 - 2 * (X % 4))) & 3;
                    const int Top = Rows - BaseLine - Slot->bitmap_top + static_cast<int>(Y);
                    const int Left = Slot->bitmap_left + static_cast<int>(X);
                    if (Top < 0 || Top >= Rows || Left < 0 || Left >= Width)
                        Out << "pixel outside the cell of code " << Code << "\n";
                    else
                        Cell[static_cast<std::size_t>(Top * Width + Left)] = Level;
                }
            Out << "code " << Code << "\n";
            for (int Row = 0; Row < Rows; ++Row) {
                for (int Column = 0; Column < Width; ++Column)
                    Out << Cell[static_cast<std::size_t>(Row * Width + Column)];
                Out << "\n";
            }
        }
    }
    if (Face)
        FT_Done_Face(Face);
    if (Library)
        FT_Done_FreeType(Library);
    return Out.str();
}

// The rows of levels cut to the box of their nonzero levels.
std::vector<std::string> InkedPart(const std::vector<std::string>& Rows) {
    std::size_t Left = std::string::npos, Right = 0, Top = Rows.size(), Bottom = 0;
    for (std::size_t Row = 0; Row < Rows.size(); ++Row)
        for (std::size_t Column = 0; Column < Rows[Row].size(); ++Column)
            if (Rows[Row][Column] != '0') {
                Left = std::min(Left, Column);
                Right = std::max(Right, Column + 1);
                Top = std::min(Top, Row);
                Bottom = std::max(Bottom, Row + 1);
            }
    std::vector<std::string> Part;
    for (std::size_t Row = Top; Row < Bottom; ++Row)
        Part.push_back(Rows[Row].substr(Left, Right - Left));
    return Part;
}

struct TTargetFont {
    const char* Name;
    std::function<Ttipofont1()> Font;
    // GFX holds offsets up to 127 rows from the baseline only.
    bool GfxHoldsIt = true;
};

Ttipofont1 Sample(const char* Name) {
    Ttipofont1 Font;
    LoadFont(std::string(TESSOLVANE_SAMPLES) + "/" + Name, Font);
    return Font;
}

Ttipofont1 Sparse() {
    Ttipofont1 Font = EmptyFont(5);
    PlaceGlyph(Font, SlotOfCode('!'), GlyphOf({{1}, {1}, {2}, {0}, {3}}));
    PlaceGlyph(Font, SlotOfCode('H'),
               GlyphOf({{1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}}));
    PlaceGlyph(Font, SlotOfCode(' '), GlyphOf({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    PlaceGlyph(Font, SlotOfCode('~'), GlyphOf({{2, 3}, {0, 0}, {0, 0}, {0, 0}, {3, 2}}));
    // A control character's glyph, which no target takes.
    PlaceGlyph(Font, SlotOfCode(7), GlyphOf({{1}, {1}, {1}, {1}, {1}}));
    return Font;
}

Ttipofont1 Tallest() {
    Ttipofont1 Font = EmptyFont(TallestGlyph);
    TLetter Bar{std::vector<std::uint8_t>(TallestGlyph * 2, 1), 2, TallestGlyph, true};
    Bar.Code(0, 0) = 2;
    Bar.Code(1, TallestGlyph - 1) = 3;
    PlaceGlyph(Font, SlotOfCode('|'), Bar);
    return Font;
}

const TTargetFont TargetFonts[] = {
    {"DejaVuSample", [] { return Sample("DejaVuSans-11.ff1"); }},
    {"SerifSample", [] { return Sample("Serif-17.ff1"); }},
    {"Typeface56", [] { return FontFromTypeface("DejaVu Sans", 56); }},
    {"EmptySlotsAndAGlyphOfWidth1", Sparse},
    {"TallestGlyph", Tallest, false},
};

class TargetExport : public ::testing::TestWithParam<TTargetFont> {
protected:
    void SetUp() override {
        Font = GetParam().Font();
        FontFile = Folder.Write("font.ff1", {});
        SaveFont(FontFile, Font);
        LoadFont(FontFile, Font);
    }

    TTempFolder Folder;
    Ttipofont1 Font;
    std::string FontFile;
};

TEST_P(TargetExport, LvglCompilesAsCAndCxxAndReadsBackLevelByLevel) {
    const std::string Source = Folder.PathOf("tess_font.c");
    const TRun Export = Ff1({"export", FontFile, Source});
    ASSERT_EQ(Export.Exit, 0) << Export.Err;
    const std::vector<std::string> Flags = {"-Wall", "-Wextra", "-Werror",
                                            "-DLV_LVGL_H_INCLUDE_SIMPLE", "-I" + Fixtures};
    // LVGL 8.3 (with and without user data), 9.0, 9.2 and the development sources, which declare
    // lv_font_t's fields in orders of their own; each compiled as C and as C++ is read back.
    const std::vector<std::vector<std::string>> Versions = {
        {"-DLVGL_VERSION_MAJOR=8"},
        {"-DLVGL_VERSION_MAJOR=8", "-DLV_USE_USER_DATA=0"},
        {"-DLVGL_VERSION_MAJOR=9", "-DLVGL_VERSION_MINOR=0"},
        {"-DLVGL_VERSION_MAJOR=9"},
        {"-DLVGL_VERSION_MAJOR=9", "-DLVGL_VERSION_MINOR=6"}};
    for (const std::vector<std::string>& Version : Versions) {
        for (const bool Cxx : {false, true}) {
            const std::string Object = Folder.PathOf(Cxx ? "font-cxx.o" : "font.o");
            std::vector<std::string> Compile =
                Cxx ? std::vector<std::string>{"c++", "-std=c++20", "-x", "c++"}
                    : std::vector<std::string>{"cc", "-std=c11"};
            for (const std::string& Word : {std::string("-c"), Source, std::string("-o"), Object})
                Compile.push_back(Word);
            Compile.insert(Compile.end(), Version.begin(), Version.end());
            Compile.insert(Compile.end(), Flags.begin(), Flags.end());
            RunProgram(Compile);
            std::vector<std::string> Link = {
                "c++",     "-std=c++20",    "-Wall",           "-Wextra",
                "-Werror", "-I" + Fixtures, "-DFONT=tess_font"};
            if (Cxx)
                Link.push_back("-DFONT_IS_CXX");
            Link.insert(Link.end(), Version.begin(), Version.end());
            for (const std::string& Word : {Fixtures + "/LvglDecoder.cpp", Object,
                                            std::string("-o"), Folder.PathOf("decode")})
                Link.push_back(Word);
            RunProgram(Link);
            EXPECT_EQ(RunProgram({Folder.PathOf("decode")}), Expected(Font, TInkRule{}))
                << ::testing::PrintToString(Version) << (Cxx ? " as C++" : " as C");
        }
    }
}

// The binary font through a reader that loads it as LVGL's loader does, proven below on the
// converter's own binary font.
TEST_P(TargetExport, LvglBinaryLoadsAndReadsBackLevelByLevel) {
    const std::string Font = Folder.PathOf("tess_font.bin");
    const TRun Export = Ff1({"export", FontFile, Font});
    ASSERT_EQ(Export.Exit, 0) << Export.Err;
    RunProgram({"c++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-I" + Fixtures,
                Fixtures + "/LvglBinDecoder.cpp", "-o", Folder.PathOf("load")});
    EXPECT_EQ(RunProgram({Folder.PathOf("load"), Font}), Expected(this->Font, TInkRule{}));
}

TEST_P(TargetExport, GfxCompilesAsCxxAndReadsBackByTheInkRule) {
    const std::string Header = Folder.PathOf("TessFont.h");
    const TRun Export = Ff1({"export", "--ink", "grey,white", FontFile, Header});
    if (!GetParam().GfxHoldsIt) {
        EXPECT_EQ(Export.Exit, 2);
        EXPECT_NE(Export.Err.find("does not fit Adafruit GFX: yOffset would be -254"),
                  std::string::npos)
            << Export.Err;
        return;
    }
    ASSERT_EQ(Export.Exit, 0) << Export.Err;
    const int BaseLine = BaseLineOf(Font, {});
    RunProgram({"c++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-I" + Fixtures,
                "-DFONT=TessFont", "-DFONT_HEADER=\"" + Header + "\"",
                "-DBASE_LINE=" + std::to_string(BaseLine), Fixtures + "/GfxDecoder.cpp", "-o",
                Folder.PathOf("decode")});
    const TInkRule Rule{1, {false, true, false, true}};
    const std::string Decoded = RunProgram({Folder.PathOf("decode")});
    EXPECT_EQ(Decoded, Expected(Font, Rule));
    // The device preview's look of the export is what the export holds: its ink is every pixel
    // that look shows.
    EXPECT_EQ(Decoded, Expected(LookAsExported(Font, &GfxFileFormat(), {.Ink = Rule.Ink}).Font,
                                TInkRule{1, {false, true, true, true}}));
}

// FreeType, which GTK and Pango applications draw text with, reads every glyph of the strike back
// as the font holds it: level by level at 2 bits, by the ink rule at 1.
TEST_P(TargetExport, OtbLoadsInFreeTypeAndFontconfigAndReadsBackExactly) {
    for (const int Bits : {2, 1}) {
        const std::string File = Folder.PathOf("Tess Font.otb");
        const TRun Export = Ff1({"export", "--bits", std::to_string(Bits), FontFile, File});
        if (std::string(GetParam().Name) == "TallestGlyph") {
            EXPECT_NE(Export.Err.find("rows above the baseline would be 254"), std::string::npos)
                << Export.Err;
            return;
        }
        ASSERT_EQ(Export.Exit, 0) << Export.Err;
        const TInkRule Rule = Bits == 2 ? TInkRule{} : TInkRule{1, TTargetOptions{}.Ink};
        EXPECT_EQ(FreeTypeCells(File, RowsOf(Font), BaseLineOf(Font, {})), Expected(Font, Rule))
            << Bits << " bits";
        const std::string Query = RunProgram({"fc-query", File});
        EXPECT_NE(Query.find("family: \"Tess Font\""), std::string::npos) << Query;
        EXPECT_NE(Query.find("pixelsize: " + std::to_string(RowsOf(Font)) + "(f)"),
                  std::string::npos)
            << Query;
    }
}

// The size metrics FreeType reads from a font's one strike: its rows above and below the baseline.
std::pair<long, long> StrikeMetrics(const std::string& File) {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    std::pair<long, long> Metrics = {-1, -1};
    if (FT_Init_FreeType(&Library) == 0 && FT_New_Face(Library, File.c_str(), 0, &Face) == 0 &&
        FT_Select_Size(Face, 0) == 0)
        Metrics = {Face->size->metrics.ascender >> 6, -Face->size->metrics.descender >> 6};
    if (Face)
        FT_Done_Face(Face);
    if (Library)
        FT_Done_FreeType(Library);
    return Metrics;
}

// A BDF stands on the baseline every target takes: FreeType, as X11, FontForge and u8g2's
// converter do, reads its ascent and descent and places each glyph as the OpenType export's.
TEST_P(TargetExport, BdfStandsOnTheBaseLineOfTheOtbExport) {
    for (const int Bits : {2, 1}) {
        const std::string Bdf = Folder.PathOf("font.bdf");
        const TRun Export = Ff1({"export", "--bits", std::to_string(Bits), FontFile, Bdf});
        ASSERT_EQ(Export.Exit, 0) << Export.Err;
        const TInkRule Rule = Bits == 2 ? TInkRule{} : TInkRule{1, TTargetOptions{}.Ink};
        const int BaseLine = BaseLineOf(Font, {});
        EXPECT_EQ(FreeTypeCells(Bdf, RowsOf(Font), BaseLine), Expected(Font, Rule)) << Bits;
        const std::pair<long, long> Cell = {RowsOf(Font) - BaseLine, BaseLine};
        EXPECT_EQ(StrikeMetrics(Bdf), Cell);
        if (std::string(GetParam().Name) == "TallestGlyph")
            continue;
        const std::string Otb = Folder.PathOf("font.otb");
        ASSERT_EQ(Ff1({"export", "--bits", std::to_string(Bits), FontFile, Otb}).Exit, 0);
        EXPECT_EQ(StrikeMetrics(Bdf), StrikeMetrics(Otb));
        EXPECT_EQ(FreeTypeCells(Bdf, RowsOf(Font), BaseLine),
                  FreeTypeCells(Otb, RowsOf(Font), BaseLine));
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TargetExport, ::testing::ValuesIn(TargetFonts), CaseName);

// Each glyph's cell a reader printed shows the inked pixels of the converter's picture of it (dark
// is ink: white 0, light grey 1, dark grey 2, black 3).
void ExpectCellsAsThePicturesShow(const std::string& Decoded, const std::string& Pictures) {
    const auto Cells = CellsOf(Decoded);
    ASSERT_EQ(Cells.size(), 94u);
    for (const auto& [Each, Rows] : Cells) {
        char Name[16];
        std::snprintf(Name, sizeof Name, "%x.png", Each);
        const QImage Picture(QString::fromStdString(Pictures + "/" + Name));
        ASSERT_FALSE(Picture.isNull()) << Name;
        std::vector<std::string> Shown;
        for (int Y = 0; Y < Picture.height(); ++Y) {
            std::string Row;
            for (int X = 0; X < Picture.width(); ++X)
                Row += static_cast<char>('0' + (255 - qRed(Picture.pixel(X, Y))) / 85);
            Shown.push_back(Row);
        }
        EXPECT_EQ(InkedPart(Rows), InkedPart(Shown)) << "code " << Each;
    }
}

// The LVGL readers themselves are proven on LVGL's own converter: DejaVu Sans at 16 pixels, 2
// bits, uncompressed, converted to C, to its binary font and to its pictures of the glyphs; each
// reader draws every glyph's inked pixels as those pictures show them.
class LvglReader : public ::testing::Test {
protected:
    void Convert(const std::string& Format, const std::string& Out) {
        const std::string Converter = TESSOLVANE_LV_FONT_CONV;
        ASSERT_TRUE(std::filesystem::exists(Converter))
            << Converter << " is missing: scripts/install-deps installs it";
        std::vector<std::string> Command = {Converter,
                                            "--format",
                                            Format,
                                            "-o",
                                            Folder.PathOf(Out),
                                            "--font",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                            "-r",
                                            "0x21-0x7E",
                                            "--size",
                                            "16",
                                            "--bpp",
                                            "2",
                                            "--no-compress"};
        RunProgram(Command);
    }

    TTempFolder Folder;
};

TEST_F(LvglReader, DrawsTheConvertersOwnFontAsItsPicturesShowIt) {
    Convert("lvgl", "dejavu16.c");
    Convert("dump", "dump");
    // The converter's C is its own: compiled as it is, without our warnings as errors.
    RunProgram({"cc", "-std=c11", "-DLV_LVGL_H_INCLUDE_SIMPLE", "-I" + Fixtures, "-c",
                Folder.PathOf("dejavu16.c"), "-o", Folder.PathOf("dejavu16.o")});
    RunProgram({"c++", "-std=c++20", "-I" + Fixtures, "-DFONT=dejavu16",
                Fixtures + "/LvglDecoder.cpp", Folder.PathOf("dejavu16.o"), "-o",
                Folder.PathOf("decode")});
    ExpectCellsAsThePicturesShow(RunProgram({Folder.PathOf("decode")}), Folder.PathOf("dump"));
}

TEST_F(LvglReader, LoadsTheConvertersOwnBinaryFontAsItsPicturesShowIt) {
    Convert("bin", "dejavu16.bin");
    Convert("dump", "dump");
    RunProgram({"c++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-I" + Fixtures,
                Fixtures + "/LvglBinDecoder.cpp", "-o", Folder.PathOf("load")});
    ExpectCellsAsThePicturesShow(RunProgram({Folder.PathOf("load"), Folder.PathOf("dejavu16.bin")}),
                                 Folder.PathOf("dump"));
}

// A line set with the installed OpenType font by Pango, as GTK applications set it, shows the
// glyphs ff1 render draws, level by level and column by column, with any letter spacing.
TEST(OtbOnTheDesktop, PangoSetsALineAsFf1RenderDrawsIt) {
    const std::string PangoView = "/usr/bin/pango-view";
    if (!std::filesystem::exists(PangoView))
        GTEST_SKIP() << "pango-view (Debian's pango1.0-tools) is not installed";
    for (const std::string Spacing : {"0", "2"}) {
        TTempFolder Folder;
        const std::string Sample = std::string(TESSOLVANE_SAMPLES) + "/Serif-17.ff1";
        std::filesystem::create_directories(Folder.PathOf("fonts"));
        ASSERT_EQ(
            Ff1({"export", "--spacing", Spacing, Sample, Folder.PathOf("fonts/TessSerif.otb")})
                .Exit,
            0);
        const std::string Config = "<?xml version=\"1.0\"?><fontconfig><dir>" +
                                   Folder.PathOf("fonts") + "</dir><cachedir>" +
                                   Folder.PathOf("cache") + "</cachedir></fontconfig>";
        Folder.Write("fonts.conf", TBytes(Config.begin(), Config.end()));
        const std::string Text = "Tessolvane: Hig!";
        const TChildRun Pango = RunChild(
            {PangoView, "--font=TessSerif 17px", "--text=" + Text, "--margin=0", "--hinting=full",
             "--background=black", "--foreground=white", "-q", "-o", Folder.PathOf("pango.png")},
            {std::nullopt, {"FONTCONFIG_FILE=" + Folder.PathOf("fonts.conf")}});
        ASSERT_EQ(Pango.Exit, 0) << Pango.Err;
        ASSERT_EQ(Ff1({"render", Sample, "--text", Text, "--spacing", Spacing, "-o",
                       Folder.PathOf("ff1.png")})
                      .Exit,
                  0);

        // Pango's levels are its greys 0, 85, 170 and 255; ff1 render's the palette's.
        const auto Levels = [](const QImage& Picture, const std::function<int(int)>& Level) {
            std::vector<std::string> Rows;
            for (int Y = 0; Y < Picture.height(); ++Y) {
                std::string Row;
                for (int X = 0; X < Picture.width(); ++X)
                    Row += static_cast<char>('0' + Level(qRed(Picture.pixel(X, Y))));
                Rows.push_back(Row);
            }
            return Rows;
        };
        std::vector<std::string> Set =
            Levels(QImage(QString::fromStdString(Folder.PathOf("pango.png"))),
                   [](int Red) { return (Red + 42) / 85; });
        const std::vector<std::string> Drawn =
            Levels(QImage(QString::fromStdString(Folder.PathOf("ff1.png"))), [](int Red) {
                return Red >= 0xF0 ? 3 : Red >= 0xB0 ? 2 : Red >= 0x70 ? 1 : 0;
            });
        // Pango's line ends with the last glyph's spacing, ff1 render's with the glyph.
        for (std::string& Row : Set)
            Row.resize(Drawn.empty() ? 0 : Drawn.front().size());
        EXPECT_EQ(Set, Drawn) << "spacing " << Spacing;
    }
}

// A line as a device sets it from what a reader decoded: each character's cell, one after
// another, as wide as its advance.
std::vector<std::string> DecodedLine(const std::string& Decoded, const std::string& Text,
                                     int Rows) {
    const auto Cells = CellsOf(Decoded);
    std::vector<std::string> Line(static_cast<std::size_t>(Rows));
    for (const char Character : Text) {
        const auto Cell = Cells.find(Character);
        if (Cell == Cells.end() || Cell->second.size() != Line.size())
            return {"no cell of " + std::string(1, Character) + " in " + Decoded};
        for (std::size_t Row = 0; Row < Line.size(); ++Row)
            Line[Row] += Cell->second[Row];
    }
    return Line;
}

// The line the text preview draws with the spacing, each pixel as the level Rule stores for it;
// the last glyph's spacing after it, as a device leaves it.
std::vector<std::string> PreviewLine(const Ttipofont1& Font, const std::string& Text, int Spacing,
                                     const TInkRule& Rule) {
    const std::vector<int> Slots = SlotsOfCharacters(std::u32string(Text.begin(), Text.end()));
    TBitmap Picture(TextLineWidth(Font, Slots, Spacing) + Spacing, RowsOf(Font));
    DrawTextLine(*Picture.Canvas, Font, Slots, Spacing, CodeColors);
    std::vector<std::string> Line;
    for (int Y = 0; Y < RowsOf(Font); ++Y) {
        std::string Row;
        for (int X = 0; X < Picture.Canvas->Width(); ++X) {
            const auto Code =
                std::find(CodeColors.begin(), CodeColors.end(), Picture.Canvas->Pixels(X, Y)) -
                CodeColors.begin();
            Row += static_cast<char>('0' + Rule.Stored(static_cast<std::uint8_t>(Code)));
        }
        Line.push_back(Row);
    }
    return Line;
}

struct TSpacingCase {
    const char* Name;
    const char* Sample;
    int Spacing;
};

const TSpacingCase SpacingCases[] = {
    {"DejaVuWithoutSpacing", "DejaVuSans-11.ff1", 0},
    {"SerifWithoutSpacing", "Serif-17.ff1", 0},
    {"SerifSpacedBy2", "Serif-17.ff1", 2},
};

class PreviewAsExported : public ::testing::TestWithParam<TSpacingCase> {
protected:
    void SetUp() override {
        FontFile = std::string(TESSOLVANE_SAMPLES) + "/" + GetParam().Sample;
        LoadFont(FontFile, Font);
    }

    // Exports the sample as File with the case's spacing and the options given.
    void Export(const std::string& File, const std::vector<std::string>& Options) {
        std::vector<std::string> Arguments = {"export", "--spacing",
                                              std::to_string(GetParam().Spacing)};
        Arguments.insert(Arguments.end(), Options.begin(), Options.end());
        Arguments.insert(Arguments.end(), {FontFile, File});
        const TRun Run = Ff1(Arguments);
        ASSERT_EQ(Run.Exit, 0) << Run.Err;
    }

    void ExpectPreviewIs(const std::string& Decoded, const TInkRule& Rule, const char* Target) {
        EXPECT_EQ(DecodedLine(Decoded, Text, RowsOf(Font)),
                  PreviewLine(Font, Text, GetParam().Spacing, Rule))
            << Target;
    }

    const std::string Text = "Tessolvane: Hig!";
    TTempFolder Folder;
    std::string FontFile;
    Ttipofont1 Font;
};

// The text preview shows a line as each export sets it on its device: the same levels (or ink),
// column for column, with the same letter spacing.
TEST_P(PreviewAsExported, EveryExportSetsALineAsThePreviewShowsIt) {
    const std::string Source = Folder.PathOf("tess_font.c");
    Export(Source, {});
    RunProgram({"cc", "-std=c11", "-DLVGL_VERSION_MAJOR=9", "-DLV_LVGL_H_INCLUDE_SIMPLE",
                "-I" + Fixtures, "-c", Source, "-o", Folder.PathOf("font.o")});
    RunProgram({"c++", "-std=c++20", "-I" + Fixtures, "-DFONT=tess_font",
                Fixtures + "/LvglDecoder.cpp", Folder.PathOf("font.o"), "-o",
                Folder.PathOf("lvgl")});
    ExpectPreviewIs(RunProgram({Folder.PathOf("lvgl")}), TInkRule{}, "LVGL");

    const std::string Header = Folder.PathOf("TessFont.h");
    Export(Header, {"--ink", "grey,white"});
    RunProgram({"c++", "-std=c++20", "-I" + Fixtures, "-DFONT=TessFont",
                "-DFONT_HEADER=\"" + Header + "\"",
                "-DBASE_LINE=" + std::to_string(BaseLineOf(Font, {})), Fixtures + "/GfxDecoder.cpp",
                "-o", Folder.PathOf("gfx")});
    ExpectPreviewIs(RunProgram({Folder.PathOf("gfx")}), TInkRule{1, {false, true, false, true}},
                    "GFX");

    for (const int Bits : {2, 1}) {
        const std::string File = Folder.PathOf("Tess.otb");
        Export(File, {"--bits", std::to_string(Bits)});
        ExpectPreviewIs(FreeTypeCells(File, RowsOf(Font), BaseLineOf(Font, {})),
                        Bits == 2 ? TInkRule{} : TInkRule{1, TTargetOptions{}.Ink}, "OTB");
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, PreviewAsExported, ::testing::ValuesIn(SpacingCases), CaseName);

// A font of no rows makes a strike FreeType refuses to open: it is refused, and nothing written.
TEST(OtbRefusal, AFontOfNoRowsIsRefusedWithTheField) {
    TTempFolder Folder;
    const std::string FontFile = Folder.Write("font.ff1", {});
    SaveFont(FontFile, EmptyFont(0));
    const TRun Run = Ff1({"export", FontFile, Folder.PathOf("out.otb")});
    EXPECT_EQ(Run.Exit, 2);
    EXPECT_NE(Run.Err.find("the glyph height would be 0, and it holds 1 to 254"), std::string::npos)
        << Run.Err;
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("out.otb")));
}

struct TInkCase {
    const char* Name;
    std::string Levels;
    // Ink by brightness: empty, grey, silver, white.
    std::array<bool, 4> Ink;
};

const TInkCase InkCases[] = {
    {"Default", "", {false, false, true, true}},
    {"WhiteOnly", "white", {false, false, false, true}},
    {"Every", "grey,silver,white", {false, true, true, true}},
    {"GreyAlone", "grey", {false, true, false, false}},
};

class InkRule : public ::testing::TestWithParam<TInkCase> {};

// The codes are not in brightness order: code 1 is white, 2 grey, 3 silver.
TEST_P(InkRule, CountsTheLevelsNamedAsInkByBrightness) {
    TTargetOptions Options;
    if (!GetParam().Levels.empty())
        Options.Ink = *InkLevelsNamed(GetParam().Levels);
    const TInkRule Rule = InkRuleOf(Options, 1);
    for (std::uint8_t Code = 0; Code < 4; ++Code)
        EXPECT_EQ(Rule.Inked(Code), GetParam().Ink[BrightnessOfCode[Code]]) << "code " << int(Code);
}

INSTANTIATE_TEST_SUITE_P(Levels, InkRule, ::testing::ValuesIn(InkCases), CaseName);

struct TRefusal {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Message;
};

const TRefusal Refusals[] = {
    {"NoLevelForInk", {"--ink", "black"}, "--ink takes levels joined by commas"},
    {"EmptyIsNeverInk", {"--ink", "empty"}, "--ink takes levels joined by commas"},
    {"NoCName", {"--name", "9lives"}, "\"9lives\" is no C name"},
    {"BaseLineOutsideTheGlyphs",
     {"--base-line", "5"},
     "not within the glyphs' 5 rows: it takes 0 to 4."},
    {"UnknownFormat",
     {"--format", "png"},
     "--format takes bdf, text, lvgl, lvgl-bin, gfx, otb, psf, bmfont, bmfont-xml, c, sheet, godot "
     "or love"},
    // An OpenType font is named after its file: a name given for it would be lost.
    {"NameForOpenType",
     {"--format", "otb", "--name", "abc"},
     "--name is for --format lvgl, gfx and c"},
    {"BitsForLvgl", {"--format", "lvgl", "--bits", "1"}, "--bits is for --format bdf, otb and c"},
    {"SpacingForBdf",
     {"--format", "bdf", "--spacing", "1"},
     "--spacing is for --format lvgl, lvgl-bin, gfx, otb, bmfont, bmfont-xml, godot and love"},
    {"InkForLvgl",
     {"--format", "lvgl", "--ink", "white"},
     "--ink is for one bit a pixel: --format gfx and psf, or bdf, otb and c with --bits 1"},
};

class TargetRefusal : public ::testing::TestWithParam<TRefusal> {};

TEST_P(TargetRefusal, SaysWhyAndWritesNothing) {
    TTempFolder Folder;
    const std::string FontFile = Folder.Write("font.ff1", {});
    SaveFont(FontFile, Sparse());
    std::vector<std::string> Arguments = {"export"};
    Arguments.insert(Arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    Arguments.insert(Arguments.end(), {FontFile, Folder.PathOf("out.h")});
    const TRun Result = Ff1(Arguments);
    EXPECT_NE(Result.Exit, 0);
    EXPECT_NE(Result.Err.find(GetParam().Message), std::string::npos) << Result.Err;
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("out.h")));
}

INSTANTIATE_TEST_SUITE_P(Options, TargetRefusal, ::testing::ValuesIn(Refusals), CaseName);

struct TCNameCase {
    const char* Name;
    // A name for the font that would not compile, and what the refusal says of it.
    const char* CName;
    const char* Reason;
};

const TCNameCase CNameCases[] = {
    {"AKeywordOfC", "int", "is a keyword of C or C++"},
    {"AKeywordOfCxx", "class", "is a keyword of C or C++"},
    {"AStorageClass", "static", "is a keyword of C or C++"},
    {"TheLvglFilesBitmaps", "glyph_bitmap", "is a name the exported file or its headers use"},
    {"TheLvglFilesCharacterMaps", "cmaps", "is a name the exported file or its headers use"},
    {"TheGfxFontsType", "GFXfont", "is a name the exported file or its headers use"},
    {"AStdintType", "uint8_t", "is a name the exported file or its headers use"},
    {"ASwitchThatIsNull", "null", "in capitals, NULL, is a macro of the headers"},
    {"ASwitchThatIsALimit", "uint16_max", "in capitals, UINT16_MAX, is a macro of the headers"},
};

class TargetCName : public ::testing::TestWithParam<TCNameCase> {
protected:
    void SetUp() override {
        FontFile = Folder.Write("font.ff1", {});
        SaveFont(FontFile, Sparse());
    }

    TTempFolder Folder;
    std::string FontFile;
};

// Given with --name, a name that would not compile is refused with the reason, and nothing is
// written.
TEST_P(TargetCName, GivenItIsRefusedWithTheReason) {
    for (const char* Output : {"out.c", "out.h"}) {
        const TRun Run =
            Ff1({"export", "--name", GetParam().CName, FontFile, Folder.PathOf(Output)});
        EXPECT_EQ(Run.Exit, 2);
        EXPECT_NE(Run.Err.find("\"" + std::string(GetParam().CName) + "\" " + GetParam().Reason),
                  std::string::npos)
            << Run.Err;
        EXPECT_FALSE(std::filesystem::exists(Folder.PathOf(Output)));
    }
}

// Made from the file's name, the name gains "_font", and the LVGL source compiles as C and as C++
// and the GFX header as C++.
TEST_P(TargetCName, MadeFromTheFilesNameItGainsASuffixAndCompiles) {
    const std::string Stem = GetParam().CName;
    const std::string Source = Folder.PathOf(Stem + ".c");
    const std::string Header = Folder.PathOf(Stem + ".h");
    ASSERT_EQ(Ff1({"export", FontFile, Source}).Exit, 0);
    ASSERT_EQ(Ff1({"export", FontFile, Header}).Exit, 0);
    const std::vector<std::string> Flags = {"-Wall", "-Wextra", "-Werror",
                                            "-DLV_LVGL_H_INCLUDE_SIMPLE", "-I" + Fixtures};
    std::vector<std::string> C = {"cc", "-std=c11", "-c", Source, "-o", Folder.PathOf("c.o")};
    C.insert(C.end(), Flags.begin(), Flags.end());
    RunProgram(C);
    std::vector<std::string> Cxx = {"c++", "-std=c++20", "-x", "c++",
                                    "-c",  Source,       "-o", Folder.PathOf("cxx.o")};
    Cxx.insert(Cxx.end(), Flags.begin(), Flags.end());
    RunProgram(Cxx);
    const std::string Use = Folder.Write("use.cpp", [&] {
        const std::string Text = "#include \"Adafruit_GFX.h\"\n#include \"" + Header +
                                 "\"\nconst GFXfont* Used = &" + Stem + "_font;\n";
        return TBytes(Text.begin(), Text.end());
    }());
    RunProgram({"c++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-I" + Fixtures, "-c", Use,
                "-o", Folder.PathOf("gfx.o")});
}

INSTANTIATE_TEST_SUITE_P(Names, TargetCName, ::testing::ValuesIn(CNameCases), CaseName);

// The README's section on the places a font goes shows ff1 export as a user types it: each of its
// lines runs, on the samples, and writes its file.
TEST(TargetExportReadme, EveryLineShownRuns) {
    std::ifstream Readme(TESSOLVANE_README);
    std::string Line;
    while (std::getline(Readme, Line) && Line != "## Taking a font where it is used") {
    }
    std::vector<std::vector<std::string>> Commands;
    while (std::getline(Readme, Line) && !Line.starts_with("## ")) {
        if (!Line.starts_with("$ ff1 "))
            continue;
        std::istringstream Words(Line.substr(6));
        std::vector<std::string>& Command = Commands.emplace_back();
        for (std::string Word; Words >> Word;)
            Command.push_back(Word.starts_with("samples/")
                                  ? std::string(TESSOLVANE_SAMPLES) + Word.substr(7)
                                  : Word);
    }
    ASSERT_GE(Commands.size(), 5u);
    TTempFolder Folder;
    const auto Here = std::filesystem::current_path();
    std::filesystem::current_path(Folder.PathOf(""));
    for (const std::vector<std::string>& Command : Commands) {
        const TRun Run = Ff1(Command);
        EXPECT_EQ(Run.Exit, 0) << Command.back() << ": " << Run.Err;
        EXPECT_EQ(Run.Err, "");
        EXPECT_TRUE(std::filesystem::exists(Command.back())) << Command.back();
    }
    std::filesystem::current_path(Here);
}

TEST(TargetExportWarning, CountsTheControlCharactersLeftOut) {
    TTempFolder Folder;
    const std::string FontFile = Folder.Write("font.ff1", {});
    SaveFont(FontFile, Sparse());
    const TRun Result = Ff1({"export", FontFile, Folder.PathOf("out.c")});
    EXPECT_EQ(Result.Exit, 0);
    EXPECT_EQ(Result.Err, "ff1: 1 glyph of control characters (slots 0 to 32) left out\n");
}

} // namespace
