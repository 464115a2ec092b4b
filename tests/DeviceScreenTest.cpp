// Text on a device's screen: where each line wraps, where it starts, how far lines stand apart,
// the mark of a character the font has no glyph for, and the colours a panel gives each pixel.

#include "render/DeviceScreen.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Two rows: "a" two columns of white, "b" one of grey over silver, the space one empty column.
Ttipofont1 TinyFont() {
    Ttipofont1 Font = EmptyFont(2);
    PlaceGlyph(Font, SlotOfCode('a'), GlyphOf({{1, 0}, {1, 1}}));
    PlaceGlyph(Font, SlotOfCode('b'), GlyphOf({{2}, {3}}));
    PlaceGlyph(Font, SlotOfCode(' '), GlyphOf({{0}, {0}}));
    return Font;
}

// The screen as rows of its values: "." empty, 1 to 3 a brightness, "x" the missing mark.
std::vector<std::string> RowsOf(const TScreen& Screen) {
    std::vector<std::string> Rows;
    for (int Y = 0; Y < Screen.Height; ++Y) {
        std::string Row;
        for (int X = 0; X < Screen.Width; ++X) {
            const std::uint8_t Value = Screen.Pixels[std::size_t(Y) * Screen.Width + X];
            Row += Value == 0 ? '.' : Value == MissingMark ? 'x' : static_cast<char>('0' + Value);
        }
        Rows.push_back(Row);
    }
    return Rows;
}

struct TPlaceCase {
    const char* Name;
    std::u32string Text;
    TDeviceSettings Screen;
    std::vector<std::string> Expected;
};

TDeviceSettings ScreenOf(int Width, int Height, bool AtPoint = false, int X = 0, int Y = 0,
                         int LineSpacing = 0) {
    TDeviceSettings Screen;
    Screen.Width = Width;
    Screen.Height = Height;
    Screen.AtPoint = AtPoint;
    Screen.X = X;
    Screen.Y = Y;
    Screen.LineSpacing = LineSpacing;
    return Screen;
}

const TPlaceCase PlaceCases[] = {
    {"WrapsAtTheSpaceBeforeAWordThatWouldPassTheEdge",
     U"aa aa",
     ScreenOf(7, 4),
     {"3.3....", "3333...", "3.3....", "3333..."}},
    {"BreaksAWordLongerThanALine", U"aaaa", ScreenOf(5, 4), {"3.3..", "3333.", "3.3..", "3333."}},
    {"PutsLineSpacingBetweenLines",
     U"aa aa",
     ScreenOf(5, 5, false, 0, 0, 1),
     {"3.3..", "3333.", ".....", "3.3..", "3333."}},
    {"KeepsAMarginOnTheLeftTopAndRight",
     U"aa aa",
     ScreenOf(7, 5, false, 1),
     {".......", ".3.3...", ".3333..", ".3.3...", ".3333.."}},
    {"StartsAtAPointAndWrapsAtTheScreensEdgeUnderIt",
     U"aa aa",
     ScreenOf(6, 5, true, 1, 1),
     {"......", ".3.3..", ".3333.", ".3.3..", ".3333."}},
    {"MarksACharacterWithoutAGlyphAndShowsEachLevel",
     U"a\u20AC b",
     ScreenOf(8, 3),
     {"3.xx.1..", "33xx.2..", "........"}},
    {"CutsWhatPassesTheBottom", U"aa aa aa", ScreenOf(5, 3), {"3.3..", "3333.", "3.3.."}},
};

class DeviceScreenPlace : public ::testing::TestWithParam<TPlaceCase> {};

TEST_P(DeviceScreenPlace, SetsTheTextWhereADeviceShowsIt) {
    const TDeviceSettings& Screen = GetParam().Screen;
    EXPECT_EQ(RowsOf(SetOnScreen(TinyFont(), PlacedOnScreen(GetParam().Text, 0, Screen),
                                 Screen.Width, Screen.Height)),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, DeviceScreenPlace, ::testing::ValuesIn(PlaceCases), CaseName);

// A panel's colours: its levels by brightness, lit pixels of the top band in the band's colour,
// and with a gap each zoomed pixel one less wide and high, the line between in the unlit shade.
TEST(DeviceScreenColours, APanelColoursEachPixelAsItsLevelAndRowAskAndGapsShowBetween) {
    const TDevicePalette& Band = *DevicePaletteNamed("oled-yellow-blue");
    TScreen Screen{1, 20, std::vector<std::uint8_t>(20, 0)};
    Screen.Pixels[0] = 3;
    Screen.Pixels[15] = 2;
    Screen.Pixels[16] = 3;
    Screen.Pixels[17] = 1;
    constexpr int Zoom = 3;
    std::vector<std::uint32_t> Raster(std::size_t(Zoom) * 20 * Zoom);
    TCanvas Canvas;
    Canvas.Attach(Raster.data(), Zoom, Zoom, 20 * Zoom);
    DrawScreen(Canvas, Screen, Band, Zoom, true);
    const auto At = [&](int X, int Y) { return TColor(Canvas.Pixels(X, Y)); };
    EXPECT_EQ(At(0, 0), Band.TopLit);
    EXPECT_EQ(At(1, 1), Band.TopLit);
    EXPECT_EQ(At(2, 0), TColor(0x000000)) << "no gap at the right of a pixel";
    EXPECT_EQ(At(0, 15 * Zoom), Band.TopLit) << "the band's last row";
    EXPECT_EQ(At(0, 16 * Zoom), Band.Levels[3]) << "the row below the band";
    EXPECT_EQ(At(0, 17 * Zoom), Band.Levels[0]) << "grey is not lit on a one-bit panel";
    const TDevicePalette& Paper = *DevicePaletteNamed("epaper-grey");
    DrawScreen(Canvas, Screen, Paper, Zoom, true);
    EXPECT_EQ(At(0, 17 * Zoom), TColor(0xC0C0C0));
    EXPECT_EQ(At(0, 15 * Zoom), TColor(0x808080));
    EXPECT_EQ(At(0, 16 * Zoom), TColor(0x000000));
    EXPECT_EQ(At(2, 1), TColor(0xDFDFDF)) << "the gap of paper is a shade of its white";
}

} // namespace
