/*
 * Checks the arithmetic behind the glyph grid, such as zoom steps, guide rows and the cell under a
 * point, with plain values, and then the drawing itself on a canvas in memory. The drawing tests
 * read back single pixels, at points worked out from zoom and scroll.
 */
#include "render/GlyphGrid.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

struct TZoomCase {
    const char* Name;
    int Zoom;
    int Steps;
    int Expected;
};

// Steps past either end stay there. A zoom between two steps goes to its neighbour in the
// direction asked, so 10 becomes 8 or 12.
const TZoomCase ZoomCases[] = {
    {"InFromTheSmallest", 2, 1, 3},     {"OutAtTheSmallestStays", 2, -1, 2},
    {"InAtTheLargestStays", 64, 1, 64}, {"TwoStepsIn", 8, 2, 16},
    {"OutFromBetweenSteps", 10, -1, 8}, {"InFromBetweenSteps", 10, 1, 12},
};

class GlyphGridZoom : public ::testing::TestWithParam<TZoomCase> {};

TEST_P(GlyphGridZoom, StepsThroughTheZooms) {
    EXPECT_EQ(SteppedZoom(GetParam().Zoom, GetParam().Steps), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, GlyphGridZoom, ::testing::ValuesIn(ZoomCases), CaseName);

// A glyph needs cells * zoom + 1 pixels each way, the 1 being the closing grid line. At 384 pixels
// zoom 32 is one short, so 24 is chosen.
TEST(GlyphGrid, TheFittingZoomIsTheLargestThatShowsTheWholeGlyph) {
    EXPECT_EQ(FittingZoom(8, 12, 400, 400), 32);
    EXPECT_EQ(FittingZoom(8, 12, 385, 385), 32) << "12 x 32 + 1 = 385";
    EXPECT_EQ(FittingZoom(8, 12, 384, 384), 24);
    EXPECT_EQ(FittingZoom(255, 255, 480, 480), 2) << "none fits: the smallest";
    EXPECT_EQ(FittingZoom(1, 1, 2000, 2000), 64);
}

// H has ink in rows 1 and 2, and the baseline is the row below them, 3. The ink of x starts at row
// 2, its height line. Without those glyphs neither guide has a value.
TEST(GlyphGrid, GuidesComeFromTheInkOfHAndX) {
    Ttipofont1 Font = EmptyFont(5);
    Font.Letters[SlotOfCode('H')] = GlyphOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    Font.Letters[SlotOfCode('x')] = GlyphOf({{0, 0}, {0, 0}, {2, 0}, {0, 3}, {0, 0}});
    const TGuideRows Rows = GuideRowsOf(Font);
    EXPECT_EQ(Rows.Baseline, 3);
    EXPECT_EQ(Rows.XHeight, 2);
    const TGuideRows None = GuideRowsOf(EmptyFont(5));
    EXPECT_FALSE(None.Baseline);
    EXPECT_FALSE(None.XHeight);
}

TEST(GlyphGrid, InkBoundsHoldEveryInkedCell) {
    EXPECT_EQ(InkBounds(GlyphOf({{0, 0, 0}, {0, 2, 0}, {0, 0, 1}})), (TRect{1, 1, 3, 3}));
    EXPECT_EQ(InkBounds(GlyphOf({{0, 0}, {0, 0}})), TRect{});
}

// Unlike the editor's label, this rounds down: -1 / 16 gives -1, not 0, and -17 / 16 gives -2.
TEST(GlyphGrid, TheCellUnderAPointRoundsDownLeftOfTheOrigin) {
    EXPECT_EQ(CellAt(15, 16, 16, 16), (TCell{0, 1}));
    EXPECT_EQ(CellAt(-1, -16, 16, 16), (TCell{-1, -1}));
    EXPECT_EQ(CellAt(-17, 0, 16, 16), (TCell{-2, 0}));
}

// A canvas of its own memory, as a paint box gives one.
class GridCanvas : public ::testing::Test {
protected:
    GridCanvas() : Bits(100 * 100) { Canvas.Attach(Bits.data(), 100, 100, 100); }

    TColor At(int X, int Y) { return Canvas.Pixels(X, Y); }

    // Declared before Canvas, so the pixels exist before the canvas is attached and outlive it.
    std::vector<std::uint32_t> Bits;
    TCanvas Canvas;
};

// A level's digit is drawn in its cell from zoom 16 up, and not below.
TEST_F(GridCanvas, LevelDigitsShowFromZoomSixteen) {
    const TLetter Letter = GlyphOf({{1, 2}});
    for (const int Zoom : {12, 16}) {
        TGridLook Look;
        Look.Zoom = Zoom;
        Look.LevelDigits = true;
        Look.Guides = false;
        DrawGlyphGrid(Canvas, 0, 0, Letter, Look, CodeColors);
        int Dark = 0;
        // Starts at 1 to skip the grid lines. Cell (0, 0) is filled white and guides are off, so
        // black here comes from the digit.
        for (int Y = 1; Y < Zoom; ++Y)
            for (int X = 1; X < Zoom; ++X)
                Dark += At(X, Y) == clBlack;
        EXPECT_EQ(Dark > 0, Zoom >= 16) << Zoom;
    }
}

// Past the picture the view's background shows; scrolled, the picture moves with it.
TEST_F(GridCanvas, DrawsThePartOfThePictureInView) {
    const TLetter Letter = GlyphOf({{0, 3}, {1, 0}});
    TGridLook Look;
    Look.Zoom = 20;
    Look.Guides = false;
    DrawGlyphGrid(Canvas, 10, 0, Letter, Look, CodeColors);
    // View x is picture x less the scroll of 10. The picture is 2 * 20 + 1 = 41 wide, so it ends
    // before view x 50.
    EXPECT_EQ(At(25, 10), clSilver) << "cell (1, 0) starts at x 20, shown at 10";
    EXPECT_EQ(At(5, 30), clWhite);
    EXPECT_NE(At(50, 10), clBlack) << "past the picture";
    EXPECT_NE(At(50, 10), clSilver);
}

} // namespace
