// A font made here reaches the Linux console and the tool chains that read one-bit BDF: the PSF2
// export as psfxtable (kbd) reads its table, the fixed-cell BDF as bdf2psf makes a console font of
// it, and the one-bit BDF as FreeType reads it back, each glyph by the ink rule.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "interchange/formats/psf/PsfFormat.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using TestCases::operator<<;

// Slot 2 (code 1, the smiling face) a glyph of every level, "A" and "j" of several widths.
TBytes SmallFont() {
    return TFontBuilder()
        .Height(3)
        .Glyph(SlotOfCode(1), {{1, 2, 3}, {0, 1, 0}, {3, 0, 2}})
        .Glyph(SlotOfCode('A'), {{0, 1, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 0}})
        .Glyph(SlotOfCode('j'), {{0, 3}, {0, 1}, {1, 0}})
        .Build();
}

// The font as one-bit ink: white where Ink holds the level, else empty.
Ttipofont1 AsInk(Ttipofont1 Font, const std::array<bool, 4>& Ink) {
    for (TLetter& Letter : Font.Letters)
        for (std::uint8_t& Code : Letter.Data)
            Code = Ink[BrightnessOfCode[Code]] ? 1 : 0;
    return Font;
}

std::string TextOfFile(const std::string& Path) {
    std::ifstream In(Path);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

class ConsoleFonts : public ::testing::Test {
protected:
    ConsoleFonts() { LoadFont(Folder.Write("small.ff1", SmallFont()), Font); }

    TTempFolder Folder;
    Ttipofont1 Font;
};

// Each glyph of a console font, left-aligned in its cell, as the slot it came in to.
void ExpectSameGlyphs(const Ttipofont1& Read, const Ttipofont1& Expected, int FirstCode) {
    for (int Code = FirstCode; Code <= 126; ++Code) {
        const TLetter& Letter = Expected.Letters[SlotOfCode(Code)];
        const TLetter& Came = Read.Letters[SlotOfCode(Code)];
        ASSERT_EQ(Came.Present, Letter.Present) << "code " << Code;
        for (int Row = 0; Letter.Present && Row < Letter.Height; ++Row)
            for (int Column = 0; Column < Came.Width; ++Column)
                EXPECT_EQ(Came.Code(Column, Row),
                          Column < Letter.Width ? Letter.Code(Column, Row) : 0)
                    << "code " << Code << " at " << Column << ", " << Row;
    }
}

TEST_F(ConsoleFonts, Psf2HoldsTheInkAndATableThatPsfxtableReads) {
    const TRun Run =
        Ff1({"export", "--ink", "white", Folder.PathOf("small.ff1"), Folder.PathOf("small.psf")});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    EXPECT_EQ(Run.Err, "") << "a console font holds the control characters' symbols";
    const TChildRun Table = RunChild({"/usr/bin/psfxtable", "-i", Folder.PathOf("small.psf"), "-ot",
                                      Folder.PathOf("table.txt")});
    ASSERT_EQ(Table.Exit, 0) << Table.Err;
    const std::string Text = TextOfFile(Folder.PathOf("table.txt"));
    for (const char* Line : {"0x001\tU+263a\n", "0x041\tU+0041\n", "0x06a\tU+006a\n"})
        EXPECT_NE(Text.find(Line), std::string::npos) << Line << " not in\n" << Text;
    EXPECT_EQ(Text.find("0x042\tU+"), std::string::npos) << "an empty slot is given a character";
    const Ttipofont1 Back = ImportFontFile(Folder.PathOf("small.psf")).Font;
    EXPECT_EQ(RowsOf(Back), 3);
    EXPECT_EQ(Back.Letters[SlotOfCode('A')].Width, 4) << "every glyph is the widest's width";
    ExpectSameGlyphs(Back, AsInk(Font, {false, false, false, true}), 1);
}

// A console font named for gzip is written compressed, as setfont reads a name ending in .gz
// (through gzip -d -c); any other name is written plain.
struct TPsfNameCase {
    const char* Name;
    const char* File;
    bool Compressed;
};

const TPsfNameCase PsfNames[] = {
    {"Plain", "console.psf", false},
    {"Gzip", "console.psf.gz", true},
    {"GzipInCapitals", "CONSOLE.PSF.GZ", true},
    {"UnicodeGzip", "console.psfu.gz", true},
};

class PsfName : public ConsoleFonts, public ::testing::WithParamInterface<TPsfNameCase> {};

TEST_P(PsfName, IsCompressedExactlyWhenItEndsInGz) {
    const std::string Written = Folder.PathOf(GetParam().File);
    const TRun Run = Ff1({"export", "--ink", "white", Folder.PathOf("small.ff1"), Written});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    const std::string Bytes = TextOfFile(Written);
    ASSERT_GE(Bytes.size(), 2u);
    EXPECT_EQ(Bytes.substr(0, 2) == "\x1F\x8B", GetParam().Compressed)
        << "gzip's magic at the start of " << GetParam().File;
    std::string Plain = Written;
    if (GetParam().Compressed) {
        const TChildRun Inflated = RunChild({"/usr/bin/gzip", "-d", "-c", Written});
        ASSERT_EQ(Inflated.Exit, 0) << Inflated.Err;
        Plain = Folder.PathOf("inflated.psf");
        std::ofstream(Plain, std::ios::binary) << Inflated.Out;
    }
    const TChildRun Table =
        RunChild({"/usr/bin/psfxtable", "-i", Plain, "-ot", Folder.PathOf("table.txt")});
    ASSERT_EQ(Table.Exit, 0) << Table.Err;
    EXPECT_NE(TextOfFile(Folder.PathOf("table.txt")).find("0x041\tU+0041\n"), std::string::npos);
    ExpectSameGlyphs(ImportFontFile(Written).Font, AsInk(Font, {false, false, false, true}), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, PsfName, ::testing::ValuesIn(PsfNames), TestCases::CaseName);

TEST_F(ConsoleFonts, Bdf2psfMakesAConsoleFontOfTheCellBdf) {
    ASSERT_EQ(Ff1({"export", "--bits", "1", "--cell", Folder.PathOf("small.ff1"),
                   Folder.PathOf("cell.bdf")})
                  .Exit,
              ExitOk);
    const std::string Text = TextOfFile(Folder.PathOf("cell.bdf"));
    EXPECT_NE(Text.find("SPACING \"C\"\nAVERAGE_WIDTH 40\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("SIZE 3 72 72\n"), std::string::npos) << "one bit a pixel";
    const TChildRun Made =
        RunChild({"/usr/bin/bdf2psf", "--fb", Folder.PathOf("cell.bdf"),
                  "/usr/share/bdf2psf/standard.equivalents", "/usr/share/bdf2psf/ascii.set", "256",
                  Folder.PathOf("console.psf")});
    ASSERT_EQ(Made.Exit, 0) << Made.Err;
    const Ttipofont1 Console = ImportFontFile(Folder.PathOf("console.psf")).Font;
    const Ttipofont1 Ours = ImportFontFile(Folder.PathOf("cell.bdf")).Font;
    ExpectSameGlyphs(Console, Ours, 32);
}

// Read back by FreeType, a one-bit BDF holds white where the ink rule says, at every width.
TEST_F(ConsoleFonts, OneBitBdfReadsBackByTheInkRule) {
    for (const auto& [Levels, Ink] :
         {std::pair{"silver,white", std::array<bool, 4>{false, false, true, true}},
          std::pair{"grey,silver,white", std::array<bool, 4>{false, true, true, true}}}) {
        ASSERT_EQ(Ff1({"export", "--bits", "1", "--ink", Levels, Folder.PathOf("small.ff1"),
                       Folder.PathOf("one.bdf")})
                      .Exit,
                  ExitOk);
        const Ttipofont1 Back = ImportFontFile(Folder.PathOf("one.bdf")).Font;
        EXPECT_EQ(Back.Letters, AsInk(Font, Ink).Letters) << Levels;
    }
}

TEST_F(ConsoleFonts, AFontOfNoRowsIsRefusedAndNothingWritten) {
    const std::string Empty = Folder.Write("empty.ff1", TFontBuilder().Height(0).Build());
    const TRun Run = Ff1({"export", Empty, Folder.PathOf("empty.psf")});
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_NE(Run.Err.find("A PSF font needs glyphs of at least one row."), std::string::npos)
        << Run.Err;
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("empty.psf")));
}

struct TPsfSizeCase {
    const char* Name;
    int Width;
    int Rows;
    // Every slot holds a glyph, so the table is as long as it gets.
    bool Full;
    bool Loads;
};

// kbd's setfont and psfxtable load a console font of at most 65,536 bytes: glyphs of 254 bytes
// with every slot and its character in the table (65,498 bytes) load; glyphs of 255 bytes do not,
// even with one glyph (65,569), and are refused with the reason before anything is written.
const TPsfSizeCase PsfSizes[] = {
    {"LargestThatLoads", 8, 254, true, true},
    {"SameBytesTwoARow", 16, 127, true, true},
    {"OneByteMore", 24, 85, false, false},
    {"TwoBytesARowTooMany", 9, 128, false, false},
};

class PsfSize : public ::testing::TestWithParam<TPsfSizeCase> {};

TEST_P(PsfSize, IsWrittenOnlyWhereTheConsoleLoadsIt) {
    TTempFolder Folder;
    Ttipofont1 Font = EmptyFont(GetParam().Rows);
    for (int Slot = GetParam().Full ? 0 : SlotOfCode('A'); Slot <= SlotOfCode('A'); ++Slot)
        PlaceGlyph(
            Font, Slot,
            TLetter{std::vector<std::uint8_t>(std::size_t(GetParam().Width) * GetParam().Rows, 1),
                    static_cast<std::uint8_t>(GetParam().Width),
                    static_cast<std::uint8_t>(GetParam().Rows), true});
    for (int Slot = SlotOfCode('A') + 1; GetParam().Full && Slot < GlyphSlots; ++Slot)
        PlaceGlyph(Font, Slot, Font.Letters[SlotOfCode('A')]);
    const std::string Source = Folder.PathOf("font.ff1");
    SaveFont(Source, Font);
    const std::string Psf = Folder.PathOf("font.psf");
    const TRun Run = Ff1({"export", Source, Psf});
    const std::optional<std::string> Refusal = RefusalOf(PsfFileFormat(), Font, {});
    if (GetParam().Loads) {
        ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
        EXPECT_EQ(Refusal, std::nullopt);
        const TChildRun Table =
            RunChild({"/usr/bin/psfxtable", "-i", Psf, "-ot", Folder.PathOf("table.txt")});
        EXPECT_EQ(Table.Exit, 0) << Table.Err;
        EXPECT_NE(TextOfFile(Folder.PathOf("table.txt")).find("U+0041"), std::string::npos);
        return;
    }
    EXPECT_NE(Run.Exit, ExitOk);
    ASSERT_TRUE(Refusal.has_value());
    EXPECT_EQ(Run.Err, "ff1: " + *Refusal + "\n");
    EXPECT_NE(Refusal->find("setfont and psfxtable (kbd) load at most 65,536 bytes"),
              std::string::npos)
        << *Refusal;
    EXPECT_FALSE(std::filesystem::exists(Psf));
}

INSTANTIATE_TEST_SUITE_P(Edge, PsfSize, ::testing::ValuesIn(PsfSizes), TestCases::CaseName);

} // namespace
