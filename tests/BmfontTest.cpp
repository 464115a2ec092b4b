// Fonts exported as BMFont, proven by the readers game engines' web ports use: parse-bmfont-ascii
// and parse-bmfont-xml read the description, pngjs the page, and each glyph's rectangle holds the
// font's levels (white, alpha by brightness) or its own colours, with the fields the engines
// require (unicode, padding and spacing; one page, not packed; channel 15).

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/TargetGlyphs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A glyph as the engine's reader found it.
struct TReadChar {
    int XOffset, YOffset, XAdvance, Width, Height, X, Y, Channel;
    std::string Pixels;
};

struct TReadFont {
    std::vector<std::string> Header;
    std::map<int, TReadChar> Chars;
};

TReadFont ReadAsAnEngine(const std::string& File, bool Colours) {
    std::vector<std::string> Command = {"/usr/bin/node", TESSOLVANE_BMFONT_READER,
                                        TESSOLVANE_NODE_MODULES, File};
    if (Colours)
        Command.push_back("colours");
    const TChildRun Run = RunChild(Command);
    EXPECT_EQ(Run.Exit, 0) << Run.Err;
    TReadFont Font;
    std::istringstream Lines(Run.Out);
    for (std::string Line; std::getline(Lines, Line);) {
        if (!Line.starts_with("char ")) {
            Font.Header.push_back(Line);
            continue;
        }
        std::istringstream Words(Line.substr(5));
        int Code = 0;
        TReadChar Char{};
        Words >> Code >> Char.XOffset >> Char.YOffset >> Char.XAdvance >> Char.Width >>
            Char.Height >> Char.X >> Char.Y >> Char.Channel >> Char.Pixels;
        Font.Chars[Code] = Char;
    }
    return Font;
}

std::string Hex(int Value) {
    static const char Digits[] = "0123456789abcdef";
    return {Digits[Value >> 4], Digits[Value & 15]};
}

// What the page holds for a pixel code: white with alpha by brightness, or the code's own colour
// with full alpha.
std::string PixelOf(std::uint8_t Code, bool Colours) {
    static const char* const Own[] = {"000000", "ffffff", "808080", "c0c0c0"};
    return Colours ? std::string(Own[Code]) + "ff" : Hex(BrightnessOfCode[Code] * 85);
}

struct TBmfontCase {
    const char* Name;
    std::string Font;
    std::string Out;
    std::vector<std::string> Options;
    int Spacing;
    bool Colours;
};

const std::string Samples = TESSOLVANE_SAMPLES;

const TBmfontCase BmfontCases[] = {
    {"TextOfTheSansSample", Samples + "/DejaVuSans-11.ff1", "sans.fnt", {}, 0, false},
    {"XmlOfTheSerifSample", Samples + "/Serif-17.ff1", "serif.xml", {}, 0, false},
    {"TextSpacedInOwnColours",
     Samples + "/Serif-17.ff1",
     "own.fnt",
     {"--colours", "font", "--spacing", "2"},
     2,
     true},
    {"XmlInOwnColours", Samples + "/DejaVuSans-11.ff1", "own.xml", {"--colours", "font"}, 0, true},
};

class BmfontExport : public ::testing::TestWithParam<TBmfontCase> {};

TEST_P(BmfontExport, AnEnginesReaderFindsEveryGlyphLevelByLevel) {
    TTempFolder Folder;
    const TBmfontCase& Case = GetParam();
    std::vector<std::string> Command = {"export"};
    Command.insert(Command.end(), Case.Options.begin(), Case.Options.end());
    Command.insert(Command.end(), {Case.Font, Folder.PathOf(Case.Out)});
    const TRun Run = Ff1(Command);
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    Ttipofont1 Font;
    LoadFont(Case.Font, Font);
    const TReadFont Read = ReadAsAnEngine(Folder.PathOf(Case.Out), Case.Colours);
    const int Rows = RowsOf(Font);
    ASSERT_GE(Read.Header.size(), 4u);
    EXPECT_EQ(Read.Header[0], "info unicode=1 padding=0,0,0,0 spacing=1,1");
    EXPECT_TRUE(Read.Header[1].starts_with("common lineHeight=" + std::to_string(Rows) +
                                           " base=" + std::to_string(Rows - BaseLineOf(Font, {}))))
        << Read.Header[1];
    EXPECT_TRUE(Read.Header[1].ends_with(" pages=1 packed=0")) << Read.Header[1];
    EXPECT_EQ(Read.Header[3], "kernings 0");
    int PageWidth = 0, PageHeight = 0;
    std::sscanf(Read.Header[2].c_str(), "page %dx%d", &PageWidth, &PageHeight);
    std::vector<std::vector<bool>> Taken(PageHeight, std::vector<bool>(PageWidth, false));
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code) {
        const TLetter* Letter = GlyphOfCode(Font, Code);
        ASSERT_EQ(Read.Chars.count(Code), Letter ? 1u : 0u) << Code;
        if (!Letter)
            continue;
        const TReadChar& Char = Read.Chars.at(Code);
        EXPECT_EQ(Char.Channel, 15);
        EXPECT_EQ(Char.XAdvance, Letter->Width + Case.Spacing) << Code;
        std::string Expected;
        for (int Row = 0; Row < Char.Height; ++Row)
            for (int Column = 0; Column < Char.Width; ++Column) {
                Expected +=
                    PixelOf(Letter->Code(Char.XOffset + Column, Char.YOffset + Row), Case.Colours);
                ASSERT_LT(Char.Y + Row, PageHeight);
                ASSERT_LT(Char.X + Column, PageWidth);
                EXPECT_FALSE(Taken[Char.Y + Row][Char.X + Column]) << "glyphs overlap at " << Code;
                Taken[Char.Y + Row][Char.X + Column] = true;
            }
        EXPECT_EQ(Char.Pixels, Expected.empty() ? "-" : Expected) << "code " << Code;
        // Nothing of the glyph's ink lies outside its rectangle.
        int Inked = 0;
        for (const std::uint8_t Pixel : Letter->Data)
            Inked += Pixel != 0;
        int Held = 0;
        for (int Row = 0; Row < Char.Height; ++Row)
            for (int Column = 0; Column < Char.Width; ++Column)
                Held += Letter->Code(Char.XOffset + Column, Char.YOffset + Row) != 0;
        EXPECT_EQ(Held, Inked) << "code " << Code;
    }
    EXPECT_TRUE(std::filesystem::exists(
        Folder.PathOf(std::filesystem::path(Case.Out).stem().string() + "_0.png")));
}

INSTANTIATE_TEST_SUITE_P(Forms, BmfontExport, ::testing::ValuesIn(BmfontCases), CaseName);

TEST(BmfontOptions, ColoursAreForBmfontAlone) {
    TTempFolder Folder;
    const std::string Font = Samples + "/DejaVuSans-11.ff1";
    const TRun Lvgl = Ff1({"export", "--colours", "font", Font, Folder.PathOf("font.c")});
    EXPECT_EQ(Lvgl.Exit, ExitUsage);
    EXPECT_NE(Lvgl.Err.find("--colours is for --format bmfont and bmfont-xml"), std::string::npos)
        << Lvgl.Err;
    const TRun Bad = Ff1({"export", "--colours", "red", Font, Folder.PathOf("font.fnt")});
    EXPECT_EQ(Bad.Exit, ExitUsage);
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("font.c")));
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("font_0.png")));
}

} // namespace
