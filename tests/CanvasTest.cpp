/*
 * Checks how TCanvas draws fills, lines, single pixels, palette rows and copies on a raster of 6 x
 * 4 pixels. The fixture attaches the canvas to a black raster, a test sets pen, brush or clip
 * rectangle and draws, and Picture then turns the surface into text for comparison with the
 * expected rows. Tables of cases feed the parameterised suites, each of which derives from the
 * fixture, so each case starts from a fresh black surface. Rectangles throughout leave out their
 * right and bottom edges.
 */
#include "platform/Canvas.h"
#include "tests/support/NamedCases.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A canvas over a small raster, with a picture of which pixels hold the drawing colour.
class CanvasTest : public ::testing::Test {
protected:
    static constexpr int Width = 6;
    static constexpr int Height = 4;

    // The canvas is given a pointer into Raster, so the vector must keep its size and storage
    // while the canvas draws. Its rows lie one after the other without gaps.
    CanvasTest() : Raster(Width * Height, 0xFF000000) {
        Canvas.Attach(Raster.data(), Width, Width, Height);
    }

    // Gives one line of text per row, each ended by a newline. Only exact white becomes '#': grey
    // or silver reads as '.', just as black does, so tests of other colours must compare pixels
    // themselves.
    std::string Picture() {
        std::string Rows;
        for (int Y = 0; Y < Height; ++Y) {
            for (int X = 0; X < Width; ++X)
                Rows += Canvas.Pixels(X, Y) == clWhite ? '#' : '.';
            Rows += '\n';
        }
        return Rows;
    }

    std::vector<std::uint32_t> Raster;
    TCanvas Canvas;
};

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges) {
    Canvas.Brush.Color = clWhite;
    // Right 3 and bottom 2 are left out, which leaves columns 1 and 2 of row 1.
    Canvas.FillRect({1, 1, 3, 2});
    EXPECT_EQ(Picture(), "......\n"
                         ".##...\n"
                         "......\n"
                         "......\n");
}

TEST_F(CanvasTest, FillRectIsClippedToTheSurface) {
    Canvas.Brush.Color = clWhite;
    // Cut to the surface, this leaves columns 0 to 5 of rows 2 and 3.
    Canvas.FillRect({-5, 2, 100, 100});
    Canvas.FillRect({4, 0, 2, 1}); // right before left: nothing
    EXPECT_EQ(Picture(), "......\n"
                         "......\n"
                         "######\n"
                         "######\n");
}

struct TLineCase {
    const char* Name;
    int FromX, FromY, ToX, ToY;
    const char* Expected;
};

// The slant from (0, 0) to (4, 2) sinks half a row per column: heights 0, 0.5, 1 and 1.5 are drawn
// on rows 0, 1, 1 and 2, and the end point (4, 2) stays black. Column 6 equals Width, so it is the
// first one off the surface.
const TLineCase LineCases[] = {
    {"RightLeavesOutTheEndPoint", 0, 0, 3, 0, "###...\n......\n......\n......\n"},
    {"LeftLeavesOutTheEndPoint", 4, 1, 1, 1, "......\n..###.\n......\n......\n"},
    {"DownLeavesOutTheEndPoint", 2, 0, 2, 3, "..#...\n..#...\n..#...\n......\n"},
    {"UpLeavesOutTheEndPoint", 5, 3, 5, 0, "......\n.....#\n.....#\n.....#\n"},
    {"DiagonalLeavesOutTheEndPoint", 0, 0, 3, 3, "#.....\n.#....\n..#...\n......\n"},
    {"ShallowSlantStepsDownEveryOtherPixel", 0, 0, 4, 2, "#.....\n.##...\n...#..\n......\n"},
    {"ToItselfDrawsNothing", 2, 2, 2, 2, "......\n......\n......\n......\n"},
    {"ClippedAtTheEdges", -3, 1, 100, 1, "......\n######\n......\n......\n"},
    {"OutsideDrawsNothing", 0, -1, 6, -1, "......\n......\n......\n......\n"},
    {"ColumnPastTheEdgeDrawsNothing", 6, 0, 6, 4, "......\n......\n......\n......\n"},
};

class CanvasLine : public CanvasTest, public ::testing::WithParamInterface<TLineCase> {};

TEST_P(CanvasLine, Draws) {
    const TLineCase& Case = GetParam();
    Canvas.Pen.Color = clWhite;
    Canvas.MoveTo(Case.FromX, Case.FromY);
    Canvas.LineTo(Case.ToX, Case.ToY);
    EXPECT_EQ(Picture(), Case.Expected);
}

// CaseName supplies the test names, which GoogleTest requires to be unique within the suite and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, CanvasLine, ::testing::ValuesIn(LineCases), CaseName);

TEST_F(CanvasTest, LinesContinueFromTheLastEndPoint) {
    Canvas.Pen.Color = clWhite;
    Canvas.MoveTo(0, 0);
    Canvas.LineTo(2, 0);
    // The first line leaves (2, 0) black; this one starts there and fills it, so joined lines have
    // no gap at the corner. It ends short of (2, 2).
    Canvas.LineTo(2, 2);
    EXPECT_EQ(Picture(), "###...\n"
                         "..#...\n"
                         "......\n"
                         "......\n");
}

struct TIndexedRowCase {
    const char* Name;
    int X, Y;
    const char* Expected;
};

// Indexes 1 0 1 1: index 0 leaves the pixel under it alone; rows are clipped at every edge.
const TIndexedRowCase IndexedRows[] = {
    {"Inside", 1, 1, "......\n.#.##.\n......\n......\n"},
    {"ClippedLeft", -2, 0, "##....\n......\n......\n......\n"},
    {"ClippedRight", 4, 3, "......\n......\n......\n....#.\n"},
    {"AboveTheSurface", 0, -1, "......\n......\n......\n......\n"},
    {"BelowTheSurface", 0, 4, "......\n......\n......\n......\n"},
};

class CanvasIndexedRow : public CanvasTest,
                         public ::testing::WithParamInterface<TIndexedRowCase> {};

TEST_P(CanvasIndexedRow, DrawsTheColoursItsIndexesPick) {
    // Drawn from column -2, the first two indexes fall off the left edge and the last two land on
    // columns 0 and 1. From column 4 only 1 and 0 fit, so just column 4 turns white.
    const std::uint8_t Indexes[] = {1, 0, 1, 1};
    Canvas.DrawIndexedRow(GetParam().X, GetParam().Y, Indexes, 4,
                          {clBlack, clWhite, clGray, clSilver});
    EXPECT_EQ(Picture(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CanvasIndexedRow, ::testing::ValuesIn(IndexedRows), CaseName);

TEST_F(CanvasTest, IndexedRowsUseTheirPalette) {
    const std::uint8_t Indexes[] = {0, 1, 2, 3};
    // Grey is laid under index 0 because the palette's entry for it is black: on the black ground,
    // drawing that entry would look the same as leaving the pixel alone.
    Canvas.Pixels(0, 0) = clGray;
    Canvas.DrawIndexedRow(0, 0, Indexes, 4, {clBlack, clWhite, clGray, clSilver});
    EXPECT_EQ(TColor(Canvas.Pixels(0, 0)), clGray);
    EXPECT_EQ(TColor(Canvas.Pixels(1, 0)), clWhite);
    EXPECT_EQ(TColor(Canvas.Pixels(2, 0)), clGray);
    EXPECT_EQ(TColor(Canvas.Pixels(3, 0)), clSilver);
}

TEST_F(CanvasTest, CopyRowRepeatsARowWithinTheSurface) {
    Canvas.Pixels(1, 1) = clWhite;
    Canvas.Pixels(4, 1) = clWhite;
    // Row 1 is the source and row 2 the first one written; the count of 100 is cut to the two rows
    // left. The next two calls name source rows off the surface, so row 0 keeps its black.
    Canvas.CopyRow(1, 2, 100);
    Canvas.CopyRow(-1, 0, 1);
    Canvas.CopyRow(9, 0, 1);
    EXPECT_EQ(Picture(), "......\n"
                         ".#..#.\n"
                         ".#..#.\n"
                         ".#..#.\n");
}

TEST_F(CanvasTest, PixelsOutsideTheSurfaceAreIgnored) {
    // One place just past each edge: writing there has no effect and reading gives black. With
    // rows stored end to end, an unchecked write to (6, 0) would land on (0, 1), which the picture
    // at the end would show.
    for (const auto& [X, Y] : {std::pair{-1, 0}, {0, -1}, {Width, 0}, {0, Height}}) {
        Canvas.Pixels(X, Y) = clWhite;
        EXPECT_EQ(TColor(Canvas.Pixels(X, Y)), clBlack);
    }
    Canvas.Pixels(5, 3) = clGray;
    EXPECT_EQ(TColor(Canvas.Pixels(5, 3)), clGray);
    EXPECT_EQ(Picture(), "......\n......\n......\n......\n");
}

} // namespace

namespace {

// Draw receives the fixture's canvas with white pen and brush and the clip rectangle already set;
// Picture is the whole surface afterwards.
struct TClipCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    const char* Picture;
};

// Every drawing is confined to the clip rectangle, columns 1 to 3 of rows 1 and 2.
const TClipCase ClipCases[] = {
    {"FillRect",
     [](TCanvas& Canvas) {
         Canvas.FillRect({0, 0, 6, 4});
     },
     "......\n.###..\n.###..\n......\n"},
    {"Lines",
     [](TCanvas& Canvas) {
         Canvas.MoveTo(0, 1);
         Canvas.LineTo(6, 1);
         Canvas.MoveTo(2, 0);
         Canvas.LineTo(2, 4);
     },
     "......\n.###..\n..#...\n......\n"},
    {"Pixels",
     [](TCanvas& Canvas) {
         Canvas.Pixels(0, 1) = clWhite;
         Canvas.Pixels(3, 2) = clWhite;
     },
     "......\n......\n...#..\n......\n"},
    {"IndexedRow",
     [](TCanvas& Canvas) {
         const std::uint8_t Codes[6] = {1, 1, 1, 1, 1, 1};
         Canvas.DrawIndexedRow(0, 1, Codes, 6, {clBlack, clWhite, clWhite, clWhite});
         Canvas.DrawIndexedRow(0, 0, Codes, 6, {clBlack, clWhite, clWhite, clWhite});
     },
     "......\n.###..\n......\n......\n"},
    {"CopyRowTakesItsRowFromAnywhere",
     [](TCanvas& Canvas) {
         // The clip is opened so that row 0, which lies outside the case's clip, can be filled,
         // then narrowed again before the copy. Only the rows written are confined to the clip,
         // not the row read.
         Canvas.SetClipRect({0, 0, 6, 4});
         Canvas.FillRect({0, 0, 6, 1});
         Canvas.SetClipRect({1, 1, 4, 3});
         Canvas.CopyRow(0, 0, 4);
     },
     "######\n.###..\n.###..\n......\n"},
};

// A source of 3 x 2 pixels: white where its picture has '#'.
struct TCopyCase {
    const char* Name;
    // Two rows of three characters, each ended by a newline, so a row takes four characters.
    const char* Source;
    TRect Dest;
    TRect From;
    const char* Picture;
};

// Each pixel of the destination takes the source pixel its place falls on, without smoothing;
// places past the source's edges read as black.
const TCopyCase CopyCases[] = {
    {"AsItIs", "#..\n.##\n", {1, 1, 4, 3}, {0, 0, 3, 2}, "......\n.#....\n..##..\n......\n"},
    {"TwiceAsLarge", "#..\n.#.\n", {0, 0, 6, 4}, {0, 0, 3, 2}, "##....\n##....\n..##..\n..##..\n"},
    {"ARowDownTheWholeHeight",
     "#.#\n...\n",
     {0, 0, 6, 4},
     {0, 0, 3, 1},
     "##..##\n##..##\n##..##\n##..##\n"},
    {"HalfAsLarge", "#.#\n.#.\n", {0, 0, 2, 1}, {0, 0, 3, 2}, "#.....\n......\n......\n......\n"},
    {"PastTheSourcesEdges",
     "###\n###\n",
     {0, 0, 4, 1},
     {1, 1, 5, 2},
     "##....\n......\n......\n......\n"},
    {"NothingFromNothing",
     "###\n###\n",
     {0, 0, 6, 4},
     {0, 0, 0, 2},
     "......\n......\n......\n......\n"},
};

class CanvasCopy : public CanvasTest, public ::testing::WithParamInterface<TCopyCase> {};

TEST_P(CanvasCopy, ScalesWithoutSmoothing) {
    std::vector<std::uint32_t> Pixels(6, 0xFF000000);
    TCanvas Source;
    Source.Attach(Pixels.data(), 3, 3, 2);
    const std::string Picture = GetParam().Source;
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X)
            Source.Pixels(X, Y) = Picture[Y * 4 + X] == '#' ? clWhite : clBlack;
    Canvas.CopyRect(GetParam().Dest, Source, GetParam().From);
    // The local string hides the fixture's method, hence this->.
    EXPECT_EQ(this->Picture(), GetParam().Picture);
}

INSTANTIATE_TEST_SUITE_P(Copies, CanvasCopy, ::testing::ValuesIn(CopyCases), CaseName);

TEST_F(CanvasTest, CopyRectIsClippedAndRowsOfOneSourceRowStayInsideTheClip) {
    std::vector<std::uint32_t> Pixels(3, 0xFFFFFFFF);
    TCanvas Source;
    Source.Attach(Pixels.data(), 3, 3, 1);
    Canvas.SetClipRect({1, 1, 4, 3});
    // The single source row serves all four destination rows, yet only rows 1 and 2, columns 1 to
    // 3, may change.
    Canvas.CopyRect({0, 0, 6, 4}, Source, {0, 0, 3, 1});
    EXPECT_EQ(Picture(), "......\n.###..\n.###..\n......\n");
}

class CanvasClip : public CanvasTest, public ::testing::WithParamInterface<TClipCase> {};

TEST_P(CanvasClip, DrawsOnlyInsideTheClipRectangle) {
    Canvas.Brush.Color = clWhite;
    Canvas.Pen.Color = clWhite;
    Canvas.SetClipRect({1, 1, 4, 3});
    GetParam().Draw(Canvas);
    EXPECT_EQ(Picture(), GetParam().Picture);
}

INSTANTIATE_TEST_SUITE_P(Drawings, CanvasClip, ::testing::ValuesIn(ClipCases), CaseName);

TEST_F(CanvasTest, TheClipRectangleStaysOnTheSurface) {
    // Left and top rise to 0 and right falls to 6, while bottom 2 is already on the surface and
    // stays.
    Canvas.SetClipRect({-3, -3, 50, 2});
    EXPECT_EQ(Canvas.ClipRect().Left, 0);
    EXPECT_EQ(Canvas.ClipRect().Top, 0);
    EXPECT_EQ(Canvas.ClipRect().Right, Width);
    EXPECT_EQ(Canvas.ClipRect().Bottom, 2);
}

} // namespace
