// Fonts exported as a LÖVE image font, read by LÖVE itself (Debian's love), without a window, with
// love.font.newImageRasterizer over the strip, the glyph string of the .txt beside it and the
// spacing: every glyph the font has is one of LÖVE's, its advance and its pixels the font's, level
// by level; and the .txt's second line is the call that loads it.

#include "font/FontReader.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const std::string Samples = TESSOLVANE_SAMPLES;

std::string Hex(int Value) {
    static const char Digits[] = "0123456789abcdef";
    return {Digits[Value >> 4], Digits[Value & 15]};
}

// A font with codes lacking, a quote and a backslash that the Lua call must escape, and a glyph
// of no columns, which a strip cannot hold.
std::string QuotingFont(const TTempFolder& Folder) {
    TFontBuilder Font;
    Font.Height(2);
    for (int Code : {'"', '\\', 'A', '~'})
        Font.Glyph(SlotOfCode(Code), {{1, 2, 3}, {0, 3, 1}});
    Font.Glyph(SlotOfCode(' '), {{0}, {0}});
    Font.Slot(SlotOfCode('B'), 0, 386);
    return Folder.Write("quoting.ff1", Font.Build());
}

struct TLoveCase {
    const char* Name;
    std::string (*Font)(const TTempFolder& Folder);
    int Spacing;
};

const TLoveCase Exports[] = {
    {"TheSansSample", [](const TTempFolder&) { return Samples + "/DejaVuSans-11.ff1"; }, 0},
    {"TheSerifSampleSpaced", [](const TTempFolder&) { return Samples + "/Serif-17.ff1"; }, 2},
    {"QuotesAndLackingCodes", QuotingFont, 1},
};

class LoveExport : public ::testing::TestWithParam<TLoveCase> {};

TEST_P(LoveExport, LovesOwnLoaderFindsEveryGlyphLevelByLevel) {
    const TLoveCase& Case = GetParam();
    TTempFolder Folder;
    const std::string FontFile = Case.Font(Folder);
    const TRun Run = Ff1({"export", "--format", "love", "--spacing", std::to_string(Case.Spacing),
                          FontFile, Folder.PathOf("strip.png")});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    Ttipofont1 Font;
    LoadFont(FontFile, Font);
    std::string Glyphs;
    for (int Code = 32; Code <= 126; ++Code) {
        const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
        if (Letter.Present && Letter.Width > 0)
            Glyphs += static_cast<char>(Code);
    }
    std::string Lua;
    for (const char Character : Glyphs)
        Lua += std::string(Character == '"' || Character == '\\' ? "\\" : "") + Character;
    EXPECT_EQ(TextOf(Folder.PathOf("strip.txt")),
              Glyphs + "\nlove.graphics.newImageFont(\"strip.png\", \"" + Lua + "\", " +
                  std::to_string(Case.Spacing) + ")\n");

    const TChildRun Love = RunChild({"/usr/bin/env", "-u", "DISPLAY", "/usr/bin/love",
                                     TESSOLVANE_LOVE_IMAGE_FONT_READER, Folder.PathOf("strip.png"),
                                     Folder.PathOf("strip.txt"), std::to_string(Case.Spacing)});
    ASSERT_EQ(Love.Exit, 0) << Love.Err;
    std::istringstream Lines(Love.Out);
    std::string Line;
    std::getline(Lines, Line);
    EXPECT_EQ(Line, "height " + std::to_string(RowsOf(Font)));
    std::size_t Read = 0;
    for (; std::getline(Lines, Line); ++Read) {
        std::istringstream Words(Line.substr(5));
        int Code, Advance, Width, Height;
        std::string Pixels;
        Words >> Code >> Advance >> Width >> Height >> Pixels;
        ASSERT_LT(Read, Glyphs.size());
        EXPECT_EQ(Code, Glyphs[Read]);
        const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
        EXPECT_EQ(Advance, Letter.Width + Case.Spacing) << Code;
        EXPECT_EQ(Width, Letter.Width) << Code;
        EXPECT_EQ(Height, RowsOf(Font)) << Code;
        std::string Expected;
        for (int Row = 0; Row < Letter.Height; ++Row)
            for (int Column = 0; Column < Letter.Width; ++Column)
                Expected += "ffffff" + Hex(BrightnessOfCode[Letter.Code(Column, Row)] * 85);
        EXPECT_EQ(Pixels, Expected) << "code " << Code;
    }
    EXPECT_EQ(Read, Glyphs.size());
}

INSTANTIATE_TEST_SUITE_P(Fonts, LoveExport, ::testing::ValuesIn(Exports), CaseName);

} // namespace
