/*
 * Tests the editor's character box: a typed character fills three labels with its codes and
 * symbol, and selects a slot in the open font. The codes go from Windows-1252 to the OEM page, and
 * the slot is the OEM code plus one, so codes from 127 up select nothing. The labels change
 * whether or not a slot is found or a font is open.
 */
#include "tests/support/EditorFixture.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class CharacterLookup : public EditorTest {
protected:
    void Type(const char* Utf8) { TypeText(Window->Edit1->Handle(), QString::fromUtf8(Utf8)); }

    void Clear() { QTest::keyClick(Window->Edit1->Handle(), Qt::Key_Backspace); }

    // In this order: the ANSI code, the symbol as a byte of the OEM page, and the OEM code.
    std::vector<std::string> Codes() {
        return {Window->Label6->Caption(), Window->Label8->Caption(), Window->Label3->Caption()};
    }

    // Reads the text the widget shows, which differs from Caption: the OEM byte has become Unicode
    // and accelerator marks are gone.
    std::string ShownSymbol() {
        return static_cast<QLabel*>(Window->Label8->Handle())->text().toStdString();
    }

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
    // Selecting slot 2 first makes "left as it was" distinguishable from "nothing selected". The
    // OEM code 130 would ask for slot 131, past the 128 there are.
    Click(Window->PaintBox, 4, 0);
    ASSERT_EQ(SelectedGlyph, 2);
    Type("é");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"233", "\x82", "130"}));
    EXPECT_EQ(ShownSymbol(), "é");
    EXPECT_EQ(SelectedGlyph, 2);
}

TEST_F(CharacterLookup, AnAmpersandLeavesTheSymbolBlank) {
    Type("&");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"38", "&", "38"}));
    // The caption holds the ampersand, but a label takes a lone one as an accelerator mark and
    // shows nothing.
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
    // Set directly, not typed. Code 127 asks for slot 128, one past the last.
    Window->Edit1->SetText("\x7F");
    EXPECT_EQ(Window->Label3->Caption(), "127");
    EXPECT_EQ(SelectedGlyph, -1);
}

// The window's own box holds one character, converted to the OEM page and back as it is typed.
TEST_F(CharacterLookup, TheBoxTakesOneCharacterThroughTheOemPage) {
    Type("A");
    // The box is already full, so B is refused; it has to be cleared before the euro sign can go
    // in.
    Type("B");
    EXPECT_EQ(Window->Edit1->Text(), "A");
    Clear();
    Type("€");
    EXPECT_EQ(Window->Edit1->Text(), "?");
    EXPECT_EQ(Window->Label6->Caption(), "63");
}

TEST_F(CharacterLookup, AnsiToOemCodeFollowsTheOemCodePage) {
    EXPECT_EQ(AnsiToOemCode('A'), 65);
    EXPECT_EQ(AnsiToOemCode(0xE9), 130);
    EXPECT_EQ(AnsiToOemCode(0x80), '?');
}

} // namespace
