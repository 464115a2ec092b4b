/*
 * Drives the window's character lookup: a character goes into the one-character box, and the tests
 * read back the labels, the selected slot and the repaints. A character's OEM code plus one is the
 * slot to select, so "A" (65) selects slot 66. The labels follow the character even when no slot
 * can be selected. The later tests share Ctrl+A between the box's text and the font's slots, which
 * are told apart by the count of selected ranges.
 */
#include "editor/views/PreviewForm.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

class CharacterLookup : public EditorTest {
protected:
    void Type(const char* Utf8) { TypeText(Window->Edit1->Handle(), QString::fromUtf8(Utf8)); }

    void Clear() { QTest::keyClick(Window->Edit1->Handle(), Qt::Key_Backspace); }

    // The order matters to every comparison below: the ANSI code, the symbol as its raw OEM byte,
    // then the OEM code. For "é" that is "233", "\x82" and "130".
    std::vector<std::string> Codes() {
        return {Window->Label6->Caption(), Window->Label8->Caption(), Window->Label3->Caption()};
    }

    // Reads the text of the widget rather than the caption, so it shows what the label makes of
    // the OEM byte: the caption "\x82" is shown as "é", and the caption "&" as nothing.
    std::string ShownSymbol() {
        return static_cast<QLabel*>(Window->Label8->Handle())->text().toStdString();
    }

    // Slots 0 to 127 all get the same values, so what a lookup selects depends on the code alone
    // and not on which slots are filled.
    static TFontBuilder FullFont() {
        TFontBuilder Font;
        Font.Height(1);
        for (int Slot = 0; Slot < 128; ++Slot)
            Font.Slot(Slot, 1, 386);
        return Font.Append({0x40});
    }
};

TEST_F(CharacterLookup, ALetterShowsItsCodesAndSelectsTheSlotPastIt) {
    OpenFont(FullFont());
    RecordRepaints();
    QTest::keyClicks(Window->Edit1->Handle(), "A");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"65", "A", "65"}));
    EXPECT_EQ(SelectedGlyph, 66);
    EXPECT_EQ(Window->Label1->Caption(), "66");
    // Only the editor follows; the overview and the spin boxes do not.
    EXPECT_EQ(Repaints, std::vector<std::string>{"editor"});
    EXPECT_EQ(Window->edWidth->Text(), "0");
}

TEST_F(CharacterLookup, AnAccentedLetterShowsItsOemCodeAndLeavesTheSelection) {
    OpenFont(FullFont());
    Click(Window->PaintBox, 4, 0);
    // A known selection has to stand first. "é" has OEM code 130 and would ask for slot 131, past
    // the last slot 127, so slot 2 must still be selected afterwards.
    ASSERT_EQ(SelectedGlyph, 2);
    Type("é");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"233", "\x82", "130"}));
    EXPECT_EQ(ShownSymbol(), "é");
    EXPECT_EQ(SelectedGlyph, 2);
}

TEST_F(CharacterLookup, AnAmpersandLeavesTheSymbolBlank) {
    Type("&");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"38", "&", "38"}));
    EXPECT_EQ(ShownSymbol(), "");
}

TEST_F(CharacterLookup, ClearingTheBoxKeepsTheLabelsAndTheSelection) {
    OpenFont(FullFont());
    Type("B");
    ASSERT_EQ(SelectedGlyph, 67);
    Clear();
    EXPECT_EQ(Window->Edit1->Text(), "");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"66", "B", "66"}));
    EXPECT_EQ(SelectedGlyph, 67);
}

TEST_F(CharacterLookup, WithNoFontTheLabelsChangeButNothingIsSelected) {
    Type("A");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"65", "A", "65"}));
    EXPECT_EQ(SelectedGlyph, -1);
}

TEST_F(CharacterLookup, TheLastOemCodeAsksForASlotThatDoesNotExist) {
    OpenFont(FullFont());
    // Set from code because 0x7F is a control character, which a line edit does not take from the
    // keyboard. Its slot would be 127 + 1 = 128, one past the last.
    Window->Edit1->SetText("\x7F");
    EXPECT_EQ(Window->Label3->Caption(), "127");
    EXPECT_EQ(SelectedGlyph, -1);
}

// The window's own box holds one character, converted to the OEM page and back as it is typed.
TEST_F(CharacterLookup, TheBoxTakesOneCharacterThroughTheOemPage) {
    Type("A");
    Type("B");
    EXPECT_EQ(Window->Edit1->Text(), "A");
    Clear();
    Type("€");
    // The euro sign has no OEM character, so the way there and back leaves "?", and the label
    // shows that character's code, 63.
    EXPECT_EQ(Window->Edit1->Text(), "?");
    EXPECT_EQ(Window->Label6->Caption(), "63");
}

// Ctrl+A in the character box selects its character, as in any text box, so that the next one
// typed replaces it; the font's slots stay as they were selected.
TEST_F(CharacterLookup, CtrlASelectsTheBoxsTextAndTheNextCharacterReplacesIt) {
    OpenFont(FullFont());
    QTest::keyClicks(Window->Edit1->Handle(), "A");
    ASSERT_EQ(SelectedGlyph, 66);
    QTest::keyClick(Window->Edit1->Handle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(static_cast<QLineEdit*>(Window->Edit1->Handle())->selectedText(), "A");
    EXPECT_EQ(MainDocument.RangeCount(), 1) << "Ctrl+A selected the slots, not the text";
    QTest::keyClicks(Window->Edit1->Handle(), "B");
    EXPECT_EQ(Window->Edit1->Text(), "B");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"66", "B", "66"}));
    EXPECT_EQ(SelectedGlyph, 67);
    Item("Edit", "Select all")->Click();
    EXPECT_EQ(MainDocument.RangeCount(), GlyphSlots) << "the menu still selects every slot";
}

// Where a text box has the focus, Ctrl+A selects its text; elsewhere it selects every slot.
struct TSelectAllCase {
    // The control is found by a function because the table is built before any test has a window;
    // each case calls it with its own window and commands.
    const char* Name;
    // The control given the focus: a text box of the window, of the text preview, or a button.
    std::function<QWidget*(TForm1& Window, TEditorCommands& Commands)> Focused;
    bool SelectsText;
};

const TSelectAllCase SelectAllCases[] = {
    {"CharacterBox", [](TForm1& Window, TEditorCommands&) { return Window.Edit1->Handle(); }, true},
    {"WidthBox", [](TForm1& Window, TEditorCommands&) { return Window.edWidth->Handle(); }, true},
    {"TextPreviewBox",
     [](TForm1&, TEditorCommands& Commands) {
         Commands.Items.TextPreview->Click();
         // The preview's box is in another window, and Qt gives a widget the keyboard focus only
         // while its window is active.
         Commands.Preview->edText->Handle()->activateWindow();
         return Commands.Preview->edText->Handle();
     },
     true},
    {"Button", [](TForm1& Window, TEditorCommands&) { return Window.btnOpenChar->Handle(); },
     false},
};

class CharacterLookupSelectAll : public CharacterLookup,
                                 public ::testing::WithParamInterface<TSelectAllCase> {};

TEST_P(CharacterLookupSelectAll, CtrlASelectsTheTextOfTheBoxWithTheFocusOrEverySlot) {
    OpenFont(FullFont());
    // Leaves exactly one selected range, so a count of 1 after Ctrl+A means that the slots were
    // left alone.
    Click(Window->PaintBox, 0, 0);
    QWidget* Focused = GetParam().Focused(*Window, Commands());
    Focused->setFocus();
    // Null for the button, which has no text to prepare or to check.
    auto* Line = qobject_cast<QLineEdit*>(Focused);
    if (Line != nullptr) {
        Line->setText("7");
        // Without this, text already selected could pass the last check although Ctrl+A did
        // nothing. The "7" suits both the one-character box and the width box.
        Line->deselect();
    }
    QTest::keyClick(Focused, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(MainDocument.RangeCount(), GetParam().SelectsText ? 1 : GlyphSlots);
    if (Line != nullptr) {
        EXPECT_EQ(Line->selectedText(), "7");
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, CharacterLookupSelectAll, ::testing::ValuesIn(SelectAllCases),
                         CaseName);

TEST_F(CharacterLookup, AnsiToOemCodeFollowsTheOemCodePage) {
    EXPECT_EQ(AnsiToOemCode('A'), 65);
    EXPECT_EQ(AnsiToOemCode(0xE9), 130);
    // Here a missing OEM character is told as the code of "?", where OemCodeOfAnsi gives -1.
    EXPECT_EQ(AnsiToOemCode(0x80), '?');
}

} // namespace
