// Fonts exported as C arrays in a display library's own layout, proven by the library's documented
// drawing loop: each preset compiles as C with -Wall -Wextra -Werror against declarations written
// from the library's documentation, and the loop draws every character's cell as the font holds it
// by the ink rule.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/kit/TargetGlyphs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Both the include path for the compiled arrays and the place of CArrayDraw.cpp, the drawing
// loop's source.
const std::string Fixtures = TESSOLVANE_TARGET_FIXTURES;

// Runs a program through env, which looks a bare name such as cc up on the PATH, and returns its
// standard output. Arguments must not be empty. A failing program is reported with all it printed,
// but the caller goes on.
std::string RunTool(const std::vector<std::string>& Arguments) {
    std::vector<std::string> Command = {"/usr/bin/env"};
    Command.insert(Command.end(), Arguments.begin(), Arguments.end());
    const TChildRun Result = RunChild(Command);
    EXPECT_EQ(Result.Exit, 0) << Arguments.front() << "\n" << Result.Out << Result.Err;
    return Result.Out;
}

// Every code's cell of Width by the font's rows (of the glyph's own width for a Width of 0), the
// glyph at its left by the ink rule, an absent glyph empty.
std::string Cells(const Ttipofont1& Font, int First, int Last, int Width, const TInkRule& Rule) {
    std::ostringstream Out;
    for (int Code = First; Code <= Last; ++Code) {
        // Codes past LastTargetCode are not looked up and count as absent, which the glcd cases
        // need as they run to 255.
        const TLetter* Letter = Code <= LastTargetCode ? GlyphOfCode(Font, Code) : nullptr;
        // With a Width of 0 an absent glyph has no columns, so its cell is printed as empty lines,
        // one for each row.
        const int Columns = Width > 0 ? Width : (Letter ? Letter->Width : 0);
        Out << "code " << Code << "\n";
        for (int Row = 0; Row < RowsOf(Font); ++Row) {
            // Columns right of a narrow glyph are 0. The int makes the stream print a digit, where
            // a byte-sized value would go out as a character.
            for (int Column = 0; Column < Columns; ++Column)
                Out << (Letter && Column < Letter->Width
                            ? int{Rule.Stored(Letter->Code(Column, Row))}
                            : 0);
            Out << "\n";
        }
    }
    return Out.str();
}

struct TPresetCase {
    const char* Name;
    std::string Preset;
    std::string Define;
    // A function rather than a font, so that the sample file is loaded when the test runs and not
    // while the table is built.
    std::function<Ttipofont1()> Font;
    // Both ends are included.
    int First, Last;
    // Each glyph in the widest one's cell, else as wide as it is.
    bool OneCell = true;
};

// 7 rows, to stay within the 8 that glcd holds. The glyphs differ in width (4, 2 and 5), 'j' uses
// each of the ink codes 1 to 3, and code 1 lies below 32, where just the glcd case looks.
Ttipofont1 Small() {
    Ttipofont1 Font = EmptyFont(7);
    PlaceGlyph(Font, SlotOfCode('A'),
               GlyphOf({{0, 1, 1, 0},
                        {1, 0, 0, 1},
                        {1, 1, 1, 1},
                        {1, 0, 0, 1},
                        {1, 0, 0, 1},
                        {0, 0, 0, 0},
                        {0, 0, 0, 0}}));
    PlaceGlyph(Font, SlotOfCode('j'),
               GlyphOf({{0, 3}, {0, 0}, {0, 1}, {0, 1}, {0, 2}, {2, 1}, {0, 0}}));
    PlaceGlyph(Font, SlotOfCode(1),
               GlyphOf({{1, 0, 1, 0, 1},
                        {0, 1, 0, 1, 0},
                        {1, 0, 1, 0, 1},
                        {0, 1, 0, 1, 0},
                        {1, 0, 1, 0, 1},
                        {0, 1, 0, 1, 0},
                        {1, 0, 1, 0, 1}}));
    return Font;
}

Ttipofont1 Sample() {
    Ttipofont1 Font;
    LoadFont(std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1", Font);
    return Font;
}

// glcd is tried with the small font alone, because the sample's 13 rows are more than it holds.
const TPresetCase PresetCases[] = {
    {"WaveshareOfTheSample", "waveshare", "-DWAVESHARE", Sample, 32, 126},
    {"WaveshareOfASmallFont", "waveshare", "-DWAVESHARE", Small, 32, 126},
    {"GlcdOfASmallFont", "glcd", "-DGLCD", Small, 0, 255},
    {"ThingPulseOfTheSample", "thingpulse", "-DTHINGPULSE", Sample, 32, 126, false},
    {"ThingPulseOfASmallFont", "thingpulse", "-DTHINGPULSE", Small, 32, 126, false},
    {"ZephyrCfbOfTheSample", "zephyr-cfb", "-DZEPHYR_CFB", Sample, 32, 126},
    {"ZephyrCfbOfASmallFont", "zephyr-cfb", "-DZEPHYR_CFB", Small, 32, 126},
};

class CArrayPreset : public ::testing::TestWithParam<TPresetCase> {};

// The exported file is compiled twice: by itself as C, then within the drawing program, whose
// printed cells must equal those that Cells works out from the font.
TEST_P(CArrayPreset, CompilesAndTheLibrarysLoopDrawsEveryCell) {
    TTempFolder Folder;
    const Ttipofont1 Font = GetParam().Font();
    const std::string FontFile = Folder.Write("font.ff1", {});
    SaveFont(FontFile, Font);
    const std::string Out = Folder.PathOf("tess.inc");
    const TRun Export = Ff1({"export", "--preset", GetParam().Preset, FontFile, Out});
    ASSERT_EQ(Export.Exit, 0) << Export.Err;
    // -x c names the language, which the compiler cannot tell from the extension .inc.
    RunTool({"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-I" + Fixtures, "-x", "c", "-c", Out,
             "-o", Folder.PathOf("tess.o")});
    // Starts at 1, so a cell has a column even when no code in the range has a glyph. The range
    // matters: the small font gives 5 for glcd, which includes code 1, and 4 from code 32 on.
    int Widest = 1;
    for (int Code = GetParam().First; Code <= std::min(GetParam().Last, LastTargetCode); ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code))
            Widest = std::max(Widest, int{Letter->Width});
    // The macros tell the loop which names and sizes to use; the names begin with tess, as the
    // output file does. The quotes are part of FONT_FILE, which makes it a string literal.
    RunTool({"c++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-I" + Fixtures, GetParam().Define,
             "-DFONT=tess", "-DFONT_WIDTH=tess_WIDTH", "-DROWS=" + std::to_string(RowsOf(Font)),
             "-DFONT_FILE=\"" + Out + "\"", Fixtures + "/CArrayDraw.cpp", "-o",
             Folder.PathOf("draw")});
    // The export was given no ink options, so the default options at 1 bit a pixel give the rule
    // it used. A width of 0 asks Cells for each glyph's own width.
    EXPECT_EQ(RunTool({Folder.PathOf("draw")}),
              Cells(Font, GetParam().First, GetParam().Last, GetParam().OneCell ? Widest : 0,
                    InkRuleOf(TTargetOptions{}, 1)));
}

INSTANTIATE_TEST_SUITE_P(Libraries, CArrayPreset, ::testing::ValuesIn(PresetCases), CaseName);

// The knobs without a preset: every layout compiles as C, and what a layout cannot hold is refused
// with nothing written.
TEST(CArrayKnobs, EveryLayoutCompilesAndWhatOneCannotHoldIsRefused) {
    TTempFolder Folder;
    const std::string FontFile = Folder.Write("font.ff1", {});
    SaveFont(FontFile, Small());
    for (const std::vector<std::string>& Options :
         {std::vector<std::string>{"--scan", "pages", "--width-table", "--offset-table"},
          std::vector<std::string>{"--scan", "columns", "--bit-order", "lsb", "--cell"},
          std::vector<std::string>{"--bits", "2", "--pad", "none", "--offset-table", "--range",
                                   "0-126"},
          std::vector<std::string>{"--pad", "glyph", "--bit-order", "lsb", "--name", "tiny"}}) {
        std::vector<std::string> Command = {"export", "--format", "c"};
        Command.insert(Command.end(), Options.begin(), Options.end());
        Command.insert(Command.end(), {FontFile, Folder.PathOf("knobs.inc")});
        const TRun Export = Ff1(Command);
        ASSERT_EQ(Export.Exit, 0) << Export.Err;
        // Unlike for the presets, the fixtures are not on the include path: these arrays have to
        // compile without a library's declarations.
        RunTool({"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-x", "c", "-c",
                 Folder.PathOf("knobs.inc"), "-o", Folder.PathOf("knobs.o")});
    }
    // Each set of options is paired with a part of the message it must produce. In the last one
    // the range runs backwards, from 90 to 40.
    for (const auto& [Options, Said] :
         {std::pair{std::vector<std::string>{"--scan", "pages", "--bits", "2"},
                    "holds 1 bit a pixel"},
          std::pair{std::vector<std::string>{"--scan", "columns", "--pad", "none"},
                    "--pad none is for rows"},
          std::pair{std::vector<std::string>{"--range", "90-40"}, "the last code"}}) {
        std::vector<std::string> Command = {"export", "--format", "c"};
        Command.insert(Command.end(), Options.begin(), Options.end());
        Command.insert(Command.end(), {FontFile, Folder.PathOf("refused.inc")});
        const TRun Refused = Ff1(Command);
        EXPECT_NE(Refused.Exit, 0);
        EXPECT_NE(Refused.Err.find(Said), std::string::npos) << Refused.Err;
        EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("refused.inc")));
    }
    const TRun Tall =
        Ff1({"export", "--preset", "glcd", std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1",
             Folder.PathOf("tall.inc")});
    // One plain sentence: the preset, its limit, and the layout that holds any height.
    EXPECT_EQ(Tall.Err, "ff1: The font does not fit the glcd preset: it holds glyphs of 1 to 8 "
                        "rows, and these are 13; a C array of one's own in pages, LSB first "
                        "(--scan pages --bit-order lsb), holds any height.\n");
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("tall.inc")));
    // The .c extension picks another format, to which --scan does not apply.
    const TRun Lvgl = Ff1({"export", "--scan", "pages", FontFile, Folder.PathOf("font.c")});
    EXPECT_NE(Lvgl.Err.find("is for --format c"), std::string::npos) << Lvgl.Err;
}

// A preset's byte-wide fields are checked before anything is written: ThingPulse gives a glyph's
// data a byte for its size, Zephyr's cell a byte for its height in whole bytes.
TEST(CArrayPresets, RefuseAFontTheirFieldsCannotHoldWithNothingWritten) {
    // A font whose one glyph is a solid block, so that its size follows from Rows and Width alone.
    const auto FontOf = [](int Rows, int Width) {
        Ttipofont1 Font = EmptyFont(Rows);
        PlaceGlyph(Font, SlotOfCode('W'),
                   GlyphOf(TRows(static_cast<std::size_t>(Rows),
                                 std::vector<std::uint8_t>(static_cast<std::size_t>(Width), 3))));
        return Font;
    };
    // Both fonts are just too big for a byte. 40 columns are 5 bytes a row, and 56 rows make 280
    // bytes, more than 255. 250 rows round up to 32 whole bytes, which is 256, while the largest
    // multiple of 8 that a byte holds is 248.
    const struct {
        std::string Preset;
        Ttipofont1 Font;
        std::string Said;
    } Cases[] = {
        {"thingpulse", FontOf(56, 40), "the bytes of a glyph would be 280, and it holds 1 to 255"},
        {"zephyr-cfb", FontOf(250, 2),
         "the rows in whole bytes would be 256, and it holds 8 to 248"},
    };
    TTempFolder Folder;
    for (const auto& Case : Cases) {
        // Every case writes to the same name, so each font replaces the one before it.
        const std::string FontFile = Folder.Write("font.ff1", {});
        SaveFont(FontFile, Case.Font);
        const TRun Refused =
            Ff1({"export", "--preset", Case.Preset, FontFile, Folder.PathOf("refused.inc")});
        EXPECT_NE(Refused.Exit, 0) << Case.Preset;
        EXPECT_NE(Refused.Err.find(Case.Said), std::string::npos) << Refused.Err;
        EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("refused.inc")));
    }
}

} // namespace
