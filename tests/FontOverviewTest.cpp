/*
 * Checks how the main window's PaintBox lays out the glyph slots and how a click there becomes
 * SelectedGlyph. The expected positions follow one rule: a column takes MaxWidth + 1 pixels, a row
 * takes the glyph height + 2, and 257 / column pitch whole cells fit in a row. Tests open a built
 * font first, then read pixels or click. A click outside the cells leaves SelectedGlyph as it was,
 * -1 if nothing has been picked.
 */
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

using FontOverview = EditorTest;

// MaxWidth 8 and a file glyph height of 10: pitches 9 and 12, 28 cells a row.
TFontBuilder GridFont() {
    TFontBuilder Font;
    Font.Height(10).MaxWidth(8);
    TRows Rows(10, std::vector<std::uint8_t>(8, 0));
    // Codes in two opposite corners and one inside show a glyph that is shifted, cut or mirrored.
    Rows[0][0] = 1;
    Rows[9][7] = 2;
    Rows[4][3] = 3;
    // The first slot, both sides of the wrap from row 0 to row 1, and the last slot: 127 = 4 * 28
    // + 15, so it lies at x 15 * 9 = 135, y 4 * 12 = 48.
    for (const int Slot : {0, 27, 28, 29, 127})
        Font.Glyph(Slot, Rows);
    return Font;
}

TEST_F(FontOverview, IsBlackWithNoFontAndClicksSelectNothing) {
    for (const auto& [X, Y] : {std::pair{0, 0}, {128, 164}, {256, 328}})
        EXPECT_EQ(PixelOf(Window->PaintBox, X, Y), clBlack);
    Click(Window->PaintBox, 0, 0);
    EXPECT_EQ(SelectedGlyph, -1);
}

TEST_F(FontOverview, DrawsEachGlyphInItsCellInTheCodesColours) {
    OpenFont(GridFont());
    struct TCell {
        int Slot, Left, Top;
    };
    for (const TCell& Cell :
         {TCell{0, 0, 0}, {27, 243, 0}, {28, 0, 12}, {29, 9, 12}, {127, 9 * 15, 48}}) {
        SCOPED_TRACE(Cell.Slot);
        EXPECT_EQ(PixelOf(Window->PaintBox, Cell.Left, Cell.Top), clWhite);
        EXPECT_EQ(PixelOf(Window->PaintBox, Cell.Left + 7, Cell.Top + 9), clGray);
        EXPECT_EQ(PixelOf(Window->PaintBox, Cell.Left + 3, Cell.Top + 4), clSilver);
        EXPECT_EQ(PixelOf(Window->PaintBox, Cell.Left + 1, Cell.Top), clBlack);
    }
    // Absent slots leave their cells empty.
    EXPECT_EQ(PixelOf(Window->PaintBox, 9, 0), clBlack);
}

TEST_F(FontOverview, ShowsThePixelsOnScreen) {
    OpenFont(GridFont());
    const QImage Shown = Window->PaintBox->Handle()->grab().toImage();
    // QImage::pixel returns alpha in the top byte, so the mask leaves only the colour.
    EXPECT_EQ(Shown.pixel(0, 12) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Shown.pixel(9 + 7, 12 + 9) & 0xFFFFFF, 0x808080u);
}

struct TClickCase {
    const char* Name;
    int X, Y;
    int Selected; // -1: the click selects nothing
};

// The blank column and row after a glyph still belong to its cell, so (8, 11) picks slot 0. At x
// 252 the column is 28, one too many, and must not wrap to slot 28; (144, 48) would be slot 4 * 28
// + 16 = 128, past the last.
const TClickCase GridClicks[] = {
    {"FirstCell", 0, 0, 0},
    {"LastPixelOfTheFirstCell", 8, 11, 0},
    {"SecondRow", 9, 12, 29},
    {"LastFullCellOfARow", 251, 0, 27},
    {"StripRightOfTheLastCell", 252, 0, -1},
    {"RightEdgeOfTheBox", 256, 20, -1},
    {"LastSlot", 9 * 15, 48, 127},
    {"BelowTheLastRow", 9 * 16, 48, -1},
    {"BottomOfTheBox", 0, 328, -1},
};

class FontOverviewClick : public EditorTest, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(FontOverviewClick, PicksTheCellUnderTheMouse) {
    OpenFont(GridFont());
    Click(Window->PaintBox, GetParam().X, GetParam().Y);
    EXPECT_EQ(SelectedGlyph, GetParam().Selected);
}

INSTANTIATE_TEST_SUITE_P(Clicks, FontOverviewClick, ::testing::ValuesIn(GridClicks), CaseName);

TEST_F(FontOverview, APickRepaintsTheEditorThenTheOverview) {
    OpenFont(GridFont());
    // Recording starts after the font is open, so the list holds just the click's repaints.
    RecordRepaints();
    Click(Window->PaintBox, 9, 12);
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
}

TEST_F(FontOverview, AnyButtonPicks) {
    OpenFont(GridFont());
    Click(Window->PaintBox, 9, 12, Qt::RightButton);
    EXPECT_EQ(SelectedGlyph, 29);
}

// MaxWidth 255 lays out one cell a row at pitch 256.
TEST_F(FontOverview, TheWidestPitchPutsOneCellInARow) {
    TRows Wide(1, std::vector<std::uint8_t>(255, 0));
    Wide[0][0] = 1;
    OpenFont(TFontBuilder().Height(1).Glyph(0, Wide).Glyph(2, Wide));
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 0), clWhite);
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 6), clWhite);
    // Rows are 3 pixels high here, so y 7 is in row 2, which is slot 2.
    Click(Window->PaintBox, 200, 7);
    EXPECT_EQ(SelectedGlyph, 2);
    // x 256 is column 1 of a one-cell row, so the earlier pick stays.
    Click(Window->PaintBox, 256, 0);
    EXPECT_EQ(SelectedGlyph, 2);
}

// With MaxWidth 0 a row holds all 257 cells of pitch 1; the row count is not cut to 8 bits.
TEST_F(FontOverview, TheNarrowestPitchKeepsEveryCellOfARow) {
    OpenFont(TFontBuilder().Height(0));
    Click(Window->PaintBox, 100, 1);
    EXPECT_EQ(SelectedGlyph, 100);
    // Rows are 2 pixels high, so this is slot 257 + 5 = 262, which does not exist.
    Click(Window->PaintBox, 5, 2);
    EXPECT_EQ(SelectedGlyph, 100);
}

struct TSpinCase {
    const char* Name;
    std::uint8_t Width;
    std::uint8_t FileHeight;
    const char* ShownWidth;
    const char* ShownHeight;
};

const TSpinCase SpinCases[] = {
    {"Small", 5, 7, "5", "7"},
    {"ClippedTo100", 150, 200, "100", "100"},
};

class FontOverviewSpin : public EditorTest, public ::testing::WithParamInterface<TSpinCase> {};

TEST_P(FontOverviewSpin, APickShowsTheSlotsSizeInTheSpinBoxes) {
    OpenFont(TFontBuilder().Height(GetParam().FileHeight).Slot(0, GetParam().Width, 386));
    Click(Window->PaintBox, 0, 0);
    EXPECT_EQ(Window->edWidth->Text(), GetParam().ShownWidth);
    EXPECT_EQ(Window->edHeight->Text(), GetParam().ShownHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontOverviewSpin, ::testing::ValuesIn(SpinCases), CaseName);

TEST_F(FontOverview, AnAbsentSlotCanBePickedAndShowsZeroSize) {
    OpenFont(GridFont());
    Click(Window->PaintBox, 0, 0);
    // Seeing 8 first proves that the zeros below come from the second pick and are not left from
    // the start.
    ASSERT_EQ(Window->edWidth->Text(), "8");
    Click(Window->PaintBox, 10, 0);
    EXPECT_EQ(SelectedGlyph, 1);
    EXPECT_EQ(Window->edWidth->Text(), "0");
    EXPECT_EQ(Window->edHeight->Text(), "0");
}

} // namespace
