// The drawing tools through the real windows: each tool in the designed window's editor and in the
// glyph window, with the mouse and with the glyph window's cursor keys, against glyphs written
// cell by cell, each use one step of the history.

#include "tests/support/DrawingFixture.h"
#include "tests/support/NamedCases.h"

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

const TCellRows Empty = {"......", "......", "......", "......", "......"};

// A white wall from (0, 3) to (3, 0) parts the top left corner from the rest, which it meets
// only corner to corner; a grey cell stands in the rest.
const TCellRows Walled = {"...W..", "..W...", ".W..G.", "W.....", "......"};

struct TToolKey {
    Qt::Key Shortcut; // with Ctrl and Shift
    Qt::Key Single;   // in the glyph window
    Qt::KeyboardModifiers SingleModifiers;
};

const TToolKey LineKeys{Qt::Key_L, Qt::Key_L, Qt::NoModifier};
const TToolKey RectangleKeys{Qt::Key_R, Qt::Key_U, Qt::NoModifier};
const TToolKey FilledKeys{Qt::Key_F, Qt::Key_U, Qt::ShiftModifier};
const TToolKey FillKeys{Qt::Key_G, Qt::Key_G, Qt::NoModifier};

struct TToolCase {
    const char* Name;
    TToolKey Keys;
    TCellRows Before;
    // The cells the mouse goes through, or the cursor: the first where the press or the first
    // Enter is, the last where the release or the second Enter is.
    std::vector<TCell> Through;
    TCellRows After;
};

const TToolCase ToolCases[] = {
    {"LineHorizontal",
     LineKeys,
     Empty,
     {{0, 1}, {3, 4}, {4, 1}},
     {"......", "WWWWW.", "......", "......", "......"}},
    {"LineVertical",
     LineKeys,
     Empty,
     {{2, 0}, {5, 0}, {2, 4}},
     {"..W...", "..W...", "..W...", "..W...", "..W..."}},
    {"LineDiagonal",
     LineKeys,
     Empty,
     {{0, 0}, {4, 4}},
     {"W.....", ".W....", "..W...", "...W..", "....W."}},
    {"LineOfAShallowSlope",
     LineKeys,
     Empty,
     {{0, 4}, {0, 0}, {5, 2}},
     {"......", "......", "....WW", "..WW..", "WW...."}},
    {"LineOfASteepSlope",
     LineKeys,
     Empty,
     {{1, 0}, {2, 4}},
     {".W....", ".W....", "..W...", "..W...", "..W..."}},
    {"LineOverInk",
     LineKeys,
     Walled,
     {{0, 2}, {5, 2}},
     {"...W..", "..W...", "WWWWWW", "W.....", "......"}},
    {"RectangleDownRight",
     RectangleKeys,
     Empty,
     {{1, 1}, {5, 4}, {4, 3}},
     {"......", ".WWWW.", ".W..W.", ".WWWW.", "......"}},
    {"RectangleDownLeft",
     RectangleKeys,
     Empty,
     {{4, 1}, {0, 0}, {1, 3}},
     {"......", ".WWWW.", ".W..W.", ".WWWW.", "......"}},
    {"RectangleUpRight",
     RectangleKeys,
     Empty,
     {{1, 3}, {4, 1}},
     {"......", ".WWWW.", ".W..W.", ".WWWW.", "......"}},
    {"RectangleUpLeft",
     RectangleKeys,
     Empty,
     {{4, 3}, {2, 2}, {1, 1}},
     {"......", ".WWWW.", ".W..W.", ".WWWW.", "......"}},
    {"RectangleOfOneCell",
     RectangleKeys,
     Empty,
     {{2, 2}, {2, 2}},
     {"......", "......", "..W...", "......", "......"}},
    {"FilledRectangle",
     FilledKeys,
     Empty,
     {{3, 3}, {5, 0}, {1, 1}},
     {"......", ".WWW..", ".WWW..", ".WWW..", "......"}},
    {"FillDoesNotCrossADiagonalGap",
     FillKeys,
     Walled,
     {{0, 0}},
     {"WWWW..", "WWW...", "WW..G.", "W.....", "......"}},
    {"FillAroundInk",
     FillKeys,
     Walled,
     {{5, 4}},
     {"...WWW", "..WWWW", ".WWWGW", "WWWWWW", "WWWWWW"}},
    {"FillOnlyTheCellsOfItsCode",
     FillKeys,
     Walled,
     {{4, 2}},
     {"...W..", "..W...", ".W..W.", "W.....", "......"}},
};

struct TToolWayCase {
    const char* Name;
    TToolCase Tool;
    TDrawnIn Way;
};

std::vector<TToolWayCase> ToolWayCases() {
    static std::vector<std::string> Names;
    std::vector<TToolWayCase> Cases;
    for (const TToolCase& Tool : ToolCases)
        for (const TDrawnIn Way :
             {TDrawnIn::EditorMouse, TDrawnIn::WindowMouse, TDrawnIn::WindowKeys})
            Names.push_back(std::string(Tool.Name) + "_" + NameOf(Way));
    for (std::size_t Index = 0, Tool = 0; Tool < std::size(ToolCases); ++Tool)
        for (const TDrawnIn Way :
             {TDrawnIn::EditorMouse, TDrawnIn::WindowMouse, TDrawnIn::WindowKeys})
            Cases.push_back({Names[Index++].c_str(), ToolCases[Tool], Way});
    return Cases;
}

class DrawingTool : public DrawingTest, public ::testing::WithParamInterface<TToolWayCase> {
protected:
    void Choose(const TToolKey& Keys, TDrawnIn Way) {
        if (Way == TDrawnIn::WindowKeys)
            Key(Keys.Single, Keys.SingleModifiers);
        else
            Press(Keys.Shortcut, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

// The White level draws; the tool is chosen by its shortcut for the mouse, and by its single key
// in the glyph window for the keys.
TEST_P(DrawingTool, DrawsTheCellsAndIsOneStep) {
    const TToolCase& Tool = GetParam().Tool;
    OpenWith(Tool.Before);
    Press(Qt::Key_1);
    Choose(Tool.Keys, GetParam().Way);
    DrawThrough(GetParam().Way, Tool.Through);
    EXPECT_EQ(Shown(), Tool.After);
    ExpectOneStep(Tool.After);
}

INSTANTIATE_TEST_SUITE_P(Tools, DrawingTool, ::testing::ValuesIn(ToolWayCases()), CaseName);

class DrawingTools : public DrawingTest {};

// The right button draws empty with every tool, whatever the level.
TEST_F(DrawingTools, TheRightButtonDrawsEmptyWithEveryTool) {
    const TCellRows Full = {"SSSSSS", "SSSSSS", "SSSSSS", "SSSSSS", "SSSSSS"};
    OpenWith(Full);
    Press(Qt::Key_1);
    Press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::EditorMouse, {{0, 0}, {5, 0}}, Qt::RightButton);
    Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::WindowMouse, {{1, 1}, {4, 3}}, Qt::RightButton);
    EXPECT_EQ(Shown(), (TCellRows{"......", "S....S", "S.SS.S", "S....S", "SSSSSS"}));
    Press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::EditorMouse, {{0, 4}}, Qt::RightButton);
    EXPECT_EQ(Shown(), (TCellRows{"......", "......", "..SS..", "......", "......"}));
}

// With the Toggle level a shape takes the toggled code of the cell it starts on, as a click
// toggles it, and a fill takes the toggled code of its region.
TEST_F(DrawingTools, TheToggleLevelDrawsTheToggledCodeOfTheFirstCell) {
    OpenWith(Walled);
    Press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::EditorMouse, {{0, 4}, {5, 4}});
    DragThrough(TDrawnIn::WindowMouse, {{3, 0}, {3, 3}});
    EXPECT_EQ(Shown(), (TCellRows{"......", "..W...", ".W..G.", "W.....", "WWWWWW"}));
    Press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::WindowMouse, {{4, 2}});
    EXPECT_EQ(Shown(), (TCellRows{"......", "..W...", ".W....", "W.....", "WWWWWW"}));
}

// While the button is held the shape stands in the font, so both views and the overview show it
// as it goes; where it leaves a cell, the cell shows what it held.
TEST_F(DrawingTools, AShapeIsShownInEveryViewWhileItIsDragged) {
    OpenWith(Walled);
    Press(Qt::Key_2);
    Press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* View = GridView();
    QTest::mousePress(View, Qt::LeftButton, {}, WindowPoint({0, 4}));
    QTest::mouseMove(View, WindowPoint({5, 4}));
    const QPoint InEditor = EditorPoint({5, 4});
    EXPECT_EQ(PixelOf(Window->PaintBox_editchar, InEditor.x(), InEditor.y()), clGray);
    EXPECT_EQ(PixelOf(Window->PaintBox, 3 + 5, 4), clGray) << "slot 1 after slot 0's 3 columns";
    QTest::mouseMove(View, WindowPoint({0, 0}));
    EXPECT_EQ(PixelOf(Window->PaintBox_editchar, InEditor.x(), InEditor.y()), clBlack);
    EXPECT_EQ(Shown(), (TCellRows{"G..W..", "G.W...", "GW..G.", "G.....", "G....."}));
    QTest::mouseRelease(View, Qt::LeftButton, {}, WindowPoint({0, 0}));
    for (TPaintBox* Box : {Window->PaintBox_editchar, Window->PaintBox})
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Box), 0u);
    EXPECT_EQ(MainDocument.History.Steps(), 1u);
}

// Escape takes back the shape the keys have under way: the glyph is as it was and no step is left.
TEST_F(DrawingTools, EscapeTakesBackAShapeOfTheKeys) {
    OpenWith(Walled);
    Key(Qt::Key_U, Qt::ShiftModifier);
    CursorTo({1, 1});
    Key(Qt::Key_Return);
    CursorTo({4, 3});
    EXPECT_NE(MainFont, Opened);
    Key(Qt::Key_Escape);
    EXPECT_EQ(MainFont, Opened);
    EXPECT_FALSE(MainDocument.History.CanUndo());
    // The keys draw again from there.
    Key(Qt::Key_Return);
    CursorTo({5, 4});
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), (TCellRows{"...W..", "..W...", ".W..G.", "W...WW", "....WW"}));
}

// A shape the keys have under way ends as a step of its own when a command comes, and the
// cursor's next moves draw nothing more.
TEST_F(DrawingTools, ACommandEndsAShapeOfTheKeys) {
    OpenWith(Empty);
    Key(Qt::Key_L);
    Key(Qt::Key_Return);
    CursorTo({3, 0});
    Press(Qt::Key_Right);
    EXPECT_EQ(Shown(), (TCellRows{".WWWW.", "......", "......", "......", "......"}));
    CursorTo({3, 3});
    EXPECT_EQ(Shown(), (TCellRows{".WWWW.", "......", "......", "......", "......"}));
    Press(Qt::Key_Z);
    EXPECT_EQ(Shown(), (TCellRows{"WWWW..", "......", "......", "......", "......"}));
}

// The Draw menu shows the tool however it was chosen: its item, its shortcut in either window, or
// the glyph window's single key; every view draws with it.
TEST_F(DrawingTools, TheToolIsTheDocumentsWhereverItIsChosen) {
    OpenWith(Empty);
    EXPECT_TRUE(Item("Draw", "Freehand")->Checked());
    Key(Qt::Key_G);
    EXPECT_TRUE(Item("Draw", "Fill")->Checked());
    EXPECT_EQ(Window->Pen.Tool(), TToolKind::Fill);
    Key(Qt::Key_U, Qt::ShiftModifier);
    EXPECT_TRUE(Item("Draw", "Filled rectangle")->Checked());
    Key(Qt::Key_U);
    EXPECT_TRUE(Item("Draw", "Rectangle")->Checked());
    QTest::keyClick(Glyphs().Grid->Handle(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Item("Draw", "Line")->Checked());
    Key(Qt::Key_B);
    EXPECT_TRUE(Item("Draw", "Freehand")->Checked());
    Item("Draw", "Fill")->Click();
    EXPECT_EQ(MainDocument.Tool, TToolKind::Fill);
    // A letter typed with Shift chooses nothing but the filled rectangle.
    Key(Qt::Key_L, Qt::ShiftModifier);
    EXPECT_TRUE(Item("Draw", "Fill")->Checked());
}

} // namespace
