/*
 * Tests the label, up-down, edit and spin controls through the Qt widgets beneath them. Each test
 * makes its controls on a form of its own, sets them from code or with simulated keys and clicks,
 * and compares the control's state with what the widget shows. Change handlers collect every
 * reported value in a list, so that missing and surplus reports both fail.
 */
#include "platform/Choices.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/UpDown.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TestForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

struct TCaptionCase {
    const char* Name;
    const char* Caption;
    const char* Shown;
};

// The marks are read from left to right: a pair shows one ampersand, and a single one vanishes and
// leaves the next character. So "&&&" is a pair, which shows "&", and a lone mark at the end,
// which shows nothing.
const TCaptionCase CaptionCases[] = {
    {"Plain", "Width", "Width"},
    {"LoneAmpersandShowsNothing", "&", ""},
    {"DoubledAmpersandShowsOne", "&&", "&"},
    {"AmpersandMarksTheNextCharacter", "&Open", "Open"},
    {"InsideAWord", "Tom && J&erry", "Tom & Jerry"},
    {"TrailingAmpersandShowsNothing", "ab&", "ab"},
    {"TripleAmpersand", "&&&", "&"},
};

class LabelCaption : public ::testing::TestWithParam<TCaptionCase> {};

TEST_P(LabelCaption, ShowsTheCaptionWithoutItsAcceleratorMarks) {
    TTestForm Form;
    TLabel* Label = Form.Make<TLabel>();
    Label->SetCaption(GetParam().Caption);
    EXPECT_EQ(static_cast<QLabel*>(Label->Handle())->text().toStdString(), GetParam().Shown);
    // The menus' captions are listed in Help > Keyboard shortcuts by the same rule.
    EXPECT_EQ(StripAccelerators(GetParam().Caption), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelCaption, ::testing::ValuesIn(CaptionCases), CaseName);

TEST(Label, AnOemFontShowsTheOemCharacter) {
    TTestForm Form;
    TLabel* Label = Form.Make<TLabel>();
    // The font's character set decides how the caption's bytes are read: as OEM, 0x82 is "é" and
    // 0xB0 is a shade block, while an ANSI font shows "é" for 0xE9.
    Label->SetFont({"Terminal", -19, false, TFontCharset::Oem});
    Label->SetCaption("\x82\xB0");
    EXPECT_EQ(static_cast<QLabel*>(Label->Handle())->text(), QString::fromUtf8("é░"));
}

TEST(Label, AnAnsiFontShowsTheAnsiCharacter) {
    TTestForm Form;
    TLabel* Label = Form.Make<TLabel>();
    Label->SetFont({"Arial", -13, false, TFontCharset::Ansi});
    Label->SetCaption("\xE9");
    EXPECT_EQ(static_cast<QLabel*>(Label->Handle())->text(), QString::fromUtf8("é"));
}

// The labels of the windows beyond the designed one show the system's own text, UTF-8, as the
// reports of fonts read name their characters.
TEST(Label, TheDefaultSetShowsTheSystemsOwnText) {
    TTestForm Form;
    TLabel* Label = Form.Make<TLabel>();
    Label->SetCaption("Left out: \u25C6 \u2592 (Gr\u00F6\u00DFe.pcf)");
    EXPECT_EQ(static_cast<QLabel*>(Label->Handle())->text(),
              QString::fromUtf8("Left out: \u25C6 \u2592 (Gr\u00F6\u00DFe.pcf)"));
}

TEST(Label, SizesItselfToItsCaptionAndKeepsItsLeftEdge) {
    TTestForm Form;
    TLabel* Label = Form.Make<TLabel>();
    Label->SetBounds(40, 30, 10, 10);
    Label->SetCaption("A much longer caption");
    const int LongWidth = Label->Width();
    Label->SetCaption("A");
    // The second caption must shrink the label again, so the width follows each caption and does
    // not just grow from the 10 set at first.
    EXPECT_GT(LongWidth, Label->Width());
    EXPECT_EQ(Label->Left(), 40);
    EXPECT_EQ(Label->Top(), 30);
}

// Members are built in the order they are declared, so Form has to stay ahead of the two controls
// that are made on it.
class UpDownTest : public ::testing::Test {
protected:
    UpDownTest() : Edit(Form.Make<TEdit>()), UpDown(Form.Make<TUpDown>()) {
        UpDown->SetAssociate(Edit);
        // Written after the two are joined, so the word stays in the box until the up-down writes
        // a position over it.
        Edit->SetText("buddy");
    }

    // Index 0 is the arrow that steps up and 1 the one that steps down, in the order Qt lists the
    // child buttons.
    QToolButton* Arrow(int Index) {
        return UpDown->Handle()->findChildren<QToolButton*>().at(Index);
    }

    TTestForm Form;
    TEdit* Edit;
    TUpDown* UpDown;
};

struct TPositionCase {
    const char* Name;
    int Value;
    int Position;
    const char* Buddy;
};

// Values outside 0 to 100 are clipped before they are written, so 255 puts "100" in the box.
// Setting 0, the position already held, writes nothing and leaves "buddy" there.
const TPositionCase PositionCases[] = {
    {"InRange", 12, 12, "12"},
    {"Top", 100, 100, "100"},
    {"AboveTheRangeClips", 255, 100, "100"},
    {"BelowTheRangeClips", -4, 0, "0"},
    {"TheCurrentValueWritesNothing", 0, 0, "buddy"},
};

class UpDownPosition : public UpDownTest, public ::testing::WithParamInterface<TPositionCase> {};

TEST_P(UpDownPosition, ClipsToTheRangeAndWritesTheBuddy) {
    EXPECT_EQ(UpDown->Min(), 0);
    EXPECT_EQ(UpDown->Max(), 100);
    UpDown->SetPosition(GetParam().Value);
    EXPECT_EQ(UpDown->Position(), GetParam().Position);
    EXPECT_EQ(Edit->Text(), GetParam().Buddy);
}

INSTANTIATE_TEST_SUITE_P(Positions, UpDownPosition, ::testing::ValuesIn(PositionCases), CaseName);

TEST_F(UpDownTest, ArrowsStepByOneWithinTheRange) {
    Form.Show();
    QTest::mouseClick(Arrow(0), Qt::LeftButton);
    EXPECT_EQ(UpDown->Position(), 1);
    EXPECT_EQ(Edit->Text(), "1");
    QTest::mouseClick(Arrow(1), Qt::LeftButton);
    // The second click down comes at 0 and must not go below it, just as the click up at 100
    // further on must not go above.
    QTest::mouseClick(Arrow(1), Qt::LeftButton);
    EXPECT_EQ(UpDown->Position(), 0);
    UpDown->SetPosition(100);
    QTest::mouseClick(Arrow(0), Qt::LeftButton);
    EXPECT_EQ(UpDown->Position(), 100);
}

class EditTest : public ::testing::Test {
protected:
    EditTest() : Edit(Form.Make<TEdit>()) {
        Edit->SetTabOrder(0);
        // The handler reads the text at the moment of the change, so the list holds the box's
        // successive contents and not just the number of calls.
        Edit->OnChange = [this](TObject*) { Changes.push_back(Edit->Text()); };
        Form.Show();
    }

    QLineEdit* Line() { return static_cast<QLineEdit*>(Edit->Handle()); }

    TTestForm Form;
    TEdit* Edit;
    std::vector<std::string> Changes;
};

TEST_F(EditTest, RefusesKeystrokesPastItsMaximumLength) {
    Edit->SetMaxLength(1);
    QTest::keyClicks(Line(), "AB");
    EXPECT_EQ(Edit->Text(), "A");
    // The refused "B" must not be reported either: one change, not two.
    EXPECT_EQ(Changes, std::vector<std::string>{"A"});
}

TEST_F(EditTest, ReportsEveryChangeDeletionsIncluded) {
    QTest::keyClicks(Line(), "ab");
    QTest::keyClick(Line(), Qt::Key_Backspace);
    Edit->SetText("xyz");
    // Setting the text from code counts as one change, though it replaces "a" with three
    // characters.
    EXPECT_EQ(Changes, (std::vector<std::string>{"a", "ab", "a", "xyz"}));
}

struct TTypedCase {
    const char* Name;
    // Typed and Held are in different encodings: "é" is two bytes in the first but the single byte
    // 0xE9 in the second.
    const char* Typed; // UTF-8
    const char* Held;  // ANSI
};

// With OEM conversion each typed character goes to code page 850 and back.
const TTypedCase TypedCases[] = {
    {"CapitalA", "A", "A"},
    {"SmallEAcute", "é", "\xE9"},
    {"EuroHasNoOemCharacter", "€", "?"},
    {"OutsideBothPages", "中", "?"},
    {"SuperscriptOneHasAnOemCharacter", "¹", "\xB9"},
};

class EditOemConvert : public EditTest, public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(EditOemConvert, HoldsTheCharacterThereAndBack) {
    Edit->SetOEMConvert(true);
    TypeText(Line(), QString::fromUtf8(GetParam().Typed));
    EXPECT_EQ(Edit->Text(), GetParam().Held);
    // Guards the next line, as back() on an empty list is undefined.
    ASSERT_FALSE(Changes.empty());
    // The last report must already carry the converted character, so a handler that reads the box
    // ends with "?" for the euro sign and not with what was typed.
    EXPECT_EQ(Changes.back(), GetParam().Held);
}

INSTANTIATE_TEST_SUITE_P(Characters, EditOemConvert, ::testing::ValuesIn(TypedCases), CaseName);

// A spin edit holds a whole number within its range: set, typed or stepped, every change told.
TEST(SpinEdit, HoldsAWholeNumberWithinItsRangeAndTellsEachChange) {
    TTestForm Form;
    TSpinEdit* Spin = Form.Make<TSpinEdit>();
    std::vector<int> Changes;
    Spin->SetRange(1, 300);
    Spin->OnChange = [&](TObject*) { Changes.push_back(Spin->Value()); };
    Spin->SetValue(500);
    EXPECT_EQ(Spin->Value(), 300);
    Spin->SetValue(-2);
    EXPECT_EQ(Spin->Value(), 1);
    Form.Show();
    auto* Box = static_cast<QSpinBox*>(Spin->Handle());
    // The box still holds "1"; with it selected, the first digit typed replaces it instead of
    // being added to it.
    Box->selectAll();
    QTest::keyClicks(Box, "42");
    EXPECT_EQ(Spin->Value(), 42);
    QTest::keyClick(Box, Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 43);
    // Clipped values are reported as they are held, 300 for 500 and 1 for -2. Typing "42" is told
    // digit by digit, as 4 and then 42, and the Up key adds 43.
    EXPECT_EQ(Changes, (std::vector<int>{300, 1, 4, 42, 43}));
}

} // namespace
