/*
 * Checks the functions that make a new glyph out of an old one: resizing, shifting, flipping,
 * turning and clearing. One table compares exact pixels for a small glyph whose rows and columns
 * all differ, so a wrong direction shows. The other runs the shapes over extreme sizes, where
 * pixels are not compared but the code count must still match the width and height.
 */
#include "edit/GlyphShapes.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// 3 x 2: 1 2 3 / 0 3 2.
const TLetter Small = GlyphOf({{1, 2, 3}, {0, 3, 2}});

// Shape is a call still to be made, so functions with different arguments fit in one table and run
// inside the test, not while the table is built.
struct TShapeCase {
    const char* Name;
    std::function<TLetter()> Shape;
    TLetter Expected;
};

// TRowEdge names the side where rows are added or dropped: height 1 at the Top drops the first row
// and keeps 0 3 2. A clockwise turn reads each column from the bottom up, so the left column, 1
// over 0, becomes the first row, 0 1.
const TShapeCase ShapeCases[] = {
    {"New", [] { return NewGlyph(2, 3); }, GlyphOf({{0, 0}, {0, 0}, {0, 0}})},
    {"Cleared", [] { return Cleared(Small); }, GlyphOf({{0, 0, 0}, {0, 0, 0}})},
    {"Wider", [] { return WithWidth(Small, 5); }, GlyphOf({{1, 2, 3, 0, 0}, {0, 3, 2, 0, 0}})},
    {"Narrower", [] { return WithWidth(Small, 1); }, GlyphOf({{1}, {0}})},
    {"TallerAtTheBottom", [] { return WithHeight(Small, 3, TRowEdge::Bottom); },
     GlyphOf({{1, 2, 3}, {0, 3, 2}, {0, 0, 0}})},
    {"TallerAtTheTop", [] { return WithHeight(Small, 3, TRowEdge::Top); },
     GlyphOf({{0, 0, 0}, {1, 2, 3}, {0, 3, 2}})},
    {"ShorterAtTheBottom", [] { return WithHeight(Small, 1, TRowEdge::Bottom); },
     GlyphOf({{1, 2, 3}})},
    {"ShorterAtTheTop", [] { return WithHeight(Small, 1, TRowEdge::Top); }, GlyphOf({{0, 3, 2}})},
    {"ShiftedLeft", [] { return Shifted(Small, -1, 0); }, GlyphOf({{2, 3, 0}, {3, 2, 0}})},
    {"ShiftedRight", [] { return Shifted(Small, 1, 0); }, GlyphOf({{0, 1, 2}, {0, 0, 3}})},
    {"ShiftedUp", [] { return Shifted(Small, 0, -1); }, GlyphOf({{0, 3, 2}, {0, 0, 0}})},
    {"ShiftedDown", [] { return Shifted(Small, 0, 1); }, GlyphOf({{0, 0, 0}, {1, 2, 3}})},
    {"FlippedHorizontally", [] { return FlippedHorizontally(Small); },
     GlyphOf({{3, 2, 1}, {2, 3, 0}})},
    {"FlippedVertically", [] { return FlippedVertically(Small); }, GlyphOf({{0, 3, 2}, {1, 2, 3}})},
    {"TurnedClockwise", [] { return TurnedClockwise(Small); }, GlyphOf({{0, 1}, {3, 2}, {2, 3}})},
    {"TurnedCounterClockwise", [] { return TurnedCounterClockwise(Small); },
     GlyphOf({{3, 2}, {2, 3}, {1, 0}})},
    {"TurnedHalfway", [] { return TurnedHalfway(Small); }, GlyphOf({{2, 3, 0}, {3, 2, 1}})},
};

class GlyphShape : public ::testing::TestWithParam<TShapeCase> {};

TEST_P(GlyphShape, MakesTheGlyphExpected) {
    // Small is shared by all the cases, so a shape that changed it would also spoil the cases
    // after it.
    const TLetter Before = Small;
    EXPECT_EQ(GetParam().Shape(), GetParam().Expected);
    EXPECT_EQ(Small, Before) << "the glyph it was made from is as it was";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GlyphShape, ::testing::ValuesIn(ShapeCases), CaseName);

struct TSizeCase {
    const char* Name;
    int Width, Height;
};

// Glyphs of the sizes at the edges: no rows, one row or column, and the largest.
const TSizeCase Sizes[] = {
    {"OneByNoRows", 1, 0},    {"OneByOne", 1, 1},    {"WidestByOne", 255, 1},
    {"OneByTallest", 1, 255}, {"Largest", 255, 255},
};

class GlyphShapeSize : public ::testing::TestWithParam<TSizeCase> {};

// Every shape keeps Data at Width x Height, whatever the size it starts from or goes to.
TEST_P(GlyphShapeSize, EveryShapeKeepsItsCodesCountRight) {
    TLetter Source = NewGlyph(GetParam().Width, GetParam().Height);
    // Filled with a nonzero code, so the glyphs start with ink wherever they have pixels.
    std::fill(Source.Data.begin(), Source.Data.end(), 3);
    // The list covers shrinking to one column or to no rows, growing to 255, and shifts that push
    // all the ink out of a 1 x 1 glyph.
    for (const TLetter& Made :
         {WithWidth(Source, 1), WithWidth(Source, 255), WithHeight(Source, 0, TRowEdge::Top),
          WithHeight(Source, 1, TRowEdge::Bottom), WithHeight(Source, 255, TRowEdge::Top),
          Shifted(Source, 1, 1), Shifted(Source, -1, -1), FlippedHorizontally(Source),
          FlippedVertically(Source), Cleared(Source), TurnedClockwise(Source),
          TurnedCounterClockwise(Source), TurnedHalfway(Source)}) {
        // The largest glyph needs 255 x 255 = 65025 codes, and one without rows needs none.
        EXPECT_EQ(Made.Data.size(), std::size_t{Made.Width} * Made.Height);
        // A glyph without pixels still counts as present, so Present can't be worked out from Data
        // being empty.
        EXPECT_TRUE(Made.Present);
    }
    // The count above would also agree if width and codes were both cut short, so the size asked
    // for is checked by itself.
    EXPECT_EQ(WithWidth(Source, 255).Width, 255);
    EXPECT_EQ(WithHeight(Source, 255, TRowEdge::Top).Height, 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlyphShapeSize, ::testing::ValuesIn(Sizes), CaseName);

} // namespace
