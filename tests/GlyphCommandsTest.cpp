/*
 * Drives the editor's glyph commands as a user would, by shortcut or menu item, and checks the
 * shared MainFont, SelectedGlyph and EditHistory afterwards. The fixture opens a small font and
 * picks a slot. A TQueryAnswerer or TMessageCatcher is then set up before the command runs, so
 * that it is in place when a question or message comes. Tables hold the cases that differ only in
 * data: commands that change a glyph, commands refused, and the ranges of number questions. The
 * remaining tests cover the clipboard, the overview's layout and moving between slots.
 */
#include "edit/FontChanges.h"
#include "interchange/formats/text/TextFormat.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Slot 2 is 3 x 2 (1 2 3 / 0 3 2) and slot 3 is empty; MaxWidth 3. Slot 2 is picked.
class GlyphCommands : public EditorTest {
protected:
    // An overview cell is MaxWidth + 1 pixels wide, here 4, so Slot * 4 + 1 lands inside the
    // slot's own cell: x = 9 for slot 2, x = 13 for slot 3. The factor holds only while the font's
    // widest glyph is 3. Focus then goes to the character box, so shortcuts must work from there.
    void OpenAndPick(int Slot = 2) {
        OpenFont(TFontBuilder().Height(2).Glyph(2, {{1, 2, 3}, {0, 3, 2}}));
        Click(Window->PaintBox, Slot * 4 + 1, 0);
        ASSERT_EQ(SelectedGlyph, Slot);
        Window->Edit1->Handle()->setFocus();
    }
};

struct TGlyphCommandCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // New glyph needs an empty slot, hence 3; the other commands act on the glyph in slot 2.
    int Slot;
    // What InputQuery answers (nothing: no question).
    std::vector<int> Answers;
    // Takes the glyph as it was before the command and returns what the slot must hold after it.
    std::function<TLetter(const TLetter&)> Expected;
};

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// In the shifts the second number grows downwards, so up is -1. The widths 6 and 1 lie on either
// side of the glyph's 3, and 6 also exceeds the font's MaxWidth.
const TGlyphCommandCase GlyphCommandCases[] = {
    {"NewGlyph", Qt::Key_N, CtrlShift, 3, {5}, [](const TLetter&) { return NewGlyph(5, 2); }},
    {"DeleteGlyph", Qt::Key_Delete, CtrlShift, 2, {}, [](const TLetter&) { return TLetter{}; }},
    {"Clear", Qt::Key_Delete, Ctrl, 2, {}, Cleared},
    {"SetWidthWider",
     Qt::Key_W,
     CtrlShift,
     2,
     {6},
     [](const TLetter& Letter) { return WithWidth(Letter, 6); }},
    {"SetWidthNarrower",
     Qt::Key_W,
     CtrlShift,
     2,
     {1},
     [](const TLetter& Letter) { return WithWidth(Letter, 1); }},
    {"ShiftLeft",
     Qt::Key_Left,
     Ctrl,
     2,
     {},
     [](const TLetter& Letter) { return Shifted(Letter, -1, 0); }},
    {"ShiftRight",
     Qt::Key_Right,
     Ctrl,
     2,
     {},
     [](const TLetter& Letter) { return Shifted(Letter, 1, 0); }},
    {"ShiftUp",
     Qt::Key_Up,
     Ctrl,
     2,
     {},
     [](const TLetter& Letter) { return Shifted(Letter, 0, -1); }},
    {"ShiftDown",
     Qt::Key_Down,
     Ctrl,
     2,
     {},
     [](const TLetter& Letter) { return Shifted(Letter, 0, 1); }},
    {"FlipHorizontally", Qt::Key_H, CtrlShift, 2, {}, FlippedHorizontally},
    {"FlipVertically", Qt::Key_V, CtrlShift, 2, {}, FlippedVertically},
};

class GlyphCommandsTable : public GlyphCommands,
                           public ::testing::WithParamInterface<TGlyphCommandCase> {};

// Each command, by its shortcut with the focus in the character box, makes the glyph expected,
// keeps the font consistent, shows the slot, and is one step that Ctrl+Z takes back exactly.
TEST_P(GlyphCommandsTable, ChangesTheSelectedGlyphAsOneStep) {
    const TGlyphCommandCase& Case = GetParam();
    OpenAndPick(Case.Slot);
    const Ttipofont1 Opened = MainFont;
    // Worked out before the key press, because the command overwrites the glyph this reads.
    const TLetter Expected = Case.Expected(MainFont.Letters[Case.Slot]);
    TQueryAnswerer Answers(Case.Answers);
    Press(Case.Key, Case.Modifiers);
    // A command with no answers listed must not ask at all, and one with an answer must ask
    // exactly once.
    EXPECT_EQ(Answers.Asked.size(), Case.Answers.empty() ? 0u : 1u);
    EXPECT_EQ(MainFont.Letters[Case.Slot], Expected);
    EXPECT_TRUE(Consistent(MainFont));
    EXPECT_EQ(Window->edWidth->Text(), std::to_string(Expected.Width));
    EXPECT_TRUE(Window->btnSaveChar->Enabled());
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
    // One undo must leave the history empty: a command that recorded two steps would still have
    // one here.
    EXPECT_FALSE(EditHistory.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Commands, GlyphCommandsTable, ::testing::ValuesIn(GlyphCommandCases),
                         CaseName);

TEST_F(GlyphCommands, ANewGlyphIsTheFontsHeightAndAsWideAsItsWidestByDefault) {
    OpenAndPick(3);
    // With no answers the question is cancelled, yet what it offered is still recorded in Asked.
    TQueryAnswerer Answers({});
    Item("Glyph", "New glyph...")->Click();
    ASSERT_EQ(Answers.Asked.size(), 1u);
    // 3 is the width of the glyph in slot 2, the widest in this font.
    EXPECT_EQ(Answers.Asked[0].Fields[0].Value, 3);
    EXPECT_EQ(Answers.Asked[0].Fields[0].Minimum, 1);
    EXPECT_EQ(Answers.Asked[0].Fields[0].Maximum, 255);
    EXPECT_FALSE(MainFont.Letters[3].Present) << "cancelled";
}

// A glyph made wider than the font's widest raises it, so overview cells never overlap.
TEST_F(GlyphCommands, AWiderGlyphWidensTheOverviewsCells) {
    OpenAndPick();
    TQueryAnswerer Answers({9});
    Item("Glyph", "Set width...")->Click();
    EXPECT_EQ(MainFont.MaxWidth, 9);
    // Cells are now 9 + 1 = 10 pixels wide, so slot 2 starts at x = 20, where its first pixel,
    // code 1, is white.
    EXPECT_EQ(PixelOf(Window->PaintBox, 2 * 10, 0), clWhite);
}

struct TRefusalCase {
    const char* Name;
    int Slot;
    // The Glyph menu's item.
    const char* Caption;
    const char* Message;
};

const TRefusalCase Refusals[] = {
    {"ClearAnEmptySlot", 3, "Clear", "Slot 3 holds no glyph; Glyph > New glyph... makes one."},
    {"NewGlyphOverAGlyph", 2, "New glyph...",
     "Slot 2 holds a glyph already; Glyph > Delete glyph empties it first."},
    {"CopyAnEmptySlot", 3, "Copy", "Slot 3 holds no glyph; Glyph > New glyph... makes one."},
};

class GlyphCommandsRefusal : public GlyphCommands,
                             public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(GlyphCommandsRefusal, SaysWhyAndChangesNothing) {
    OpenAndPick(GetParam().Slot);
    const Ttipofont1 Opened = MainFont;
    TMessageCatcher Catcher;
    Item("Glyph", GetParam().Caption)->Click();
    // Comparing the whole list also proves that there was only one message.
    EXPECT_EQ(Catcher.Messages, std::vector<std::string>{GetParam().Message});
    EXPECT_EQ(MainFont, Opened);
    EXPECT_FALSE(EditHistory.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Commands, GlyphCommandsRefusal, ::testing::ValuesIn(Refusals), CaseName);

TEST_F(GlyphCommands, WithNoSlotSelectedTheCommandsSaySo) {
    // Nothing is clicked after opening, so no slot is picked although slot 2 holds a glyph.
    OpenFont(TFontBuilder().Height(2).Glyph(2, {{1}, {1}}));
    TMessageCatcher Catcher;
    Item("Glyph", "Clear")->Click();
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the beginning and leaves
    // the rest of the wording free.
    EXPECT_EQ(Catcher.Messages[0].rfind("No slot is selected", 0), 0u);
}

// The clipboard gets the glyph as ff1 dump prints it, and pasting it makes the same glyph.
TEST_F(GlyphCommands, CopyAndPasteGoThroughTheSystemClipboard) {
    OpenAndPick();
    Press(Qt::Key_C);
    // Codes 1, 2 and 3 print as #, + and o, and 0 as a dot.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "slot 2 - width 3\n#+o\n.o+\n");
    Press(Qt::Key_PageDown, Qt::NoModifier);
    ASSERT_EQ(SelectedGlyph, 3);
    Press(Qt::Key_V);
    EXPECT_EQ(MainFont.Letters[3], MainFont.Letters[2]);
    EXPECT_TRUE(Consistent(MainFont));
    // The paste is the last step; moving to slot 3 recorded none.
    Press(Qt::Key_Z);
    EXPECT_FALSE(MainFont.Letters[3].Present);
}

// Text from elsewhere pastes too: a glyph of another height is padded or cut at the bottom.
TEST_F(GlyphCommands, PastingTextFromATextEditorWorks) {
    OpenAndPick(3);
    // The notes line is skipped and the slot number 40 is not followed: the glyph goes to the
    // selected slot 3. Its third row, +..+, is cut because the font is 2 high.
    QGuiApplication::clipboard()->setText("some notes\nslot 40 ' width 4\n#..#\n.oo.\n+..+\n\n");
    Press(Qt::Key_V);
    const TLetter& Pasted = MainFont.Letters[3];
    EXPECT_EQ(Pasted.Width, 4);
    EXPECT_EQ(Pasted.Height, 2);
    // #..# gives 1 0 0 1 and .oo. gives 0 3 3 0, row after row.
    EXPECT_EQ(Pasted.Data, (TBytes{1, 0, 0, 1, 0, 3, 3, 0}));
    EXPECT_EQ(MainFont.MaxWidth, 4);
}

TEST_F(GlyphCommands, PastingTextWithoutAGlyphSaysSo) {
    OpenAndPick(3);
    QGuiApplication::clipboard()->setText("hello");
    TMessageCatcher Catcher;
    Press(Qt::Key_V);
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Catcher.Messages[0],
              "The clipboard:1: no glyph: a glyph starts with a line \"slot N C width W\"");
    EXPECT_FALSE(MainFont.Letters[3].Present);
}

TEST_F(GlyphCommands, PreviousAndNextSlotStopAtTheEnds) {
    OpenAndPick();
    Press(Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_EQ(SelectedGlyph, 1);
    Press(Qt::Key_PageUp, Qt::NoModifier);
    // The press before this one reached slot 0, so this one has nowhere to go.
    Press(Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_EQ(SelectedGlyph, 0);
    // Set directly to start at the last slot without pressing the key over a hundred times.
    SelectedGlyph = 127;
    Press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(SelectedGlyph, 127);
    EXPECT_FALSE(EditHistory.CanUndo()) << "moving is not an edit";
}

} // namespace

namespace {

// Every number a command asks for, with the range its dialog takes.
struct TNumberQueryCase {
    const char* Name;
    const char* Menu;
    const char* Caption;
    int Slot;
    // Index among the dialog's fields; the typeface dialog has its size second, at 1.
    std::size_t Field;
    int Minimum;
    int Maximum;
};

// Heights stop at 254 but widths at 255. New glyph again needs the empty slot 3, or it would be
// refused without asking.
const TNumberQueryCase NumberQueries[] = {
    {"NewFontHeight", "File", "New...", 2, 0, 1, 254},
    {"NewFromATypefaceSize", "File", "New from a typeface...", 2, 1, 1, 254},
    {"NewGlyphWidth", "Glyph", "New glyph...", 3, 0, 1, 255},
    {"SetWidth", "Glyph", "Set width...", 2, 0, 1, 255},
    {"SetGlyphHeight", "Font", "Set glyph height...", 2, 0, 1, 254},
};

class GlyphCommandsNumberQuery : public GlyphCommands,
                                 public ::testing::WithParamInterface<TNumberQueryCase> {};

TEST_P(GlyphCommandsNumberQuery, AsksWithinItsRange) {
    OpenAndPick(GetParam().Slot);
    TQueryAnswerer Answerer({});
    Item(GetParam().Menu, GetParam().Caption)->Click();
    ASSERT_EQ(Answerer.Asked.size(), 1u);
    // at() throws if the dialog has fewer fields than the case expects, instead of reading past
    // the end.
    const TQueryField& Field = Answerer.Asked[0].Fields.at(GetParam().Field);
    // No choices means the field takes a number rather than a pick from a list.
    EXPECT_TRUE(Field.Choices.empty());
    EXPECT_EQ(Field.Minimum, GetParam().Minimum);
    EXPECT_EQ(Field.Maximum, GetParam().Maximum);
    // The value offered must itself lie in the range, both ends included.
    EXPECT_GE(Field.Value, Field.Minimum);
    EXPECT_LE(Field.Value, Field.Maximum);
}

INSTANTIATE_TEST_SUITE_P(Commands, GlyphCommandsNumberQuery, ::testing::ValuesIn(NumberQueries),
                         CaseName);

} // namespace
