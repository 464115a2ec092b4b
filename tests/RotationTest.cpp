// Glyph > Rotate through the real window: the selection turned where it stands, or a glyph as
// wide as it is high turned whole, each one step; a turn that would leave the glyph is refused.

#include "tests/support/DrawingFixture.h"
#include "tests/support/NamedCases.h"

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// An arrow pointing right, in a glyph of 5 x 5.
const TCellRows Arrow = {"..W..", "...W.", "WWWWW", "...W.", "..W.."};

struct TTurnCase {
    const char* Name;
    const char* Caption;
    // The shortcut, with Ctrl; none for the half turn.
    Qt::Key Key;
    TCellRows After;
};

const TTurnCase TurnCases[] = {
    {"Clockwise",
     "Rotate 90\xB0 clockwise",
     Qt::Key_BracketRight,
     {"..W..", "..W..", "W.W.W", ".WWW.", "..W.."}},
    {"CounterClockwise",
     "Rotate 90\xB0 counter-clockwise",
     Qt::Key_BracketLeft,
     {"..W..", ".WWW.", "W.W.W", "..W..", "..W.."}},
    {"Halfway", "Rotate 180\xB0", Qt::Key_unknown, {"..W..", ".W...", "WWWWW", ".W...", "..W.."}},
};

class Rotation : public DrawingTest, public ::testing::WithParamInterface<TTurnCase> {};

// A square glyph turns whole, by its item or its shortcut from either window, in one step.
TEST_P(Rotation, TurnsASquareGlyphWhole) {
    OpenWith(Arrow);
    Item("Glyph", GetParam().Caption)->Click();
    EXPECT_EQ(Shown(), GetParam().After);
    ExpectOneStep(GetParam().After);
    if (GetParam().Key == Qt::Key_unknown)
        return;
    Press(Qt::Key_Z);
    QTest::keyClick(Glyphs().Grid->Handle(), GetParam().Key, Qt::ControlModifier);
    EXPECT_EQ(Shown(), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(Turns, Rotation, ::testing::ValuesIn(TurnCases), CaseName);

class Rotations : public DrawingTest {};

// A glyph as high as the font and of another width cannot turn whole: the items are disabled
// until cells are selected, and the shortcut does nothing.
TEST_F(Rotations, AGlyphNotSquareTurnsOnlyItsSelection) {
    OpenWith({"......", ".WW...", ".W....", "......", "......"});
    for (const char* Caption :
         {"Rotate 90\xB0 clockwise", "Rotate 90\xB0 counter-clockwise", "Rotate 180\xB0"})
        EXPECT_FALSE(Item("Glyph", Caption)->Enabled()) << Caption;
    Press(Qt::Key_BracketRight);
    EXPECT_EQ(MainFont, Opened);
    Key(Qt::Key_M);
    EnterThrough({{1, 1}, {3, 2}});
    EXPECT_TRUE(Item("Glyph", "Rotate 90\xB0 clockwise")->Enabled());
    Press(Qt::Key_BracketRight);
    // The 3 x 2 cells turned stand 2 x 3 from the same top left, and stay selected.
    EXPECT_EQ(Shown(), (TCellRows{"......", ".WW...", "..W...", "......", "......"}));
    EXPECT_EQ(MainDocument.CellSelection.Area(), (TCellRect{1, 1, 3, 4}));
    Press(Qt::Key_BracketLeft);
    EXPECT_EQ(MainFont, Opened);
    EXPECT_EQ(MainDocument.CellSelection.Area(), (TCellRect{1, 1, 4, 3}));
    Press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(Item("Glyph", "Rotate 180\xB0")->Enabled());
    Press(Qt::Key_Z);
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened) << "each turn was one step";
}

// Cells that would turn past the glyph's edges are not turned, nor cut: the message says why.
TEST_F(Rotations, ATurnPastTheEdgesIsRefused) {
    OpenWith({"......", "......", "......", "..WWWW", "..W..."});
    Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::EditorMouse, {{2, 3}, {5, 4}});
    TMessageCatcher Catcher;
    Press(Qt::Key_BracketRight);
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Catcher.Messages[0],
              "The selection turned would be 2 x 4 cells from cell 2,3, past the edges of the "
              "6 x 5 glyph: move it away from them first. Nothing was turned.");
    EXPECT_EQ(MainFont, Opened);
    EXPECT_EQ(MainDocument.CellSelection.Area(), (TCellRect{2, 3, 6, 5}));
    Item("Glyph", "Rotate 180\xB0")->Click();
    EXPECT_EQ(Shown(), (TCellRows{"......", "......", "......", ".....W", "..WWWW"}));
}

// Help > Keyboard shortcuts names the turns with their degree sign, as the menu does.
TEST_F(Rotations, TheShortcutsListNamesTheTurns) {
    TQuestionAnswerer Answers(TMsgDlgBtn::mbOK);
    Item("Help", "Keyboard shortcuts")->Click();
    ASSERT_EQ(Answers.Questions.size(), 1u);
    EXPECT_NE(Answers.Questions[0].find("Glyph > Rotate 90\u00B0 clockwise: Ctrl+]"),
              std::string::npos)
        << Answers.Questions[0];
}

} // namespace
