#include "edit/EditHistory.h"
#include "font/FontReader.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Slot 3 is a 2 x 2 glyph of codes 0 1 / 2 3; slot 5 is 1 x 1.
Ttipofont1 SmallFont() {
    TTempFolder Folder;
    Ttipofont1 Font;
    LoadFont(Folder.Write(
                 "font.ff1",
                 TFontBuilder().Height(2).Glyph(3, {{0, 1}, {2, 3}}).Glyph(5, {{1}, {1}}).Build()),
             Font);
    return Font;
}

class EditHistoryTest : public ::testing::Test {
protected:
    EditHistoryTest() : Font(SmallFont()), Loaded(Font), History(Font) {}

    // Sets pixel Index of slot 3 to Code as one step.
    void Set(int Index, std::uint8_t Code) {
        History.SetCode(3, Index % 2, Index / 2, Code);
        History.EndStep(3);
    }

    TBytes Codes() const { return Font.Letters[3].Data; }

    Ttipofont1 Font;
    const Ttipofont1 Loaded;
    TEditHistory History;
};

struct TSequenceCase {
    const char* Name;
    // s<i><c>: set pixel i to code c as a step; u: undo; r: redo.
    const char* Steps;
    TBytes Codes;
    bool CanUndo;
    bool CanRedo;
};

const TSequenceCase Sequences[] = {
    {"OneStep", "s01", {1, 1, 2, 3}, true, false},
    {"Undone", "s01 u", {0, 1, 2, 3}, false, true},
    {"UndoneAndRedone", "s01 u r", {1, 1, 2, 3}, true, false},
    {"UndoTwoOfThree", "s01 s10 s20 u u", {1, 1, 2, 3}, true, true},
    {"UndoPastTheStartDoesNothing", "s01 u u u", {0, 1, 2, 3}, false, true},
    {"RedoPastTheEndDoesNothing", "s01 u r r r", {1, 1, 2, 3}, true, false},
    {"ANewStepAfterAnUndoDropsTheRedo", "s01 s30 u s20 r", {1, 1, 0, 3}, true, false},
    {"AStepThatChangesNothingIsNoStep", "s11 u", {0, 1, 2, 3}, false, false},
    {"UndoAllThenRedoAll", "s01 s11 s21 s31 u u u u r r r r", {1, 1, 1, 1}, true, false},
};

class EditHistorySequence : public EditHistoryTest,
                            public ::testing::WithParamInterface<TSequenceCase> {};

TEST_P(EditHistorySequence, LeavesTheFontAndTheHistoryAsExpected) {
    const std::string Steps = GetParam().Steps;
    for (std::size_t At = 0; At < Steps.size(); ++At) {
        if (Steps[At] == 's') {
            Set(Steps[At + 1] - '0', static_cast<std::uint8_t>(Steps[At + 2] - '0'));
            At += 2;
        } else if (Steps[At] == 'u' && History.CanUndo()) {
            EXPECT_EQ(History.Undo(), 3);
        } else if (Steps[At] == 'r' && History.CanRedo()) {
            EXPECT_EQ(History.Redo(), 3);
        }
    }
    EXPECT_EQ(Codes(), GetParam().Codes);
    EXPECT_EQ(History.CanUndo(), GetParam().CanUndo);
    EXPECT_EQ(History.CanRedo(), GetParam().CanRedo);
}

INSTANTIATE_TEST_SUITE_P(Steps, EditHistorySequence, ::testing::ValuesIn(Sequences), CaseName);

// A command that replaces slots and header fields is taken back to the record exactly, and made
// again exactly.
TEST_F(EditHistoryTest, WholeSlotsAndFieldsComeBackExactly) {
    TFontFields Fields = FieldsOf(Font);
    Fields.MaxWidth = 9;
    Fields.Widths[7] = 9;
    Fields.Height = 40;
    History.SetLetter(7, {TBytes(9 * 2, 2), 9, 2, true});
    History.SetLetter(3, {});
    History.SetFields(Fields);
    History.EndStep(7);
    const Ttipofont1 Changed = Font;
    EXPECT_EQ(History.Undo(), 7);
    EXPECT_EQ(Font, Loaded);
    History.Redo();
    EXPECT_EQ(Font, Changed);
}

// Within one step a slot may be set pixel by pixel and replaced whole, in either order.
TEST_F(EditHistoryTest, PixelsAndWholeSlotsMixInOneStep) {
    History.SetCode(3, 0, 0, 3);
    History.SetLetter(3, {TBytes(4, 1), 4, 1, true});
    History.SetCode(3, 2, 0, 0);
    History.SetLetter(5, {TBytes(2, 2), 2, 1, true});
    History.SetCode(5, 1, 0, 3);
    History.EndStep(3);
    const Ttipofont1 Changed = Font;
    History.Undo();
    EXPECT_EQ(Font, Loaded);
    History.Redo();
    EXPECT_EQ(Font, Changed);
}

TEST_F(EditHistoryTest, AStrokeOfManyPixelsIsOneStep) {
    for (int Pass = 0; Pass < 3; ++Pass)
        for (int Index = 0; Index < 4; ++Index)
            History.SetCode(3, Index % 2, Index / 2, static_cast<std::uint8_t>(Pass));
    History.EndStep(3);
    EXPECT_EQ(Codes(), (TBytes{2, 2, 2, 2}));
    History.Undo();
    EXPECT_EQ(Font, Loaded);
    EXPECT_FALSE(History.CanUndo());
}

// A cell set again and again in one step, as a shape dragged over it sets it, is taken back to the
// code it had before the step and made again to the last; set back as it was, it leaves no step.
TEST_F(EditHistoryTest, ACellSetSeveralTimesInAStepKeepsItsFirstAndLastCodes) {
    History.SetCode(3, 0, 0, 1);
    History.SetCode(3, 1, 0, 0);
    History.SetCode(3, 0, 0, 2);
    History.SetCode(3, 1, 1, 0);
    History.SetCode(3, 0, 0, 3);
    History.EndStep(3);
    const Ttipofont1 Changed = Font;
    History.Undo();
    EXPECT_EQ(Font, Loaded);
    History.Redo();
    EXPECT_EQ(Font, Changed);
    EXPECT_EQ(Codes(), (TBytes{3, 0, 2, 0}));

    const std::size_t Steps = History.Steps();
    History.SetCode(3, 1, 0, 2);
    History.SetCode(3, 0, 1, 1);
    History.SetCode(3, 1, 0, 0);
    History.SetCode(3, 0, 1, 2);
    History.EndStep(3);
    EXPECT_EQ(History.Steps(), Steps) << "every cell ended as it began";
}

TEST_F(EditHistoryTest, UndoClosesAStepStillOpen) {
    History.SetCode(3, 0, 0, 1);
    ASSERT_TRUE(History.CanUndo());
    EXPECT_EQ(History.Undo(), 3);
    EXPECT_EQ(Font, Loaded);
    EXPECT_TRUE(History.CanRedo());
}

// Undo and redo with nothing to take back or make again change nothing and name no slot, also
// when the step left open changed nothing.
TEST_F(EditHistoryTest, UndoAndRedoWithNothingThereDoNothing) {
    EXPECT_EQ(History.Undo(), -1);
    EXPECT_EQ(History.Redo(), -1);
    History.SetCode(3, 1, 0, 1);
    EXPECT_EQ(History.Undo(), -1);
    EXPECT_FALSE(History.CanUndo());
    Set(0, 3);
    EXPECT_EQ(History.Redo(), -1);
    EXPECT_EQ(History.Undo(), 3);
    EXPECT_EQ(History.Undo(), -1);
    EXPECT_EQ(Font, Loaded);
    EXPECT_EQ(History.Steps(), 1u);
}

struct TSavedCase {
    const char* Name;
    // s: a step; u: undo; r: redo; S: save.
    const char* Steps;
    bool Modified;
};

const TSavedCase SavedCases[] = {
    {"AsLoaded", "", false},
    {"AfterAStep", "s", true},
    {"StepThenUndo", "s u", false},
    {"Saved", "s S", false},
    {"SavedThenUndone", "s S u", true},
    {"SavedUndoneRedone", "s S u r", false},
    {"SavedStateDroppedByANewStep", "s S u s", true},
    {"SavedStateDroppedThenUndoneToTheStart", "s S u s u", true},
};

class EditHistorySaved : public EditHistoryTest,
                         public ::testing::WithParamInterface<TSavedCase> {};

TEST_P(EditHistorySaved, ModifiedSaysWhetherTheFontDiffersFromItsFile) {
    std::uint8_t Next = 1;
    for (const char Step : std::string(GetParam().Steps)) {
        if (Step == 's')
            Set(0, Next++);
        else if (Step == 'u')
            History.Undo();
        else if (Step == 'r')
            History.Redo();
        else if (Step == 'S')
            History.MarkSaved();
    }
    EXPECT_EQ(History.Modified(), GetParam().Modified);
}

INSTANTIATE_TEST_SUITE_P(Steps, EditHistorySaved, ::testing::ValuesIn(SavedCases), CaseName);

TEST_F(EditHistoryTest, ClearStartsANewHistory) {
    Set(0, 1);
    History.Clear(true);
    EXPECT_FALSE(History.CanUndo());
    EXPECT_TRUE(History.Modified());
    EXPECT_EQ(History.Bytes(), 0u);
    History.Clear();
    EXPECT_FALSE(History.Modified());
}

TEST_F(EditHistoryTest, TellsOfEveryChange) {
    int Changes = 0;
    History.OnChange = [&] { ++Changes; };
    Set(0, 1);
    History.Undo();
    History.Redo();
    History.MarkSaved();
    History.Clear();
    History.SetCode(3, 1, 1, 0);
    History.EndStep(3);
    EXPECT_EQ(Changes, 6);
}

// A toggle costs bytes, not a copy of the glyph.
TEST(EditHistoryMemory, TenThousandTogglesOnTheLargestGlyphTakeUnderOneMebibyte) {
    Ttipofont1 Font = EmptyFont(255);
    Font.Letters[0] = {TBytes(255 * 255, 0), 255, 255, true};
    TEditHistory History(Font);
    for (int Toggle = 0; Toggle < 10000; ++Toggle) {
        const int Index = (Toggle * 7919) % (255 * 255);
        TLetter& Letter = Font.Letters[0];
        History.SetCode(0, Index % 255, Index / 255, Letter.Data[Index] == 0 ? 1 : 0);
        History.EndStep(0);
    }
    EXPECT_EQ(History.Steps(), 10000u);
    EXPECT_LT(History.Bytes(), std::size_t{1} << 20);
}

// Past its limit the history lets the oldest steps go, and always keeps the newest.
// A command over every slot of the largest font keeps the glyphs it replaced and little more, and
// undo and redo trade them with the font's, however often.
TEST(EditHistoryMemory, AStepReplacingEveryGlyphKeepsOnlyTheGlyphsItReplaced) {
    constexpr std::size_t GlyphBytes = 255 * 255;
    Ttipofont1 Font = EmptyFont(255);
    for (TLetter& Letter : Font.Letters)
        Letter = {TBytes(GlyphBytes, 1), 255, 255, true};
    const Ttipofont1 Before = Font;
    TEditHistory History(Font);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        History.SetLetter(Slot, {TBytes(GlyphBytes, 2), 255, 255, true});
    History.EndStep(0);
    const Ttipofont1 After = Font;
    EXPECT_LT(History.Bytes(), GlyphSlots * GlyphBytes + (std::size_t{1} << 20));
    for (int Round = 0; Round < 2; ++Round) {
        History.Undo();
        EXPECT_EQ(Font, Before);
        History.Redo();
        EXPECT_EQ(Font, After);
    }
    EXPECT_LT(History.Bytes(), GlyphSlots * GlyphBytes + (std::size_t{1} << 20));
}

// Each step replaces a glyph of 100 x 100 and keeps the one it replaced.
TEST(EditHistoryMemory, PastItsLimitTheOldestStepsGoFirst) {
    Ttipofont1 Font = EmptyFont(100);
    for (int Slot = 0; Slot < 20; ++Slot)
        Font.Letters[Slot] = {TBytes(100 * 100, 2), 100, 100, true};
    TEditHistory History(Font, 100000);
    for (int Step = 0; Step < 20; ++Step) {
        History.SetLetter(Step, {TBytes(100 * 100, 1), 100, 100, true});
        History.EndStep(Step);
    }
    EXPECT_LE(History.Bytes(), 100000u);
    EXPECT_GE(History.Steps(), 1u);
    EXPECT_EQ(History.Undo(), 19);
    EXPECT_EQ(Font.Letters[19].Data[0], 2);
    EXPECT_TRUE(History.Modified());
    while (History.CanUndo())
        History.Undo();
    EXPECT_EQ(Font.Letters[0].Data[0], 1) << "the oldest steps are gone";
    EXPECT_TRUE(History.Modified()) << "no step leads back to the font as loaded";
}

} // namespace
