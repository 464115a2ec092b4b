/*
 * Compares InkBoxOf, which bounds the pixels a caller's rule counts as ink, with boxes known by
 * other means. A table gives small glyphs with boxes written by hand, and a sweep over random
 * glyphs takes its expected boxes from a plain scan of every pixel. Both go through ExpectBox, and
 * the rule passed in decides which codes count.
 */
#include "font/GlyphInk.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

bool AnyCode(std::uint8_t Code) {
    return Code != 0;
}

// Codes 1 and 3 count as empty here, so this box can be smaller than AnyCode's for the same glyph,
// or missing.
bool GreyOnly(std::uint8_t Code) {
    return Code == 2;
}

// Every pixel looked at, as the box is defined.
template <class TIsInk> TInkBox EveryPixelsBox(const TLetter& Letter, const TIsInk& IsInk) {
    // The edges start past the opposite sides, so the first ink pixel sets all four. Right still
    // at -1 afterwards means no ink was found.
    int Left = Letter.Width, Right = -1, Top = Letter.Height, Bottom = -1;
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            if (IsInk(Letter.Code(Column, Row))) {
                Left = std::min(Left, Column);
                Right = std::max(Right, Column);
                Top = std::min(Top, Row);
                Bottom = std::max(Bottom, Row);
            }
    // Right and Bottom are themselves ink, hence the + 1: ink in columns 1 to 3 is 3 wide.
    return Right < 0 ? TInkBox{} : TInkBox{Left, Top, Right - Left + 1, Bottom - Top + 1};
}

// Each field has its own EXPECT, so a failure names the wrong one and the others are still
// compared.
void ExpectBox(const TInkBox& Box, const TInkBox& Expected) {
    EXPECT_EQ(Box.Left, Expected.Left);
    EXPECT_EQ(Box.Top, Expected.Top);
    EXPECT_EQ(Box.Width, Expected.Width);
    EXPECT_EQ(Box.Height, Expected.Height);
}

struct TBoxCase {
    const char* Name;
    TLetter Letter;
    TInkBox Expected;
};

const TBoxCase BoxCases[] = {
    {"NoPixels", TLetter{{}, 0, 0, true}, {}},
    {"NoColumns", TLetter{{}, 0, 3, true}, {}},
    {"NoInk", GlyphOf({{0, 0, 0}, {0, 0, 0}}), {}},
    {"OnePixelInTheMiddle", GlyphOf({{0, 0, 0}, {0, 3, 0}, {0, 0, 0}}), {1, 1, 1, 1}},
    {"TopLeftCorner", GlyphOf({{1, 0, 0}, {0, 0, 0}}), {0, 0, 1, 1}},
    {"BottomRightCorner", GlyphOf({{0, 0, 0}, {0, 0, 2}}), {2, 1, 1, 1}},
    // The row that sets the left edge is not the one that sets the right edge.
    {"EdgesFromDifferentRows", GlyphOf({{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 1, 0, 0}}), {1, 0, 3, 3}},
    {"EmptyRowsBetweenInk", GlyphOf({{0, 2, 0}, {0, 0, 0}, {0, 0, 0}, {0, 2, 0}}), {1, 0, 1, 4}},
    {"Full", GlyphOf({{1, 2}, {3, 1}}), {0, 0, 2, 2}},
};

class InkBox : public ::testing::TestWithParam<TBoxCase> {};

TEST_P(InkBox, BoundsThePixelsOfInk) {
    ExpectBox(InkBoxOf(GetParam().Letter, AnyCode), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, InkBox, ::testing::ValuesIn(BoxCases), CaseName);

// Glyphs of every size up to 20 x 20, of every density of ink, each box as every pixel gives it,
// for a rule that counts all levels and one that counts grey alone.
TEST(InkBoxOf, IsTheBoxOfEveryPixelForGlyphsOfEverySizeAndDensity) {
    // The fixed seed gives the same glyphs on every run, so a failure can be repeated.
    std::minstd_rand Random(7);
    for (int Width = 0; Width <= 20; ++Width)
        for (int Height = 0; Height <= 20; ++Height)
            for (const int InkIn : {1, 4, 30, 300}) {
                TLetter Letter{std::vector<std::uint8_t>(std::size_t(Width) * Height),
                               static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Height),
                               true};
                // With InkIn 1 the remainder is always 0 and every pixel is ink; with 300 many
                // glyphs have none. Ink codes run from 1 to 3.
                for (std::uint8_t& Code : Letter.Data)
                    Code = Random() % InkIn == 0 ? static_cast<std::uint8_t>(1 + Random() % 3) : 0;
                SCOPED_TRACE(std::to_string(Width) + " x " + std::to_string(Height) + ", 1 in " +
                             std::to_string(InkIn));
                ExpectBox(InkBoxOf(Letter, AnyCode), EveryPixelsBox(Letter, AnyCode));
                ExpectBox(InkBoxOf(Letter, GreyOnly), EveryPixelsBox(Letter, GreyOnly));
            }
}

} // namespace
