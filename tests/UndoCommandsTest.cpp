#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QLineEdit>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

class UndoCommands : public EditorTest {
protected:
    // Slot 0 of 4 x 1, empty, and slot 2 of 1 x 1, picked in the overview.
    void OpenAndPick() {
        OpenFont(TFontBuilder().Height(1).Glyph(0, {{0, 0, 0, 0}}).Glyph(2, {{3}}));
        Click(Window->PaintBox, 0, 0);
    }

    // Toggles pixel Column of slot 0 (cells of 80 pixels).
    void Toggle(int Column) { Click(Window->PaintBox_editchar, Column * 80 + 40, 10); }
};

struct TUndoCase {
    const char* Name;
    // 0 to 3: toggle that pixel; z: Ctrl+Z; Z: Ctrl+Shift+Z; y: Ctrl+Y.
    const char* Keys;
    TBytes Codes;
};

const TUndoCase UndoCases[] = {
    {"Toggle", "0", {1, 0, 0, 0}},
    {"ToggleUndo", "0z", {0, 0, 0, 0}},
    {"ToggleUndoRedo", "0zZ", {1, 0, 0, 0}},
    {"RedoWithCtrlY", "01zzy", {1, 0, 0, 0}},
    {"UndoPastTheStart", "01zzzz", {0, 0, 0, 0}},
    {"ANewStepAfterAnUndoDropsTheRedo", "01z2Zy", {1, 0, 1, 0}},
    {"ToggleTwiceIsTwoSteps", "00z", {1, 0, 0, 0}},
};

class UndoCommandsSequence : public UndoCommands,
                             public ::testing::WithParamInterface<TUndoCase> {};

TEST_P(UndoCommandsSequence, GivesBackTheFontStepByStep) {
    OpenAndPick();
    for (const char Key : std::string(GetParam().Keys)) {
        if (Key == 'z')
            Press(Qt::Key_Z);
        else if (Key == 'Z')
            Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else if (Key == 'y')
            Press(Qt::Key_Y);
        else
            Toggle(Key - '0');
    }
    EXPECT_EQ(MainFont.Letters[0].Data, GetParam().Codes);
}

INSTANTIATE_TEST_SUITE_P(Keys, UndoCommandsSequence, ::testing::ValuesIn(UndoCases), CaseName);

// Undo shows the slot the step changed, as a pick would: selected, its size in the size boxes,
// the editor repainted, then the overview.
TEST_F(UndoCommands, UndoSelectsTheSlotTheStepChanged) {
    OpenAndPick();
    Toggle(1);
    Click(Window->PaintBox, 11, 0);
    ASSERT_EQ(SelectedGlyph, 2);
    RecordRepaints();
    Item("Edit", "Undo")->Click();
    EXPECT_EQ(SelectedGlyph, 0);
    EXPECT_EQ(Window->edWidth->Text(), "4");
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
    EXPECT_EQ(PixelOf(Window->PaintBox, 1, 0), clBlack);
}

TEST_F(UndoCommands, TheMenuFollowsWhatCanBeUndoneAndMadeAgain) {
    OpenAndPick();
    EXPECT_FALSE(Item("Edit", "Undo")->Enabled());
    EXPECT_FALSE(Item("Edit", "Redo")->Enabled());
    Toggle(0);
    EXPECT_TRUE(Item("Edit", "Undo")->Enabled());
    Press(Qt::Key_Z);
    EXPECT_FALSE(Item("Edit", "Undo")->Enabled());
    EXPECT_TRUE(Item("Edit", "Redo")->Enabled());
    EXPECT_FALSE(Window->btnSaveChar->Enabled()) << "back to the font as opened";
}

// Opening a font starts a new history: nothing of the last font can be taken back into it.
TEST_F(UndoCommands, OpeningStartsANewHistory) {
    OpenAndPick();
    Toggle(0);
    TQuestionAnswerer Discard(TMsgDlgBtn::mbDiscard);
    OpenAndPick();
    const Ttipofont1 Opened = MainFont;
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
}

// In the character box the font's undo takes Ctrl+Z from the box's own text undo.
TEST_F(UndoCommands, CtrlZInTheCharacterBoxUndoesTheFont) {
    OpenAndPick();
    Toggle(0);
    Window->Edit1->Handle()->setFocus();
    QTest::keyClicks(Window->Edit1->Handle(), "A");
    ASSERT_EQ(Window->Edit1->Text(), "A");
    Click(Window->PaintBox, 0, 0);
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont.Letters[0].Data, (TBytes{0, 0, 0, 0}));
    EXPECT_EQ(Window->Edit1->Text(), "A");
    EXPECT_EQ(Window->Handle()->focusWidget(), Window->Edit1->Handle());
}

// Ctrl+O needs no click first: the focus starts in the character box.
TEST_F(UndoCommands, CtrlOOpensWithTheFocusInTheCharacterBox) {
    int Asked = 0;
    Commands().FontDialog->Chooser = [&](std::string&) {
        ++Asked;
        return false;
    };
    Press(Qt::Key_O);
    EXPECT_EQ(Asked, 1);
}

} // namespace
