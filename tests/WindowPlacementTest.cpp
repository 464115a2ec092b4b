// Where a window opens beside another: right of it, left of it, or where it hides the least of
// what must stay in view, always on the screen.

#include "platform/WindowPlacement.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <ostream>

// Feeds each row of a table to PlacedBeside and compares the whole returned rectangle, so a wrong
// size fails as well as a wrong corner. PrintTo stays outside the unnamed namespace, where
// GoogleTest can find it by argument-dependent lookup and print coordinates on failure.
void PrintTo(const TRect& Rect, std::ostream* Out) {
    *Out << "(" << Rect.Left << ", " << Rect.Top << ") to (" << Rect.Right << ", " << Rect.Bottom
         << ")";
}

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

struct TPlacementCase {
    const char* Name;
    // Need not start at 0: the second screen's left edge is 1920.
    TRect Screen;
    TRect Other;
    int Width;
    int Height;
    // Part of Other to leave visible, decisive once neither side has room: with Other at 254 to
    // 1025 on a 1280 screen, 560 fits neither side, but starting at 1280 - 560 = 720 clears Kept's
    // right edge, 535.
    TRect Kept;
    // Keeps Width and Height in every row, even when they exceed the screen.
    TRect Placed;
};

// The main window of 771 x 580 with its overview, on screens of several sizes.
const TPlacementCase Placements[] = {
    {"RightWhereTheScreenHasRoom",
     {0, 0, 1920, 1080},
     {574, 100, 1345, 680},
     560,
     510,
     {598, 330, 855, 659},
     {1345, 100, 1905, 610}},
    {"LeftWhenTheRightHasNone",
     {0, 0, 1920, 1080},
     {1100, 100, 1871, 680},
     560,
     510,
     {1124, 330, 1381, 659},
     {540, 100, 1100, 610}},
    {"OnTheOtherWindowBesideTheKeptPart",
     {0, 0, 1280, 1024},
     {254, 200, 1025, 780},
     560,
     510,
     {278, 430, 535, 759},
     {720, 200, 1280, 710}},
    {"LevelWithTheOtherAsFarAsTheScreenGoes",
     {0, 0, 1280, 800},
     {254, 400, 1025, 980},
     560,
     510,
     {278, 630, 535, 959},
     {720, 290, 1280, 800}},
    {"BelowTheKeptPartWhenNoColumnIsFree",
     {0, 0, 800, 1200},
     {14, 10, 785, 590},
     700,
     500,
     {38, 200, 295, 529},
     {100, 529, 800, 1029}},
    {"AsLittleOverItAsTheScreenAllows",
     {0, 0, 800, 600},
     {14, 10, 785, 590},
     560,
     510,
     {38, 240, 295, 569},
     {240, 0, 800, 510}},
    {"AtTheScreensCornerWhenLargerThanIt",
     {0, 0, 1920, 1080},
     {574, 100, 1345, 680},
     2000,
     1500,
     {598, 330, 855, 659},
     {0, 0, 2000, 1500}},
    {"OnASecondScreen",
     {1920, 0, 3840, 1080},
     {2000, 50, 2771, 630},
     560,
     510,
     {2024, 280, 2281, 609},
     {2771, 50, 3331, 560}},
};

class WindowPlacement : public ::testing::TestWithParam<TPlacementCase> {};

// Where overlap is unavoidable, both axes count: on 800 x 600 the window goes to 240, 0, since top
// 0 covers 270 rows of Kept and Other's top of 10 would cover 280.
TEST_P(WindowPlacement, GoesBesideTheOtherWindowOrHidesTheLeastOfWhatIsKept) {
    const TPlacementCase& Case = GetParam();
    EXPECT_EQ(PlacedBeside(Case.Screen, Case.Other, Case.Width, Case.Height, Case.Kept),
              Case.Placed);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement, ::testing::ValuesIn(Placements), CaseName);

} // namespace
