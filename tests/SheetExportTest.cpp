// Fonts exported as a plain PNG sheet, read by PIL as any image tool reads them: the grid of cells
// of the widest glyph shown by the glyphs' height, from the first code asked, each font pixel a
// square of the zoom, in the font's own colours on opaque black, with the margin and the gutter in
// a colour of their own.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"
#include "tests/support/PilPictures.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

using TPixel = std::array<std::uint8_t, 4>;

constexpr TPixel Gutter = {0x40, 0x40, 0x80, 0xFF};
constexpr TPixel OwnColour[4] = {
    {0, 0, 0, 255}, {255, 255, 255, 255}, {128, 128, 128, 255}, {192, 192, 192, 255}};

const std::string Samples = TESSOLVANE_SAMPLES;

// A font of the symbols of codes 1 to 31 and a few others, some codes lacking.
std::string SymbolsFont(const TTempFolder& Folder) {
    TFontBuilder Font;
    Font.Height(3);
    for (int Code : {1, 2, 9, 31, 32, 48, 65, 126})
        Font.Glyph(SlotOfCode(Code),
                   {{1, 0, static_cast<std::uint8_t>(Code % 4)}, {2, 3, 0}, {0, 1, 1}});
    Font.Glyph(SlotOfCode(66), {{3}, {2}, {1}});
    return Folder.Write("symbols.ff1", Font.Build());
}

struct TSheetCase {
    const char* Name;
    // The font, written into the folder when it is not a sample.
    std::string (*Font)(const TTempFolder& Folder);
    std::vector<std::string> Options;
    int Columns, First, Zoom, Gutter, Margin;
};

const TSheetCase Sheets[] = {
    {"TheSansSampleAsItComes",
     [](const TTempFolder&) { return Samples + "/DejaVuSans-11.ff1"; },
     {},
     16,
     32,
     1,
     0,
     0},
    {"TheSerifSampleZoomedWithAGutterAndAMargin",
     [](const TTempFolder&) { return Samples + "/Serif-17.ff1"; },
     {"--columns", "7", "--zoom", "3", "--gutter", "2", "--margin", "5"},
     7,
     32,
     3,
     2,
     5},
    {"SymbolsFromCodeZero", SymbolsFont, {"--first", "0", "--columns", "10"}, 10, 0, 1, 0, 0},
    {"FromALaterCodeAtTheWidestZoomAndGutter",
     SymbolsFont,
     {"--first", "60", "--zoom", "8", "--gutter", "8", "--margin", "64"},
     16,
     60,
     8,
     8,
     64},
};

class SheetExport : public ::testing::TestWithParam<TSheetCase> {
protected:
    void SetUp() override {
        if (const auto Missing = PilMissing())
            GTEST_SKIP() << *Missing;
    }
};

// Every pixel is where the sheet's layout puts it: painted here cell by cell and font pixel by
// font pixel, and compared with what PIL reads.
TEST_P(SheetExport, PilReadsEveryCellAsTheFontHoldsIt) {
    const TSheetCase& Case = GetParam();
    TTempFolder Folder;
    const std::string FontFile = Case.Font(Folder);
    std::vector<std::string> Command = {"export", "--format", "sheet"};
    Command.insert(Command.end(), Case.Options.begin(), Case.Options.end());
    Command.insert(Command.end(), {FontFile, Folder.PathOf("sheet.png")});
    const TRun Run = Ff1(Command);
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    Ttipofont1 Font;
    LoadFont(FontFile, Font);

    int Widest = 1;
    for (int Code = Case.First; Code <= 126; ++Code)
        if (Font.Letters[SlotOfCode(Code)].Present)
            Widest = std::max<int>(Widest, Font.Letters[SlotOfCode(Code)].Width);
    const int CellWidth = Widest * Case.Zoom, CellHeight = RowsOf(Font) * Case.Zoom;
    const int Rows = (127 - Case.First + Case.Columns - 1) / Case.Columns;
    const int Width = 2 * Case.Margin + Case.Columns * (CellWidth + Case.Gutter) - Case.Gutter;
    const int Height = 2 * Case.Margin + Rows * (CellHeight + Case.Gutter) - Case.Gutter;
    std::vector<TPixel> Expected(std::size_t(Width) * Height, Gutter);
    const auto Paint = [&](int X, int Y, int Size, const TPixel& Pixel) {
        for (int Down = 0; Down < Size; ++Down)
            for (int Across = 0; Across < Size; ++Across)
                Expected[std::size_t(Y + Down) * Width + X + Across] = Pixel;
    };
    for (int Cell = 0; Cell < Rows * Case.Columns; ++Cell) {
        const int Left = Case.Margin + Cell % Case.Columns * (CellWidth + Case.Gutter);
        const int Top = Case.Margin + Cell / Case.Columns * (CellHeight + Case.Gutter);
        for (int Y = 0; Y < CellHeight; ++Y)
            for (int X = 0; X < CellWidth; ++X)
                Paint(Left + X, Top + Y, 1, OwnColour[0]);
        const int Code = Case.First + Cell;
        if (Code > 126 || !Font.Letters[SlotOfCode(Code)].Present)
            continue;
        const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
        for (int Row = 0; Row < Letter.Height; ++Row)
            for (int Column = 0; Column < Letter.Width; ++Column)
                Paint(Left + Column * Case.Zoom, Top + Row * Case.Zoom, Case.Zoom,
                      OwnColour[Letter.Code(Column, Row)]);
    }

    const TPilPicture Read = ReadWithPil(Folder.PathOf("sheet.png"));
    EXPECT_EQ(Read.Mode, "RGBA");
    ASSERT_EQ(Read.Width, Width);
    ASSERT_EQ(Read.Height, Height);
    int Wrong = 0;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            if (!std::equal(Expected[std::size_t(Y) * Width + X].begin(),
                            Expected[std::size_t(Y) * Width + X].end(), Read.Pixel(X, Y)) &&
                ++Wrong < 5)
                ADD_FAILURE() << "pixel " << X << ", " << Y;
    EXPECT_EQ(Wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SheetExport, ::testing::ValuesIn(Sheets), CaseName);

// A sheet too large to be read back is refused with its size and the limit, and nothing is
// written.
TEST(SheetExportRefusal, APictureTooLargeIsRefusedAndNothingWritten) {
    TTempFolder Folder;
    const std::string Font = Folder.Write("heavy.ff1", HeaviestFont().Build());
    const TRun Run =
        Ff1({"export", "--format", "sheet", "--zoom", "8", Font, Folder.PathOf("big.png")});
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_NE(Run.Err.find("The font does not fit a PNG sheet: its picture would be 32640 x "
                           "12240 pixels, past the largest picture read back (32768 pixels a "
                           "side, 67108864 in all)."),
              std::string::npos)
        << Run.Err;
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("big.png")));
}

// A sheet has no gutter unless asked, where a BMFont's page keeps a pixel between its glyphs.
TEST(SheetExportDefaults, TheGutterIsNoneForASheetAndAPixelForABmfont) {
    TTempFolder Folder;
    const std::string Font = Samples + "/DejaVuSans-11.ff1";
    ASSERT_EQ(Ff1({"export", "--format", "sheet", Font, Folder.PathOf("plain.png")}).Exit, ExitOk);
    ASSERT_EQ(
        Ff1({"export", "--format", "sheet", "--gutter", "0", Font, Folder.PathOf("none.png")}).Exit,
        ExitOk);
    EXPECT_EQ(Folder.Read("plain.png"), Folder.Read("none.png"));
    ASSERT_EQ(Ff1({"export", Font, Folder.PathOf("page.fnt")}).Exit, ExitOk);
    EXPECT_NE(TextOf(Folder.PathOf("page.fnt")).find(" spacing=1,1 "), std::string::npos);
}

} // namespace
