// PNG sheets of glyphs coming in: every picture export imports back (a Godot image font by the
// .import beside it, a LÖVE strip by its glyph string, a plain sheet by its layout, a monospaced
// font whole with --fixed), sheets drawn by PIL as a user's image editor saves them (margins,
// gutters, zoom, a strip, a palette, grey, transparency, text chunks, colours off the four levels)
// come in as the layout and the colours say, and a picture that cannot be cut is refused with the
// file and the reason, exit 2, nothing written.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/kit/PictureColours.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"
#include "tests/support/PilPictures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const std::string Samples = TESSOLVANE_SAMPLES;

Ttipofont1 Loaded(const std::string& File) {
    Ttipofont1 Font;
    LoadFont(File, Font);
    return Font;
}

// A monospaced font of every code 32 to 126, each glyph 5 x 7 of all four levels, the space
// empty.
std::string MonospacedFont(const TTempFolder& Folder) {
    TFontBuilder Font;
    Font.Height(7);
    for (int Code = 32; Code <= 126; ++Code) {
        TRows Rows(7, std::vector<std::uint8_t>(5, 0));
        // The level rises by one a column and by three a row, modulo 4, so each row of five holds
        // all four levels: "!", code 33, starts with 1, 2, 3, 0, 1 and goes on with 0, 1, 2, 3, 0.
        // A glyph read a column or a row off therefore differs.
        if (Code != ' ')
            for (int Row = 0; Row < 7; ++Row)
                for (int Column = 0; Column < 5; ++Column)
                    Rows[Row][Column] = static_cast<std::uint8_t>((Code + Row * 3 + Column) % 4);
        Font.Glyph(SlotOfCode(Code), Rows);
    }
    return Folder.Write("mono.ff1", Font.Build());
}

// Codes lacking, the symbols of codes 1 and 2, and "H" two rows above the bottom.
std::string GappedFont(const TTempFolder& Folder) {
    TFontBuilder Font;
    Font.Height(5);
    // Width and level both follow from the code modulo 4: code 126 is three columns of level 2,
    // while 40 and 100 are one column of level 0, glyphs present without ink, which must not come
    // back as codes lacking.
    for (int Code : {1, 2, 33, 40, 41, 65, 100, 126})
        Font.Glyph(SlotOfCode(Code), TRows(5, std::vector<std::uint8_t>(Code % 4 + 1, Code % 4)));
    Font.Glyph(SlotOfCode('H'), {{1, 0, 1}, {1, 1, 1}, {1, 0, 2}, {0, 0, 0}, {0, 0, 3}});
    return Folder.Write("gapped.ff1", Font.Build());
}

// The font as the glyphs of codes First to 126 alone.
Ttipofont1 CodesFrom(const Ttipofont1& Font, int First) {
    Ttipofont1 Kept = EmptyFont(RowsOf(Font));
    // Codes below First are dropped because the picture does not carry them: codes 1 and 2 of
    // GappedFont at First 32, codes 32 to 64 of MonospacedFont at First 65.
    for (int Code = First; Code <= 126; ++Code)
        if (Font.Letters[SlotOfCode(Code)].Present)
            PlaceGlyph(Kept, SlotOfCode(Code), Font.Letters[SlotOfCode(Code)]);
    return Kept;
}

// One export and the import that must undo it. Import gives what the picture and the files beside
// it do not tell: nothing for a Godot font, --strip for a LÖVE strip, the whole layout for a plain
// sheet. First is the lowest code compared.
struct TRoundTrip {
    const char* Name;
    std::string (*Font)(const TTempFolder& Folder);
    std::vector<std::string> Export;
    std::vector<std::string> Import;
    int First;
};

// --grid counts picture pixels, so a 5 x 7 glyph at zoom 3 is cut as 15x21. The import is not told
// the nine columns: the picture is 2 * 4 + 9 * (15 + 2) - 2 = 159 pixels wide, which holds just
// nine such cells. The plain sheets need --fixed, as the space would otherwise come back at half
// its cell.
const TRoundTrip RoundTrips[] = {
    {"GodotOfTheSansSample",
     [](const TTempFolder&) { return Samples + "/DejaVuSans-11.ff1"; },
     {"--format", "godot"},
     {},
     32},
    {"GodotOfTheSerifSampleInSevenColumnsOnABaseLine",
     [](const TTempFolder&) { return Samples + "/Serif-17.ff1"; },
     {"--format", "godot", "--columns", "7", "--base-line", "6"},
     {},
     32},
    {"GodotInTheFontsOwnColours", GappedFont, {"--format", "godot", "--colours", "font"}, {}, 32},
    {"GodotOfLackingCodesOnTheBottomRow",
     GappedFont,
     {"--format", "godot", "--base-line", "0"},
     {},
     32},
    {"LoveOfTheSansSample",
     [](const TTempFolder&) { return Samples + "/DejaVuSans-11.ff1"; },
     {"--format", "love"},
     {"--strip"},
     32},
    {"LoveOfLackingCodes", GappedFont, {"--format", "love"}, {"--strip"}, 32},
    {"SheetOfAMonospacedFont",
     MonospacedFont,
     {"--format", "sheet"},
     {"--grid", "5x7", "--fixed"},
     32},
    {"SheetZoomedWithAGutterAndAMargin",
     MonospacedFont,
     {"--format", "sheet", "--zoom", "3", "--gutter", "2", "--margin", "4", "--columns", "9"},
     {"--grid", "15x21", "--zoom", "3", "--gutter", "2", "--margin", "4", "--fixed"},
     32},
    {"SheetFromALaterCode",
     MonospacedFont,
     {"--format", "sheet", "--first", "65"},
     {"--grid", "5x7", "--first", "65", "--fixed"},
     65},
};

// Needs no PIL, unlike the drawn sheets: ff1 itself both writes and reads the picture.
class SheetRoundTrip : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(SheetRoundTrip, ImportsBackToTheSameFont) {
    const TRoundTrip& Case = GetParam();
    TTempFolder Folder;
    const std::string FontFile = Case.Font(Folder);
    std::vector<std::string> Export = {"export"};
    Export.insert(Export.end(), Case.Export.begin(), Case.Export.end());
    Export.insert(Export.end(), {FontFile, Folder.PathOf("out.png")});
    ASSERT_EQ(Ff1(Export).Exit, ExitOk);
    std::vector<std::string> Import = {"import"};
    Import.insert(Import.end(), Case.Import.begin(), Case.Import.end());
    // The picture is read where it was written, because the .import of a Godot font and the glyph
    // string of a strip are found beside it by its name.
    Import.insert(Import.end(), {Folder.PathOf("out.png"), Folder.PathOf("back.ff1")});
    const TRun Run = Ff1(Import);
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    // Silence means that nothing was cut or left out, which the import would report here even
    // while it exits with ExitOk.
    EXPECT_EQ(Run.Err, "");
    const Ttipofont1 Back = Loaded(Folder.PathOf("back.ff1"));
    const Ttipofont1 Expected = CodesFrom(Loaded(FontFile), Case.First);
    EXPECT_EQ(RowsOf(Back), RowsOf(Expected));
    // All slots are compared, not just those exported, so that a glyph made by mistake out of a
    // lacking code's blank cell is found too.
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        EXPECT_EQ(Back.Letters[Slot], Expected.Letters[Slot]) << "slot " << Slot;
}

INSTANTIATE_TEST_SUITE_P(Exports, SheetRoundTrip, ::testing::ValuesIn(RoundTrips), CaseName);

// A proportional font through a plain sheet comes back with each glyph up to its ink, the space
// half the cell, rounded up.
TEST(SheetImport, AGridGlyphEndsAtItsInkAndTheSpaceIsHalfTheCell) {
    TTempFolder Folder;
    const std::string Font =
        Folder.Write("font.ff1", TFontBuilder()
                                     .Height(2)
                                     .Glyph(SlotOfCode(' '), {{0, 0}, {0, 0}})
                                     .Glyph(SlotOfCode('i'), {{1, 0, 0}, {2, 0, 0}})
                                     .Glyph(SlotOfCode('m'), {{1, 0, 1, 0, 1}, {3, 0, 3, 0, 0}})
                                     .Build());
    // The widest glyph, "m", makes the cells 5 x 2 pixels at the zoom of 1, hence the grid below.
    // Narrower glyphs stand at the left of their cells.
    ASSERT_EQ(Ff1({"export", "--format", "sheet", Font, Folder.PathOf("s.png")}).Exit, ExitOk);
    for (const bool Fixed : {false, true}) {
        std::vector<std::string> Import = {"import", "--grid", "5x2"};
        if (Fixed)
            Import.push_back("--fixed");
        Import.insert(Import.end(), {Folder.PathOf("s.png"), Folder.PathOf("back.ff1")});
        ASSERT_EQ(Ff1(Import).Exit, ExitOk);
        const Ttipofont1 Back = Loaded(Folder.PathOf("back.ff1"));
        // Half of 5 rounded up is 3. The space has no ink to end at, so the two columns it had in
        // the font cannot be recovered.
        EXPECT_EQ(Back.Letters[SlotOfCode(' ')].Width, Fixed ? 5 : 3);
        EXPECT_EQ(Back.Letters[SlotOfCode('i')],
                  Fixed ? GlyphOf({{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}) : GlyphOf({{1}, {2}}));
        // The row reaching furthest right sets the width: the top row has ink in the fifth column,
        // though the lower one ends in the third.
        EXPECT_EQ(Back.Letters[SlotOfCode('m')].Width, 5);
        EXPECT_FALSE(Back.Letters[SlotOfCode('j')].Present) << "an empty cell is no glyph";
    }
}

// --- sheets drawn as a user's image editor saves them -------------------------------------------

struct TDrawnCase {
    const char* Name;
    // The PIL description of the picture (tests/targets/Pictures.py), and the glyph string beside
    // it, if any.
    std::string Picture;
    // UTF-8, written to drawn.txt as it stands, or no file when empty. Its characters go to the
    // strip's glyphs in order: the strip case has "A", the space, U+263A, which is code 1, and
    // U+00E9, which lies past code 126 and is left out.
    std::string GlyphString;
    // The layout for the import. With a 3x2 grid, a margin of 2 and a gutter of 2, cells start at
    // columns 2 and 7; a third at 12 would run into the right margin of the 15 pixels. --first 64
    // gives code 64 the blank first cell, so it is absent, and 65 the second.
    std::vector<std::string> Options;
    // The glyphs expected, by code.
    std::vector<std::pair<int, TRows>> Glyphs;
    // What the report leaves out, a line each, empty for nothing.
    std::string LeftOut;
};

// Two cells of 3 x 2 font pixels: "A" in white, grey and silver and the space, on black.
const TDrawnCase Drawn[] = {
    {"AGridWithAMarginAndAGutterSavedAsRgb",
     R"({"width": 15, "height": 6, "background": "ff00ff", "mode": "RGB",
         "rects": [[2, 2, 3, 2, "000000"], [7, 2, 3, 2, "000000"]],
         "pixels": [[7, 2, "ffffff"], [8, 2, "808080"], [7, 3, "c0c0c0"]]})",
     "",
     {"--grid", "3x2", "--margin", "2", "--gutter", "2", "--first", "64"},
     {{65, {{1, 2}, {3, 0}}}},
     ""},
    {"AZoomedGridInAPalette",
     R"({"width": 12, "height": 4, "mode": "P", "colours": 4,
         "rects": [[6, 0, 2, 2, "ffffff"], [8, 0, 2, 2, "808080"], [6, 2, 2, 2, "c0c0c0"]]})",
     "",
     {"--grid", "6x4", "--zoom", "2", "--first", "32"},
     {{32, {{0, 0}, {0, 0}}}, {33, {{1, 2}, {3, 0}}}},
     ""},
    {"GreyLevelsOfASingleChannel",
     R"({"width": 4, "height": 1, "mode": "L",
         "pixels": [[0, 0, "555555"], [1, 0, "aaaaaa"], [2, 0, "ffffff"], [3, 0, "2a2a2a"]]})",
     "",
     {"--grid", "4x1", "--first", "65"},
     {{65, {{2, 3, 1}}}},
     ""},
    // White with alpha by brightness, as every engine's picture holds it, transparent between.
    {"WhiteByItsAlpha",
     R"({"width": 5, "height": 1, "background": "00000000",
         "pixels": [[0, 0, "ffffff55"], [1, 0, "ffffffaa"], [2, 0, "ffffffff"],
                    [3, 0, "ffffff2a"]]})",
     "",
     {"--grid", "5x1", "--first", "65"},
     {{65, {{2, 3, 1}}}},
     ""},
    // Colours off the four by their luminance times their alpha: red 76, green 149, blue 29,
    // 808080 at half alpha 64, near grey 818181 129.
    {"ColoursOffTheFourByLuminance",
     R"({"width": 6, "height": 1,
         "pixels": [[0, 0, "ff0000"], [1, 0, "00ff00"], [2, 0, "0000ff"], [3, 0, "80808080"],
                    [4, 0, "818181"], [5, 0, "fefefe"]]})",
     "",
     {"--grid", "6x1", "--first", "65"},
     {{65, {{2, 3, 0, 2, 3, 1}}}},
     ""},
    {"ColoursOffTheFourByTheBoundsGiven",
     R"({"width": 6, "height": 1,
         "pixels": [[0, 0, "ff0000"], [1, 0, "00ff00"], [2, 0, "0000ff"], [3, 0, "80808080"],
                    [4, 0, "818181"], [5, 0, "fefefe"]]})",
     "",
     {"--grid", "6x1", "--first", "65", "--levels", "20,100,140"},
     {{65, {{2, 1, 2, 2, 3, 1}}}},
     ""},
    {"AStripWithItsGlyphString",
     R"({"width": 11, "height": 2, "background": "ff0000",
         "rects": [[1, 0, 2, 2, "00000000"], [4, 0, 1, 2, "00000000"], [6, 0, 2, 2, "00000000"],
                   [9, 0, 1, 2, "ffffff"]],
         "pixels": [[1, 0, "ffffff"], [2, 1, "808080"], [6, 1, "c0c0c0"]],
         "save": {"text": {"Comment": "a strip drawn by hand"}}})",
     "A \xE2\x98\xBA\xC3\xA9",
     {"--strip"},
     {{65, {{1, 0}, {0, 2}}}, {32, {{0}, {0}}}, {1, {{0, 0}, {3, 0}}}},
     "1 glyph of characters past code 126 (U+00E9 to U+00E9)"},
    {"AStripOfCodesFromTheFirst",
     R"({"width": 5, "height": 1, "background": "ff00ff",
         "rects": [[1, 0, 1, 1, "ffffff"], [3, 0, 1, 1, "808080"]]})",
     "",
     {"--strip", "--first", "48"},
     {{48, {{1}}}, {49, {{2}}}},
     ""},
    {"CellsPastCode126AreCountedAndNamed",
     R"({"width": 4, "height": 1, "rects": [[0, 0, 4, 1, "ffffff"]]})",
     "",
     {"--grid", "1x1", "--first", "125"},
     {{125, {{1}}}, {126, {{1}}}},
     "2 glyphs of characters past code 126 (U+00C7 to U+2302)"},
};

class DrawnSheet : public ::testing::TestWithParam<TDrawnCase> {
protected:
    // A skip raised in SetUp keeps the test's body from running, so a machine without PIL reports
    // these cases as skipped, with the reason, instead of failed.
    void SetUp() override {
        if (const auto Missing = PilMissing())
            GTEST_SKIP() << *Missing;
    }
};

TEST_P(DrawnSheet, ComesInAsItsLayoutAndColoursSay) {
    const TDrawnCase& Case = GetParam();
    TTempFolder Folder;
    DrawWithPil(Case.Picture, Folder.PathOf("drawn.png"));
    // Named as the picture but for its ending, which is how the import finds the glyph string of a
    // strip.
    if (!Case.GlyphString.empty())
        Folder.Write("drawn.txt", TBytes(Case.GlyphString.begin(), Case.GlyphString.end()));
    std::vector<std::string> Import = {"import"};
    Import.insert(Import.end(), Case.Options.begin(), Case.Options.end());
    Import.insert(Import.end(), {Folder.PathOf("drawn.png"), Folder.PathOf("font.ff1")});
    const TRun Run = Ff1(Import);
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    // The whole error output is compared, so an unexpected warning fails the case. The range named
    // runs from the lowest to the highest character, not in cell order: codes 127 and 128 are
    // U+2302 and U+00C7, reported as U+00C7 to U+2302.
    EXPECT_EQ(Run.Err, Case.LeftOut.empty() ? "" : "ff1: left out: " + Case.LeftOut + "\n");
    const Ttipofont1 Font = Loaded(Folder.PathOf("font.ff1"));
    int Present = 0;
    for (const TLetter& Letter : Font.Letters)
        Present += Letter.Present;
    // The loop below looks only at the codes listed; the count makes sure that no other glyph came
    // in, such as one from a blank cell.
    EXPECT_EQ(Present, static_cast<int>(Case.Glyphs.size()));
    for (const auto& [Code, Rows] : Case.Glyphs)
        EXPECT_EQ(Font.Letters[SlotOfCode(Code)], GlyphOf(Rows)) << "code " << Code;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawnSheet, ::testing::ValuesIn(Drawn), CaseName);

// A picture's pixel goes to the level of the font's own colour exactly, or transparent, and any
// other by its luminance times its alpha against the bounds.
TEST(PictureColours, APixelIsItsLevelExactlyOrByItsLuminance) {
    struct TPixelCase {
        std::array<std::uint8_t, 4> Rgba;
        std::uint8_t Code;
    };
    // The lowest brightness of levels 2, 3 and 1, in that order, since the codes do not rise with
    // brightness: 0 is black, 2 grey, 3 silver and 1 white. Below 43 gives 0, 43 to 127 gives 2,
    // 128 to 212 gives 3, and 213 up gives 1.
    const std::array<int, 3> Bounds = {43, 128, 213};
    for (const auto& [Rgba, Code] : {
             TPixelCase{{0, 0, 0, 255}, 0},
             TPixelCase{{255, 255, 255, 255}, 1},
             TPixelCase{{128, 128, 128, 255}, 2},
             TPixelCase{{192, 192, 192, 255}, 3},
             TPixelCase{{255, 255, 255, 0}, 0},
             TPixelCase{{128, 128, 128, 254}, 2},
             TPixelCase{{129, 129, 129, 255}, 3},
             TPixelCase{{42, 42, 42, 255}, 0},
             TPixelCase{{43, 43, 43, 255}, 2},
             TPixelCase{{255, 255, 255, 85}, 2},
             TPixelCase{{255, 255, 255, 170}, 3},
             TPixelCase{{255, 255, 255, 212}, 3},
             TPixelCase{{255, 255, 255, 213}, 1},
             TPixelCase{{255, 0, 0, 255}, 2},
             TPixelCase{{0, 0, 255, 255}, 0},
             TPixelCase{{0, 255, 0, 255}, 3},
         })
        EXPECT_EQ(CodeOfPixel(Rgba.data(), Bounds), Code)
            << int(Rgba[0]) << "," << int(Rgba[1]) << "," << int(Rgba[2]) << "," << int(Rgba[3]);
}

// --- refusals ------------------------------------------------------------------------------------

struct TRefusedCase {
    const char* Name;
    // Writes IN into the folder and gives the options.
    void (*Make)(const TTempFolder& Folder);
    std::vector<std::string> Options;
    // A part of the message, searched for anywhere in it. The path is checked apart, as it is
    // known only once the folder is made; a reason starting with a quotation mark goes on from the
    // end of that path.
    std::string Reason;
};

// Writes in.png as 16 columns and 6 rows of 11 x 13 cells, 176 x 78 pixels, which the cases below
// rest on. A failed ASSERT_EQ leaves this function only; the calling test goes on.
void WriteSheet(const TTempFolder& Folder) {
    ASSERT_EQ(Ff1({"export", "--format", "sheet", Samples + "/DejaVuSans-11.ff1",
                   Folder.PathOf("in.png")})
                  .Exit,
              ExitOk);
}

// Each case but the first starts from a picture that can be read, so the layout is what gets
// refused. Cells of 11 x 13 do not divide by a zoom of 2, and 200 x 200 passes both sides of the
// sheet.
const TRefusedCase Refusals[] = {
    {"NoPngAtAll",
     [](const TTempFolder& Folder) {
         Folder.Write("in.png", {'h', 'e', 'l', 'l', 'o'});
     },
     {"--grid", "8x8"},
     "\" as a PNG picture: it is not a PNG picture"},
    {"NoLayout",
     WriteSheet,
     {},
     "into glyphs: give the size of its cells (--grid WxH, in pixels) or --strip for a LÖVE "
     "strip; no Godot image font's in.png.import lies beside it to give its layout."},
    {"TwoLayouts",
     WriteSheet,
     {"--grid", "8x8", "--strip"},
     "--grid and --strip are two layouts; give one of them."},
    {"FixedOfAStrip", WriteSheet, {"--strip", "--fixed"}, "--fixed is for a grid (--grid WxH)."},
    {"CellsOfNoWholeFontPixels",
     WriteSheet,
     {"--grid", "11x13", "--zoom", "2"},
     "its cells of 11 x 13 pixels are not whole font pixels at a zoom of 2"},
    {"NoCellFits",
     WriteSheet,
     {"--grid", "200x200"},
     "not one cell of 200 x 200 pixels fits its 176 x 78 pixels."},
    {"ASidecarOfAnotherImporter",
     [](const TTempFolder& Folder) {
         WriteSheet(Folder);
         const std::string Texture =
             "[remap]\n\nimporter=\"texture\"\ntype=\"CompressedTexture2D\"\n";
         Folder.Write("in.png.import", TBytes(Texture.begin(), Texture.end()));
     },
     {},
     "its in.png.import states no layout: it imports the picture with Godot's texture importer, "
     "not as an image font (font_data_image)."},
    {"ASidecarOfMoreCharactersThanCells",
     [](const TTempFolder& Folder) {
         WriteSheet(Folder);
         // 0x20 to 0x7E are 95 characters, against the 2 x 2 = 4 cells that the columns and rows
         // give.
         const std::string Import = "[remap]\nimporter=\"font_data_image\"\n[params]\n"
                                    "character_ranges=PackedStringArray(\"0x20-0x7E\")\n"
                                    "columns=2\nrows=2\n";
         Folder.Write("in.png.import", TBytes(Import.begin(), Import.end()));
     },
     {},
     "Godot's importer would refuse it: its range \"0x20-0x7E\" holds more characters than the 4 "
     "cells left."},
    {"ASidecarOfANegativeMargin",
     [](const TTempFolder& Folder) {
         WriteSheet(Folder);
         // One character needs no more than one cell, so the refusal comes from the margin and not
         // from a lack of cells.
         const std::string Import = "[remap]\nimporter=\"font_data_image\"\n[params]\n"
                                    "character_ranges=PackedStringArray(\"0x41-0x41\")\n"
                                    "image_margin=Rect2i(-2000000000, 0, 0, 0)\n";
         Folder.Write("in.png.import", TBytes(Import.begin(), Import.end()));
     },
     {},
     "Godot's importer would refuse it: its image margin is below 0."},
    {"ZoomOfAGodotFont",
     [](const TTempFolder& Folder) {
         // The export writes in.png.import as well, so the layout is already settled when --zoom
         // is given.
         ASSERT_EQ(Ff1({"export", "--format", "godot", Samples + "/DejaVuSans-11.ff1",
                        Folder.PathOf("in.png")})
                       .Exit,
                   ExitOk);
     },
     {"--zoom", "2"},
     "--zoom is for a grid or a strip"},
};

class SheetRefusal : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(SheetRefusal, NamesTheFileAndTheReasonAndWritesNothing) {
    TTempFolder Folder;
    GetParam().Make(Folder);
    // An OUT already there shows more than a missing one would: a refused import must neither
    // empty nor replace it.
    Folder.Write("out.ff1", {'o', 'l', 'd'});
    std::vector<std::string> Import = {"import"};
    Import.insert(Import.end(), GetParam().Options.begin(), GetParam().Options.end());
    Import.insert(Import.end(), {Folder.PathOf("in.png"), Folder.PathOf("out.ff1")});
    const TRun Run = Ff1(Import);
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_NE(Run.Err.find(Folder.PathOf("in.png")), std::string::npos) << Run.Err;
    EXPECT_NE(Run.Err.find(GetParam().Reason), std::string::npos) << Run.Err;
    EXPECT_EQ(Folder.Read("out.ff1"), (TBytes{'o', 'l', 'd'}));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRefusal, ::testing::ValuesIn(Refusals), CaseName);

// Offsets and advances however far are read in no time: the glyph moved far up takes the rows
// FF_1 holds from the glyph left on the base line, which loses its ink, and is named.
TEST(SheetImport, AGodotOffsetPastEveryPictureComesInAtOnce) {
    TTempFolder Folder;
    WriteSheet(Folder);
    // The characters take the cells in the order listed: C the blank one of the space, B that of
    // "!", A that of the double quote. After each range come its advance and its offsets across
    // and down. A's advance is past 32 bits, and its offset moves it two thousand million pixels
    // up.
    const std::string Import =
        "[remap]\nimporter=\"font_data_image\"\n[params]\n"
        "character_ranges=PackedStringArray(\"0x43-0x43 -5 0 0\", \"0x42-0x42 0 0 0\", "
        "\"0x41-0x41 99999999999 0 -2000000000\")\ncolumns=16\nrows=6\n";
    Folder.Write("in.png.import", TBytes(Import.begin(), Import.end()));
    const TRun Run = Ff1({"import", Folder.PathOf("in.png"), Folder.PathOf("out.ff1")});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    // The count is one since only B loses ink: C is blank from the start, and A holds the top
    // rows, which are kept.
    EXPECT_NE(Run.Err.find("1 glyph lost all its ink, which lay past the rows or columns FF_1 "
                           "holds"),
              std::string::npos)
        << Run.Err;
    const Ttipofont1 Font = Loaded(Folder.PathOf("out.ff1"));
    EXPECT_EQ(RowsOf(Font), 254);
    // The advance is added to the width of the cell: 11 - 5 = 6.
    EXPECT_EQ(Font.Letters[SlotOfCode('C')].Width, 6);
    EXPECT_EQ(Font.Letters[SlotOfCode('A')].Width, 255) << "advanced as far as FF_1 holds";
}

// A sheet cut short after any number of its bytes is refused as cut short, OUT untouched.
TEST(SheetImportCutShort, AtAnyLengthIsRefusedAndWritesNothing) {
    TTempFolder Folder;
    WriteSheet(Folder);
    const TBytes Whole = Folder.Read("in.png");
    Folder.Write("out.ff1", {'o', 'l', 'd'});
    // The step grows with the length: 0 to 16 are tried one by one, then the gaps widen by one for
    // each further 16 bytes, which keeps the runs few. The whole length is left out, as nothing
    // would be cut.
    for (std::size_t Length = 0; Length < Whole.size(); Length += 1 + Length / 16) {
        Folder.Write("cut.png", TBytes(Whole.begin(), Whole.begin() + Length));
        // The grid is the right one for this sheet, so the cut is the sole ground for refusing it.
        const TRun Run =
            Ff1({"import", "--grid", "11x13", Folder.PathOf("cut.png"), Folder.PathOf("out.ff1")});
        ASSERT_EQ(Run.Exit, ExitUsage) << Length;
        // The signature of a PNG is 8 bytes: with fewer the file cannot be known for a PNG, from 8
        // on it is one that ends early.
        EXPECT_NE(Run.Err.find(Length < 8 ? "it is not a PNG picture" : "it is cut short"),
                  std::string::npos)
            << Length << ": " << Run.Err;
    }
    EXPECT_EQ(Folder.Read("out.ff1"), (TBytes{'o', 'l', 'd'}));
}

// A cell of more than 254 rows or 255 columns is cut, counted and named, as every import does.
TEST(SheetImport, GlyphsPastWhatFf1HoldsAreCutAndNamed) {
    if (const auto Missing = PilMissing())
        GTEST_SKIP() << *Missing;
    TTempFolder Folder;
    DrawWithPil(R"({"width": 300, "height": 300, "rects": [[0, 0, 300, 300, "ffffff"]]})",
                Folder.PathOf("large.png"));
    // The grid makes the whole picture one cell, and --first gives it to "A". A cut glyph is
    // reported but is no failure, so the exit is still ExitOk.
    const TRun Run = Ff1({"import", "--grid", "300x300", "--first", "65",
                          Folder.PathOf("large.png"), Folder.PathOf("back.ff1")});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    EXPECT_NE(Run.Err.find("1 glyph cut at 255 pixels wide: A (slot 66)"), std::string::npos)
        << Run.Err;
    EXPECT_NE(Run.Err.find("1 glyph cut at 254 rows, the tallest FF_1 glyph: A (slot 66)"),
              std::string::npos)
        << Run.Err;
    const Ttipofont1 Back = Loaded(Folder.PathOf("back.ff1"));
    EXPECT_EQ(Back.Letters[SlotOfCode('A')].Width, 255);
    EXPECT_EQ(RowsOf(Back), 254);
}

} // namespace
