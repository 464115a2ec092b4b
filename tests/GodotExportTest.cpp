// Fonts exported as a Godot 4 image font, checked against the importer's rules as its source
// states them (tests/targets/GodotImageFont.h), since Godot does not run here, with PIL reading the
// picture: each glyph of the font is a glyph of Godot's font, advancing by its width and the
// spacing, its rectangle placed so that the glyph stands on the font's base line, holding the
// glyph's pixels; a code the font lacks is none; and the .import file needs no setting changed.

#include "font/FontReader.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"
#include "tests/support/PilPictures.h"
#include "tests/targets/GodotImageFont.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

using TPixel = std::array<std::uint8_t, 4>;

const std::string Samples = TESSOLVANE_SAMPLES;

// What the picture holds for a pixel code: white with alpha by brightness, or the code's own
// colour, opaque, empty being transparent.
TPixel PixelOf(std::uint8_t Code, bool OwnColours) {
    static const TPixel Own[] = {
        {0, 0, 0, 0}, {255, 255, 255, 255}, {128, 128, 128, 255}, {192, 192, 192, 255}};
    static const std::uint8_t Alpha[] = {0, 255, 85, 170};
    return OwnColours ? Own[Code] : TPixel{255, 255, 255, Alpha[Code]};
}

// The rows below the lowest inked row of "H", or none without one.
int RowsBelowH(const Ttipofont1& Font) {
    const TLetter& H = Font.Letters[SlotOfCode('H')];
    for (int Row = H.Height - 1; H.Present && Row >= 0; --Row)
        for (int Column = 0; Column < H.Width; ++Column)
            if (H.Code(Column, Row) != 0)
                return H.Height - 1 - Row;
    return 0;
}

// Codes 32 to 126 with some lacking, "H" on a base line two rows up, and widths of 1 to 5.
std::string GappedFont(const TTempFolder& Folder) {
    TFontBuilder Font;
    Font.Height(5);
    for (int Code : {33, 34, 40, 41, 42, 65, 66, 72, 100, 125})
        Font.Glyph(SlotOfCode(Code), TRows(5, std::vector<std::uint8_t>(Code % 5 + 1, Code % 4)));
    Font.Glyph(SlotOfCode('H'), {{1, 0, 1}, {1, 1, 1}, {1, 0, 2}, {0, 0, 0}, {0, 0, 3}});
    return Folder.Write("gapped.ff1", Font.Build());
}

struct TGodotCase {
    const char* Name;
    std::string (*Font)(const TTempFolder& Folder);
    std::vector<std::string> Options;
    int Spacing;
    int BaseLine; // -1: the font's own
    bool OwnColours;
};

const TGodotCase Exports[] = {
    {"TheSansSample",
     [](const TTempFolder&) { return Samples + "/DejaVuSans-11.ff1"; },
     {},
     0,
     -1,
     false},
    {"TheSerifSampleSpacedInItsOwnColours",
     [](const TTempFolder&) { return Samples + "/Serif-17.ff1"; },
     {"--spacing", "2", "--colours", "font", "--columns", "7"},
     2,
     -1,
     true},
    // An odd height, whose half Godot truncates.
    {"AnOddHeightOnAGivenBaseLine",
     [](const TTempFolder&) { return Samples + "/Serif-17.ff1"; },
     {"--base-line", "6", "--columns", "95"},
     0,
     6,
     false},
    {"CodesTheFontLacksLeaveTheirCellsEmpty", GappedFont, {"--columns", "10"}, 0, -1, false},
    {"ABaseLineAtTheBottom", GappedFont, {"--base-line", "0", "--columns", "1"}, 0, 0, false},
};

class GodotExport : public ::testing::TestWithParam<TGodotCase> {
protected:
    void SetUp() override {
        if (const auto Missing = PilMissing())
            GTEST_SKIP() << *Missing;
    }
};

TEST_P(GodotExport, TheImportersRulesPlaceEveryGlyphAsTheFontHoldsIt) {
    const TGodotCase& Case = GetParam();
    TTempFolder Folder;
    const std::string FontFile = Case.Font(Folder);
    std::vector<std::string> Command = {"export", "--format", "godot"};
    Command.insert(Command.end(), Case.Options.begin(), Case.Options.end());
    Command.insert(Command.end(), {FontFile, Folder.PathOf("font.png")});
    const TRun Run = Ff1(Command);
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    Ttipofont1 Font;
    LoadFont(FontFile, Font);
    const int Rows = RowsOf(Font);
    const int BaseLine = Case.BaseLine >= 0 ? Case.BaseLine : RowsBelowH(Font);

    const TPilPicture Picture = ReadWithPil(Folder.PathOf("font.png"));
    EXPECT_EQ(Picture.Mode, "RGBA");
    const TGodotFontRead Godot =
        ReadGodotImageFont(TextOf(Folder.PathOf("font.png.import")), Picture.Width, Picture.Height);
    ASSERT_EQ(Godot.Error, "");
    EXPECT_EQ(Godot.Importer, "font_data_image");
    EXPECT_EQ(Godot.Type, "FontFile");
    EXPECT_EQ(Godot.FixedSize, Rows);
    // The line: the base line Ascent below its top, the glyphs' bottom Descent below it (Godot
    // takes half the height for a descent of 0).
    EXPECT_EQ(Godot.Ascent, Rows - BaseLine);
    EXPECT_EQ(Godot.Descent, BaseLine > 0 ? BaseLine : 0.5 * Rows);
    // Every entry has its end, so that Godot's parser reads its advance and offsets.
    const std::regex Explicit("0x[0-9A-F]+-0x[0-9A-F]+ -?[0-9]+ -?[0-9]+ -?[0-9]+");
    for (const std::string& Range : Godot.Ranges)
        EXPECT_TRUE(std::regex_match(Range, Explicit)) << Range;

    int Widest = 1;
    std::vector<int> Present;
    for (int Code = 32; Code <= 126; ++Code)
        if (Font.Letters[SlotOfCode(Code)].Present) {
            Present.push_back(Code);
            Widest = std::max<int>(Widest, Font.Letters[SlotOfCode(Code)].Width);
        }
    std::vector<int> Read;
    for (const auto& [Code, Glyph] : Godot.Glyphs)
        Read.push_back(Code);
    EXPECT_EQ(Read, Present) << "Godot's font holds exactly the codes the font has";
    for (const int Code : Present) {
        const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
        const TGodotGlyphRead& Glyph = Godot.Glyphs.at(Code);
        EXPECT_EQ(Glyph.Advance, Letter.Width + Case.Spacing) << Code;
        EXPECT_EQ(Glyph.Width, Widest) << Code;
        EXPECT_EQ(Glyph.Height, Rows) << Code;
        // Drawn at the pen on the base line plus the offset: the glyph's top row lands Ascent
        // rows above the base line, its column 0 on the pen.
        EXPECT_EQ(Glyph.OffsetX, 0) << Code;
        EXPECT_EQ(Glyph.OffsetY, -(Rows - BaseLine)) << Code;
        // Its cell is where its code's place in the grid is.
        const int Columns = Picture.Width / Widest;
        EXPECT_EQ(Glyph.U, (Code - 32) % Columns * Widest) << Code;
        EXPECT_EQ(Glyph.V, (Code - 32) / Columns * Rows) << Code;
        for (int Y = 0; Y < Glyph.Height; ++Y)
            for (int X = 0; X < Glyph.Width; ++X) {
                const TPixel Expected =
                    PixelOf(X < Letter.Width ? Letter.Code(X, Y) : 0, Case.OwnColours);
                ASSERT_TRUE(std::equal(Expected.begin(), Expected.end(),
                                       Picture.Pixel(Glyph.U + X, Glyph.V + Y)))
                    << "code " << Code << " at " << X << ", " << Y;
            }
    }
    // The cells of codes the font lacks are transparent.
    const int Columns = Picture.Width / Widest;
    for (int Code = 32; Code <= 126; ++Code) {
        if (Font.Letters[SlotOfCode(Code)].Present)
            continue;
        for (int Y = 0; Y < Rows; ++Y)
            for (int X = 0; X < Widest; ++X) {
                ASSERT_EQ(Picture.Pixel((Code - 32) % Columns * Widest + X,
                                        (Code - 32) / Columns * Rows + Y)[3],
                          0)
                    << Code;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, GodotExport, ::testing::ValuesIn(Exports), CaseName);

// The reader of the tests follows the importer's parser step by step: a range with its end reads
// as meant, and a lone number followed by offsets is misread, as Godot misreads it, which is why
// every entry is written with its end.
TEST(GodotRangeParser, ReadsEachEntryAsTheImportersOwnStepsDo) {
    struct TEntry {
        std::string Text;
        std::vector<int> List;
        int Start, End, Advance, OffsetX, OffsetY;
    };
    for (const TEntry& Entry : {
             TEntry{"0x41-0x41 -3 0 1", {}, 0x41, 0x41, -3, 0, 1},
             TEntry{"65 -3 0 1", {}, 65, 3, 0, 1, 0},
             TEntry{"0x20-0x7E", {}, 0x20, 0x7E, 0, 0, 0},
             TEntry{"U+0041-U+005A 2", {}, 0x41, 0x5A, 2, 0, 0},
             TEntry{"'A'-'C' 0 -1 -2", {}, 'A', 'C', 0, -1, -2},
             TEntry{"65,66,70", {65, 66, 70}, 70, 70, 0, 0, 0},
             TEntry{"48", {}, 48, 48, 0, 0, 0},
         }) {
        const TGodotRangeRead Read = ParseGodotRangeEntry(Entry.Text);
        EXPECT_EQ(Read.List, Entry.List) << Entry.Text;
        EXPECT_EQ(Read.Start, Entry.Start) << Entry.Text;
        EXPECT_EQ(Read.End, Entry.End) << Entry.Text;
        EXPECT_EQ(Read.Advance, Entry.Advance) << Entry.Text;
        EXPECT_EQ(Read.OffsetX, Entry.OffsetX) << Entry.Text;
        EXPECT_EQ(Read.OffsetY, Entry.OffsetY) << Entry.Text;
    }
}

// The help says how Godot must sample the picture.
TEST(GodotExportHelp, TellsOfTheNearestTextureFilter) {
    const std::string Help = Ff1({"help", "export"}).Out;
    std::string Told = Help;
    std::replace(Told.begin(), Told.end(), '\n', ' ');
    EXPECT_NE(Told.find("Godot must draw it with the Nearest texture filter"), std::string::npos);
}

} // namespace
