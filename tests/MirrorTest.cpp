// Draw > Mirror through the real windows: every tool draws the mirror images of its cells too,
// across the middle of glyphs of odd and even widths and heights, in the same step; the glyph
// window shows the lines it mirrors across.

#include "tests/support/DrawingFixture.h"
#include "tests/support/NamedCases.h"

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

struct TMirrorCase {
    const char* Name;
    TCellRows Before;
    bool Horizontally, Vertically;
    // The tool's shortcut with Ctrl and Shift; Freehand's for a click of the Toggle level.
    Qt::Key Tool;
    std::vector<TCell> Through;
    TCellRows After;
};

const TMirrorCase MirrorCases[] = {
    {"ToggleClickOddWidth",
     {".....", ".....", "....."},
     true,
     false,
     Qt::Key_B,
     {{1, 1}},
     {".....", ".W.W.", "....."}},
    {"ToggleClickOnTheMiddleColumn",
     {".....", ".....", "....."},
     true,
     false,
     Qt::Key_B,
     {{2, 0}},
     {"..W..", ".....", "....."}},
    {"ToggleClickEvenWidth",
     {"......", "......", "......"},
     true,
     false,
     Qt::Key_B,
     {{0, 2}},
     {"......", "......", "W....W"}},
    {"ToggleClickTogglesEachImageByItsOwnCode",
     {"......", "W.....", "......"},
     true,
     false,
     Qt::Key_B,
     {{5, 1}},
     {"......", ".....W", "......"}},
    {"LineOddWidth",
     {".....", ".....", ".....", "....."},
     true,
     false,
     Qt::Key_L,
     {{0, 3}, {2, 0}},
     {"..W..", ".W.W.", ".W.W.", "W...W"}},
    {"LineEvenHeight",
     {"......", "......", "......", "......"},
     false,
     true,
     Qt::Key_L,
     {{0, 0}, {3, 0}},
     {"WWWW..", "......", "......", "WWWW.."}},
    {"RectangleBothWays",
     {"......", "......", "......", "......", "......"},
     true,
     true,
     Qt::Key_R,
     {{0, 0}, {1, 1}},
     {"WW..WW", "WW..WW", "......", "WW..WW", "WW..WW"}},
    {"FillEachRegion",
     {"..W.W.", "..W.W.", "..W.W."},
     true,
     false,
     Qt::Key_G,
     {{0, 0}},
     {"WWW.WW", "WWW.WW", "WWW.WW"}},
};

struct TMirrorWayCase {
    const char* Name;
    TMirrorCase Mirror;
    TDrawnIn Way;
};

std::vector<TMirrorWayCase> MirrorWayCases() {
    static std::vector<std::string> Names;
    std::vector<TMirrorWayCase> Cases;
    const TDrawnIn Ways[] = {TDrawnIn::EditorMouse, TDrawnIn::WindowMouse, TDrawnIn::WindowKeys};
    for (const TMirrorCase& Mirror : MirrorCases)
        for (const TDrawnIn Way : Ways)
            Names.push_back(std::string(Mirror.Name) + "_" + NameOf(Way));
    std::size_t Index = 0;
    for (const TMirrorCase& Mirror : MirrorCases)
        for (const TDrawnIn Way : Ways)
            Cases.push_back({Names[Index++].c_str(), Mirror, Way});
    return Cases;
}

class MirrorDrawing : public DrawingTest, public ::testing::WithParamInterface<TMirrorWayCase> {};

// The Toggle level draws: a click toggles, a shape takes the toggled code of its first cell. With
// the keys, Space toggles, and Enter draws a shape or fills.
TEST_P(MirrorDrawing, DrawsTheImagesInTheSameStep) {
    const TMirrorCase& Case = GetParam().Mirror;
    OpenWith(Case.Before);
    if (Case.Horizontally)
        Press(Qt::Key_Y, CtrlShift);
    if (Case.Vertically)
        Press(Qt::Key_X, CtrlShift);
    Press(Case.Tool, CtrlShift);
    if (GetParam().Way == TDrawnIn::WindowKeys && Case.Tool == Qt::Key_B) {
        CursorTo(Case.Through.front());
        Key(Qt::Key_Space);
    } else
        DrawThrough(GetParam().Way, Case.Through);
    EXPECT_EQ(Shown(), Case.After);
    ExpectOneStep(Case.After);
}

INSTANTIATE_TEST_SUITE_P(Mirrors, MirrorDrawing, ::testing::ValuesIn(MirrorWayCases()), CaseName);

class Mirror : public DrawingTest {
protected:
    // Whether the glyph window's column at X shows the mirror's line down the glyph.
    bool LineDownAt(int X) {
        Glyphs().Grid->Repaint();
        for (int Y = 1; Y < Glyphs().Zoom() * 3; ++Y)
            if (Glyphs().Grid->Canvas->Pixels(X, Y) != 0xE040FB)
                return false;
        return true;
    }
};

// The line it mirrors across shows in the glyph window while the mirror is on: on the grid line
// between the middle columns of an even glyph, down the middle column of an odd one.
TEST_F(Mirror, TheGlyphWindowShowsTheMiddleWhileItIsOn) {
    OpenWith({"......", "......", "......"}, {".....", ".....", "....."});
    EXPECT_FALSE(LineDownAt(3 * 16));
    Item("Draw", "Mirror horizontally")->Click();
    EXPECT_TRUE(Item("Draw", "Mirror horizontally")->Checked());
    EXPECT_TRUE(LineDownAt(3 * 16));
    Press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_TRUE(LineDownAt(5 * 16 / 2));
    Press(Qt::Key_Y, CtrlShift);
    EXPECT_FALSE(Item("Draw", "Mirror horizontally")->Checked());
    EXPECT_FALSE(LineDownAt(5 * 16 / 2));
}

// Pens paint their strokes' images, and the keys' runs too: an "A" drawn once, its left half.
TEST_F(Mirror, AStrokeAndARunOfKeysDrawTheirImages) {
    OpenWith({".......", ".......", ".......", ".......", "......."});
    Press(Qt::Key_Y, CtrlShift);
    Press(Qt::Key_1);
    DragThrough(TDrawnIn::EditorMouse, {{3, 0}, {0, 4}});
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    for (int Step = 0; Step < 2; ++Step)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Shown(), (TCellRows{"...W...", "..W.W..", ".W...W.", ".WWWWW.", "W.....W"}));
    Press(Qt::Key_Z);
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened) << "a stroke and a run, a step each";
}

} // namespace
