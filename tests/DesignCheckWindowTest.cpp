// View > Design check through the real window: its list of findings for the Export dialog's
// target, a click that selects a finding's slots and puts the glyph window's cursor on its cell,
// the fixes as one step that undo takes back, and the list and the status bar following edits.

#include "editor/dialogs/ExportForm.h"
#include "editor/views/DesignCheckForm.h"
#include "editor/views/DesignWatch.h"
#include "editor/views/GlyphForm.h"
#include "interchange/formats/gfx/GfxFormat.h"
#include "tests/support/BlockFont.h"
#include "tests/support/EditorFixture.h"

#include <QAbstractScrollArea>

namespace {

// Drives the design check through the real main window, with simulated clicks and keys on its
// list. The fixture opens a small font with three flaws and then the check's window, so each test
// begins with the list filled. From there a test clicks a row or its fix button, edits a glyph, or
// picks a target in the Export dialog, and reads back the font, the selection, the glyph window
// and both status bars. The list is expected to be up to date as soon as each action returns.
const int One = SlotOfCode('1');
const int A = SlotOfCode('A');

// A "1" narrower than the other digits, an "A" with a stray pixel at its top right, and a grey "-".
TFontBuilder FontWithDefects() {
    // The "1" is 3 wide where the other digits are 4. In the "A", the pixel at column 3, row 0 is
    // far from the ink that starts in row 3. The "-" is drawn in code 2 only, which matters to no
    // rule until a target of one bit is chosen.
    return BlockFont(
        {{One, {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
         {A, {{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}}},
         {SlotOfCode('-'),
          {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}});
}

class DesignCheckWindow : public EditorTest {
protected:
    DesignCheckWindow() {
        OpenFont(FontWithDefects());
        // Opening the window here is what lets Check() be used in each test without asking whether
        // it exists.
        Item("View", "Design check")->Click();
    }
    // Some tests put in a runner that refers to their own local variables. Application outlives
    // the test, so the ordinary runner is put back before anything else can call one that points
    // at variables long gone.
    ~DesignCheckWindow() override {
        Application->ModalRunner = [](TForm& Form) { Form.ShowModal(); };
    }

    TDesignCheckForm& Check() { return *Commands().DesignCheck; }
    QWidget* ListView() {
        // Qt gives a scroll area's mouse events to its viewport, so that is the widget to click,
        // not the area itself.
        return static_cast<QAbstractScrollArea*>(Check().List->Handle())->viewport();
    }
    // The rectangles count from the top of the list's whole content, while a click counts from
    // what is in view. A row centred at 110 in a list scrolled down by 30 is clicked at 80.
    void ClickAt(const TRect& Rect) {
        QTest::mouseClick(ListView(), Qt::LeftButton, {},
                          QPoint((Rect.Left + Rect.Right) / 2 - Check().List->ScrollX(),
                                 (Rect.Top + Rect.Bottom) / 2 - Check().List->ScrollY()));
    }
    // Gives the first match, or -1 when there is none. Its name hides the free function in this
    // class, which is why the tests write ::IndexOf for a format's place.
    int IndexOf(int Slot, const std::string& Rule) {
        const std::vector<TDesignFinding>& Shown = Check().Shown();
        for (std::size_t Index = 0; Index < Shown.size(); ++Index)
            if (Shown[Index].Slot == Slot && Shown[Index].Rule == Rule)
                return static_cast<int>(Index);
        return -1;
    }
    // How many pixels of the list differ from what painting it whole shows.
    std::size_t PixelsUnlikeAWholeRepaint() {
        TCanvas& Canvas = *Check().List->Canvas;
        // The pixels must be copied before the repaint, which draws over them. A difference
        // afterwards means an update left part of the list stale.
        std::vector<TColor> Shown;
        for (int Y = 0; Y < Canvas.Height(); ++Y)
            for (int X = 0; X < Canvas.Width(); ++X)
                Shown.push_back(Canvas.Pixels(X, Y));
        Check().List->Repaint();
        std::size_t Differences = 0;
        // At counts along in the same row by row order as the copy was made, so both sides of the
        // comparison are the same pixel.
        for (int Y = 0, At = 0; Y < Canvas.Height(); ++Y)
            for (int X = 0; X < Canvas.Width(); ++X, ++At)
                Differences += Shown[At] != Canvas.Pixels(X, Y);
        return Differences;
    }
    std::vector<std::string> Rules() {
        std::vector<std::string> Told;
        for (const TDesignFinding& Finding : Check().Shown())
            Told.push_back(std::to_string(Finding.Slot) + " " + Finding.Rule);
        return Told;
    }
    // The Export dialog closes with Cancel, its target Format.
    void ChooseTarget(const TFileFormat& Format) {
        // Stands in for the user while the dialog is open. It must be set before the menu item is
        // clicked, as that click opens the dialog and runs this.
        Application->ModalRunner = [&Format](TForm& Form) {
            auto& Dialog = static_cast<TExportForm&>(Form);
            Dialog.cbFormat->SetItemIndex(::IndexOf(Format, TargetFormats()));
            Dialog.OptionChange(nullptr);
            Dialog.btnCancelClick(nullptr);
        };
        Item("File", "Export...")->Click();
    }
};

TEST_F(DesignCheckWindow, ListsTheFindingsForNoTargetAtFirst) {
    EXPECT_TRUE(Check().Visible());
    // The grey "-" is not listed, as without a target nothing turns it into one bit. The numbers
    // are slots, one above the codes: 50 for "1", 66 for "A".
    EXPECT_EQ(Rules(), (std::vector<std::string>{"50 digit-widths", "66 stray-pixel"}));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Findings), "\u26A0 2");
    EXPECT_EQ(Check().Status->Text(TStatusLine::Findings), "\u26A0 2");
}

TEST_F(DesignCheckWindow, AClickSelectsTheSlotAndPutsTheGlyphWindowsCursorOnTheCell) {
    ClickAt(Check().RowRect(IndexOf(A, "stray-pixel")));
    EXPECT_EQ(SelectedGlyph, A);
    EXPECT_EQ(MainDocument.RangeCount(), 1);
    ASSERT_TRUE(Commands().GlyphWindow);
    EXPECT_TRUE(Commands().GlyphWindow->Visible());
    // The stray pixel's own cell, the first and only one its finding has.
    EXPECT_EQ(Commands().GlyphWindow->Cursor(), (TCell{3, 0}));
    EXPECT_EQ(Check().Chosen(), IndexOf(A, "stray-pixel"));
    EXPECT_EQ(MainFont.Letters[A].Code(3, 0), 1) << "a click on the line fixed it";
}

TEST_F(DesignCheckWindow, AClickOnARuleOverSeveralGlyphsSelectsThemAll) {
    ClickAt(Check().RowRect(IndexOf(One, "digit-widths")));
    EXPECT_EQ(SelectedGlyph, One);
    EXPECT_EQ(MainDocument.RangeCount(), 10);
    for (char Digit = '0'; Digit <= '9'; ++Digit)
        EXPECT_TRUE(MainDocument.Range()[SlotOfCode(Digit)]) << Digit;
    // Column 2 is the last of the "1", which is 3 wide, and row 0 is where that finding's cells
    // begin.
    EXPECT_EQ(Commands().GlyphWindow->Cursor(), (TCell{2, 0}));
}

TEST_F(DesignCheckWindow, TabularDigitsIsOneUndoStep) {
    // A copy of the entire font, so the comparison after the undo covers all glyphs and not just
    // the digits.
    const Ttipofont1 Opened = MainFont;
    ClickAt(Check().FixRect(IndexOf(One, "digit-widths")));
    for (char Digit = '0'; Digit <= '9'; ++Digit)
        EXPECT_EQ(MainFont.Letters[SlotOfCode(Digit)].Width, 4) << Digit;
    EXPECT_EQ(Rules(), (std::vector<std::string>{"66 stray-pixel"}));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Findings), "\u26A0 1");
    // Pressed once only: had the fix been kept as a step per digit, the font would not be equal to
    // the copy yet.
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
    EXPECT_EQ(Rules(), (std::vector<std::string>{"50 digit-widths", "66 stray-pixel"}));
}

TEST_F(DesignCheckWindow, DeletingTheStrayPixelIsOneUndoStep) {
    const Ttipofont1 Opened = MainFont;
    // The button in the row is clicked here, not the row itself, which only selects.
    ClickAt(Check().FixRect(IndexOf(A, "stray-pixel")));
    EXPECT_EQ(MainFont.Letters[A].Code(3, 0), 0);
    EXPECT_EQ(Rules(), (std::vector<std::string>{"50 digit-widths"}));
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
    EXPECT_EQ(Rules(), (std::vector<std::string>{"50 digit-widths", "66 stray-pixel"}));
}

TEST_F(DesignCheckWindow, TheKeysChooseAFindingAndSpacePressesItsButton) {
    QTest::keyClick(Check().List->Handle(), Qt::Key_Down);
    QTest::keyClick(Check().List->Handle(), Qt::Key_Down);
    // Nothing is chosen at first, so the first Down takes row 0 and the second row 1, the "A".
    EXPECT_EQ(Check().Chosen(), 1);
    EXPECT_EQ(SelectedGlyph, A);
    QTest::keyClick(Check().List->Handle(), Qt::Key_Space);
    EXPECT_EQ(MainFont.Letters[A].Code(3, 0), 0);
    EXPECT_EQ(Rules(), (std::vector<std::string>{"50 digit-widths"}));
}

// A stray pixel clicked into the designed window's editor shows in the list at once, and goes
// again with the click that takes it away.
TEST_F(DesignCheckWindow, TheListFollowsAnEdit) {
    // Sets the slot directly, so the document has to be told and the editor repainted before the
    // click; otherwise the click could meet an editor still set up for another glyph.
    SelectedGlyph = A;
    MainDocument.SelectionChanged();
    Window->PaintBox_editchar->Repaint();
    Click(Window->PaintBox_editchar, 2, 2);
    EXPECT_EQ(MainFont.Letters[A].Code(0, 0), 1);
    EXPECT_EQ(Rules(),
              (std::vector<std::string>{"50 digit-widths", "66 stray-pixel", "66 stray-pixel"}));
    // The new pixel at column 0, row 0 comes before the older one at column 3, row 0, so it takes
    // place 1 in the list.
    EXPECT_EQ(Check().Shown()[1].Cells, std::vector<TCell>{(TCell{0, 0})});
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Findings), "\u26A0 3");
    // The list has just grown by a row; this shows that no old row is left standing where it
    // should have moved.
    EXPECT_EQ(PixelsUnlikeAWholeRepaint(), 0u);
    Click(Window->PaintBox_editchar, 2, 2);
    EXPECT_EQ(Rules(), (std::vector<std::string>{"50 digit-widths", "66 stray-pixel"}));
    EXPECT_EQ(PixelsUnlikeAWholeRepaint(), 0u);
}

TEST_F(DesignCheckWindow, ChecksForTheTargetTheExportDialogChose) {
    ChooseTarget(GfxFileFormat());
    // The dialog was cancelled, yet its choice is kept as the check's target.
    EXPECT_EQ(Commands().DesignWatch->Check().Target().Format, &GfxFileFormat());
    // The "-" now appears, and first, as its slot 46 is the lowest. The two findings from before
    // stay.
    EXPECT_EQ(Rules(), (std::vector<std::string>{"46 one-bit-vanishes", "50 digit-widths",
                                                 "66 stray-pixel"}));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Findings), "\u26A0 3");
}

// The Export dialog says what the target would lose before anything is written, as the design
// check finds it.
TEST_F(DesignCheckWindow, TheExportDialogNamesWhatTheTargetWouldLose) {
    // Filled in while the dialog is open and compared after it has closed, so both formats are
    // read in a single run of the dialog.
    std::string OneBit, TwoBits;
    Application->ModalRunner = [&](TForm& Form) {
        auto& Dialog = static_cast<TExportForm&>(Form);
        Dialog.cbFormat->SetItemIndex(::IndexOf(GfxFileFormat(), TargetFormats()));
        Dialog.OptionChange(nullptr);
        OneBit = Dialog.lblLoss->Caption();
        Dialog.cbFormat->SetItemIndex(
            ::IndexOf(*FormatNamed("lvgl", TargetFormats()), TargetFormats()));
        Dialog.OptionChange(nullptr);
        TwoBits = Dialog.lblLoss->Caption();
        Dialog.btnCancelClick(nullptr);
    };
    Item("File", "Export...")->Click();
    EXPECT_EQ(OneBit, "Adafruit GFX would lose this: at one bit, 1 glyph vanishes (-).");
    // At two bits the grey "-" is kept, so the label must be emptied again and not go on showing
    // the first format's loss.
    EXPECT_EQ(TwoBits, "");
}

} // namespace
