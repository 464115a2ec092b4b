#include "edit/GlyphTools.h"
#include "tests/support/CellPrinting.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <algorithm>
#include <gtest/gtest.h>

// GoogleTest prints a run as row: left to right.
void PrintTo(const TCellRun& Run, std::ostream* Out) {
    *Out << Run.Row << ": " << Run.Left << " to " << Run.Right;
}

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

using TCells = std::vector<TCell>;

// The cells in reading order, for comparing sets of cells whatever order a tool gives them in.
TCells Sorted(TCells Cells) {
    std::sort(Cells.begin(), Cells.end(), [](TCell A, TCell B) {
        return A.Row != B.Row ? A.Row < B.Row : A.Column < B.Column;
    });
    return Cells;
}

struct TLineCase {
    const char* Name;
    TCell From, To;
    TCells Expected;
};

const TLineCase LineCases[] = {
    {"OneCell", {2, 2}, {2, 2}, {{2, 2}}},
    {"Horizontal", {1, 0}, {4, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    {"HorizontalLeftwards", {4, 0}, {1, 0}, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
    {"Vertical", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
    {"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"DiagonalUpwards", {0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
    {"ShallowSlope", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    {"SteepSlope", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    {"OutsideTheGlyph", {-2, 0}, {0, 0}, {{-2, 0}, {-1, 0}, {0, 0}}},
};

class GlyphToolsLine : public ::testing::TestWithParam<TLineCase> {};

// Every cell of the line from one end to the other, in order, both ends in it.
TEST_P(GlyphToolsLine, GivesTheCellsOfTheLine) {
    EXPECT_EQ(LineCells(GetParam().From, GetParam().To), GetParam().Expected);
}

// As runs, the same cells, each once, and the cells of a row side by side in one run.
TEST_P(GlyphToolsLine, ItsRunsHoldTheSameCellsARowInOneRun) {
    const std::vector<TCellRun> Runs = LineRuns(GetParam().From, GetParam().To);
    EXPECT_EQ(Sorted(CellsOfRuns(Runs)), Sorted(GetParam().Expected));
    for (std::size_t Each = 1; Each < Runs.size(); ++Each)
        EXPECT_NE(Runs[Each].Row, Runs[Each - 1].Row);
}

INSTANTIATE_TEST_SUITE_P(Lines, GlyphToolsLine, ::testing::ValuesIn(LineCases), CaseName);

struct TRectangleCase {
    const char* Name;
    TCell Corner, Opposite;
};

// The same rectangle from (1, 1) to (4, 3), whichever corner the drag starts at.
const TRectangleCase RectangleCases[] = {
    {"DownRight", {1, 1}, {4, 3}},
    {"DownLeft", {4, 1}, {1, 3}},
    {"UpRight", {1, 3}, {4, 1}},
    {"UpLeft", {4, 3}, {1, 1}},
};

class GlyphToolsRectangle : public ::testing::TestWithParam<TRectangleCase> {};

TEST_P(GlyphToolsRectangle, OutlineHoldsEachCellOfTheEdgesOnce) {
    const TCells Expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2},
                             {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    EXPECT_EQ(Sorted(RectangleCells(GetParam().Corner, GetParam().Opposite)), Expected);
}

TEST_P(GlyphToolsRectangle, FilledHoldsEveryCellOnce) {
    TCells Expected;
    for (int Row = 1; Row <= 3; ++Row)
        for (int Column = 1; Column <= 4; ++Column)
            Expected.push_back({Column, Row});
    EXPECT_EQ(Sorted(FilledRectangleCells(GetParam().Corner, GetParam().Opposite)), Expected);
}

INSTANTIATE_TEST_SUITE_P(Directions, GlyphToolsRectangle, ::testing::ValuesIn(RectangleCases),
                         CaseName);

// A rectangle too thin to have an inside is all edge, each cell once.
TEST(GlyphTools, ThinRectanglesAreTheirCells) {
    EXPECT_EQ(RectangleCells({2, 1}, {2, 1}), (TCells{{2, 1}}));
    EXPECT_EQ(Sorted(RectangleCells({0, 0}, {1, 2})),
              (TCells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(Sorted(RectangleCells({3, 0}, {0, 0})), (TCells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// 6 x 5: a white diagonal wall from (0, 3) to (3, 0) parts the empty top left from the rest,
// which meets it only corner to corner across the wall; a grey cell stands in the rest.
const TLetter Walled = GlyphOf({{0, 0, 0, 1, 0, 0},
                                {0, 0, 1, 0, 0, 0},
                                {0, 1, 0, 0, 2, 0},
                                {1, 0, 0, 0, 0, 0},
                                {0, 0, 0, 0, 0, 0}});

struct TFillCase {
    const char* Name;
    TCell Seed;
    TCells Expected;
};

const TFillCase FillCases[] = {
    {"DoesNotCrossADiagonalGap", {0, 0}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}},
    {"TakesOnlyCellsOfTheSeedsCode", {4, 2}, {{4, 2}}},
    {"TheWallIsNotOneRegion", {1, 2}, {{1, 2}}},
    {"OutsideTheGlyphFillsNothing", {6, 0}, {}},
    {"AboveTheGlyphFillsNothing", {0, -1}, {}},
};

class GlyphToolsFill : public ::testing::TestWithParam<TFillCase> {};

TEST_P(GlyphToolsFill, ReachesTheRegionSideBySide) {
    const TCells Cells = FillCells(Walled, GetParam().Seed);
    EXPECT_EQ(Sorted(Cells), Sorted(GetParam().Expected));
    if (!Cells.empty()) {
        EXPECT_EQ(Cells.front(), GetParam().Seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, GlyphToolsFill, ::testing::ValuesIn(FillCases), CaseName);

// The empty region below and right of the wall: every empty cell but the six of the top left.
TEST(GlyphTools, FillReachesAroundObstaclesToTheEdges) {
    const TCells Cells = FillCells(Walled, {5, 4});
    EXPECT_EQ(Cells.size(), 30u - 4u - 1u - 6u);
    for (const TCell Cell : Cells)
        EXPECT_EQ(Walled.Code(Cell.Column, Cell.Row), 0);
}

// The largest glyph filled whole, which a fill that called itself for each cell could not do.
TEST(GlyphTools, FillsTheLargestGlyphWhole) {
    const TLetter Largest = GlyphOf(TRows(254, std::vector<std::uint8_t>(255, 0)));
    EXPECT_EQ(FillCells(Largest, {100, 100}).size(), 255u * 254u);
}

struct TMirrorCase {
    const char* Name;
    TCell Cell;
    int Width, Height;
    TMirror Mirror;
    TCells Expected;
};

const TMirrorCase MirrorCases[] = {
    {"NoneIsTheCellAlone", {1, 1}, 5, 4, {}, {{1, 1}}},
    {"HorizontallyOddWidth", {1, 1}, 5, 4, {true, false}, {{1, 1}, {3, 1}}},
    {"HorizontallyEvenWidth", {1, 1}, 4, 4, {true, false}, {{1, 1}, {2, 1}}},
    {"TheMiddleColumnIsItsOwnImage", {2, 0}, 5, 4, {true, false}, {{2, 0}}},
    {"VerticallyEvenHeight", {0, 0}, 5, 4, {false, true}, {{0, 0}, {0, 3}}},
    {"VerticallyOddHeight", {0, 1}, 5, 3, {false, true}, {{0, 1}}},
    {"Both", {0, 0}, 5, 4, {true, true}, {{0, 0}, {4, 0}, {0, 3}, {4, 3}}},
    {"BothOnTheMiddleColumn", {2, 0}, 5, 4, {true, true}, {{2, 0}, {2, 3}}},
};

class GlyphToolsMirror : public ::testing::TestWithParam<TMirrorCase> {};

// A run's image across the middle column runs the other way over the same columns' images.
TEST(GlyphToolsMirrorRuns, ARunAcrossIsTheColumnsImages) {
    EXPECT_EQ(MirrorImagesOf(std::vector<TCellRun>{{1, 0, 2}}, 5, 4, {true, true}),
              (std::vector<TCellRun>{{1, 0, 2}, {1, 3, 5}, {2, 0, 2}, {2, 3, 5}}));
}

TEST_P(GlyphToolsMirror, GivesEachImageOnce) {
    const auto& Case = GetParam();
    EXPECT_EQ(MirrorImagesOf(Case.Cell, Case.Width, Case.Height, Case.Mirror), Case.Expected);
}

// A run of the one cell has the images of the cell.
TEST_P(GlyphToolsMirror, ARunOfTheCellHasItsImages) {
    const auto& Case = GetParam();
    const TCell Cell = Case.Cell;
    TCells Cells = Sorted(
        CellsOfRuns(MirrorImagesOf(std::vector<TCellRun>{{Cell.Row, Cell.Column, Cell.Column + 1}},
                                   Case.Width, Case.Height, Case.Mirror)));
    Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
    EXPECT_EQ(Cells, Sorted(Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(Images, GlyphToolsMirror, ::testing::ValuesIn(MirrorCases), CaseName);

} // namespace

namespace {

struct TPixelPerfectCase {
    const char* Name;
    TCells Through;
    TCells Path;
};

const TPixelPerfectCase PixelPerfectCases[] = {
    {"AStraightLineKeepsEveryCell", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
    {"RightThenDownLosesTheCorner", {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
    {"DownThenRightLosesTheCorner", {{0, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 1}}},
    {"AStaircaseBecomesADiagonal",
     {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}},
     {{0, 0}, {1, 1}, {2, 2}, {3, 2}}},
    {"ATurnIsRounded", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
    {"AGoingBackIsNoCorner", {{0, 0}, {1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {0, 0}}},
    {"TheSameCellTwiceAddsNothing", {{0, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
    {"ADiagonalStaysWhole", {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
};

class GlyphToolsPixelPerfect : public ::testing::TestWithParam<TPixelPerfectCase> {};

TEST_P(GlyphToolsPixelPerfect, LeavesNoLShapedCorners) {
    EXPECT_EQ(PixelPerfectPath(GetParam().Through), GetParam().Path);
}

INSTANTIATE_TEST_SUITE_P(Strokes, GlyphToolsPixelPerfect, ::testing::ValuesIn(PixelPerfectCases),
                         CaseName);

} // namespace
