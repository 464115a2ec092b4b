// Draw > Pixel-perfect through the real windows: freehand strokes of the mouse in either glyph view
// and runs of Shift and the arrows leave no L-shaped corners of three cells where two diagonal
// cells meet, each stroke one step; off at start, strokes keep every cell.

#include "tests/support/DrawingFixture.h"
#include "tests/support/NamedCases.h"

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A grey cell where the stroke's first corner falls.
const TCellRows Start = {".G....", "......", "......", "......", "......"};

// A staircase down and right, through the corners of each step.
const std::vector<TCell> Stairs = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}};

struct TPerfectCase {
    const char* Name;
    TDrawnIn Way;
    bool Perfect;
    TCellRows After;
};

const TCellRows Diagonal = {"WG....", ".W....", "..W...", "...W..", "......"};
const TCellRows Staircase = {"WW....", ".WW...", "..WW..", "...W..", "......"};

const TPerfectCase PerfectCases[] = {
    {"EditorMouse", TDrawnIn::EditorMouse, true, Diagonal},
    {"WindowMouse", TDrawnIn::WindowMouse, true, Diagonal},
    // The run starts on the cell the first Shift+arrow moves onto; the key 1 set the one before.
    {"WindowKeys", TDrawnIn::WindowKeys, true, {"WW....", "..W...", "...W..", "...W..", "......"}},
    {"OffKeepsEveryCell", TDrawnIn::EditorMouse, false, Staircase},
    {"OffKeepsEveryCellOfTheKeys", TDrawnIn::WindowKeys, false, Staircase},
};

class PixelPerfect : public DrawingTest, public ::testing::WithParamInterface<TPerfectCase> {};

// A corner taken out of the stroke gets back the code it had before: the grey cell stays grey.
TEST_P(PixelPerfect, StrokesLeaveNoLShapedCorners) {
    OpenWith(Start);
    EXPECT_FALSE(Item("Draw", "Pixel-perfect")->Checked()) << "off at start";
    if (GetParam().Perfect)
        Item("Draw", "Pixel-perfect")->Click();
    EXPECT_EQ(Item("Draw", "Pixel-perfect")->Checked(), GetParam().Perfect);
    Press(Qt::Key_1);
    if (GetParam().Way == TDrawnIn::WindowKeys) {
        Key(Qt::Key_1);
        for (std::size_t Step = 1; Step < Stairs.size(); ++Step)
            Key(Stairs[Step].Row > Stairs[Step - 1].Row ? Qt::Key_Down : Qt::Key_Right,
                Qt::ShiftModifier);
        QKeyEvent Up(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(Glyphs().Grid->Handle(), &Up);
        // The key 1 set the first cell, a step of its own before the run.
        Press(Qt::Key_Z);
        Press(Qt::Key_Z);
        EXPECT_EQ(MainFont, Opened);
        Press(Qt::Key_Y);
        Press(Qt::Key_Y);
        EXPECT_EQ(Shown(), GetParam().After);
        return;
    }
    DragThrough(GetParam().Way, Stairs);
    EXPECT_EQ(Shown(), GetParam().After);
    ExpectOneStep(GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(Ways, PixelPerfect, ::testing::ValuesIn(PerfectCases), CaseName);

} // namespace
