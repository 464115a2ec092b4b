/*
 * Checks the functions that lift a rectangle of cells out of a glyph, empty it there and put a
 * block down elsewhere. CellsIn and WithCellsEmptied are tried on the same areas, PutDown on
 * places inside and past each edge, and a last test chains all three. The shared Glyph is
 * constant, and results come back as new values.
 */
#include "edit/CellBlocks.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// 4 x 3: 1 2 0 0 / 0 3 0 2 / 0 0 1 0.
const TLetter Glyph = GlyphOf({{1, 2, 0, 0}, {0, 3, 0, 2}, {0, 0, 1, 0}});

struct TTakeCase {
    const char* Name;
    TCellRect Area;
    TLetter Cells;
    TLetter Emptied;
};

// The cells taken have the area's size even where it leaves the glyph, with 0 for places outside:
// {3, 1, 5, 4} gives 2 x 3 cells, of which only the 2 at (3, 1) is ink. This table copies Glyph,
// so it must stay below it.
const TTakeCase TakeCases[] = {
    {"Inside",
     {0, 0, 2, 2},
     GlyphOf({{1, 2}, {0, 3}}),
     GlyphOf({{0, 0, 0, 0}, {0, 0, 0, 2}, {0, 0, 1, 0}})},
    {"PastTheRightAndBottomEdges",
     {3, 1, 5, 4},
     GlyphOf({{2, 0}, {0, 0}, {0, 0}}),
     GlyphOf({{1, 2, 0, 0}, {0, 3, 0, 0}, {0, 0, 1, 0}})},
    {"PastTheLeftAndTopEdges",
     {-1, -1, 1, 1},
     GlyphOf({{0, 0}, {0, 1}}),
     GlyphOf({{0, 2, 0, 0}, {0, 3, 0, 2}, {0, 0, 1, 0}})},
    {"TheWholeGlyph", {0, 0, 4, 3}, Glyph, GlyphOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}})},
};

class CellBlocksTake : public ::testing::TestWithParam<TTakeCase> {};

TEST_P(CellBlocksTake, TakesTheCellsOfTheArea) {
    EXPECT_EQ(CellsIn(Glyph, GetParam().Area), GetParam().Cells);
    EXPECT_EQ(WithCellsEmptied(Glyph, GetParam().Area), GetParam().Emptied);
}

INSTANTIATE_TEST_SUITE_P(Areas, CellBlocksTake, ::testing::ValuesIn(TakeCases), CaseName);

// A block of two inked cells and an empty one between them: 3 0 3.
const TLetter Block = GlyphOf({{3, 0, 3}});

struct TPutCase {
    const char* Name;
    TCell At;
    TLetter Glyph;
    int Dropped;
};

// Dropped counts only inked cells that fall outside. At {2, 2} the block's columns are 2, 3 and 4:
// the first 3 lands, the empty cell changes nothing and the last 3 is lost, giving 1. Ink covered
// by the block is not counted.
const TPutCase PutCases[] = {
    {"ItsEmptyCellsLeaveWhatIsUnder",
     {0, 0},
     GlyphOf({{3, 2, 3, 0}, {0, 3, 0, 2}, {0, 0, 1, 0}}),
     0},
    {"ItsInkCoversInk", {1, 1}, GlyphOf({{1, 2, 0, 0}, {0, 3, 0, 3}, {0, 0, 1, 0}}), 0},
    {"PastTheRightEdge", {2, 2}, GlyphOf({{1, 2, 0, 0}, {0, 3, 0, 2}, {0, 0, 3, 0}}), 1},
    {"PastTheLeftEdge", {-2, 0}, GlyphOf({{3, 2, 0, 0}, {0, 3, 0, 2}, {0, 0, 1, 0}}), 1},
    {"AboveTheTop", {0, -1}, Glyph, 2},
    {"BelowTheBottom", {1, 3}, Glyph, 2},
};

class CellBlocksPut : public ::testing::TestWithParam<TPutCase> {};

TEST_P(CellBlocksPut, PutsDownTheInkAndCountsWhatFalls) {
    const TPutDown Put = PutDown(Glyph, Block, GetParam().At);
    EXPECT_EQ(Put.Glyph, GetParam().Glyph);
    EXPECT_EQ(Put.Dropped, GetParam().Dropped);
}

INSTANTIATE_TEST_SUITE_P(Places, CellBlocksPut, ::testing::ValuesIn(PutCases), CaseName);

// Lifting a block and putting it down where it was gives the glyph back.
TEST(CellBlocks, ABlockPutBackWhereItWasLeavesTheGlyph) {
    const TCellRect Area{1, 0, 4, 3};
    // The block goes back at the area's own top left corner, and the area must be emptied first so
    // that the equality shows the ink came from the block.
    const TPutDown Put = PutDown(WithCellsEmptied(Glyph, Area), CellsIn(Glyph, Area), {1, 0});
    EXPECT_EQ(Put.Glyph, Glyph);
    EXPECT_EQ(Put.Dropped, 0);
}

} // namespace
