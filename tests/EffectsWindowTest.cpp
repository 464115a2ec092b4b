// Glyph > Effects... through the real window: the dialog over a range of the font table, its
// options changed with the keyboard and the preview following, Apply as one step that undo takes
// back exactly, Cancel, and a refusal that leaves nothing to apply.

#include "edit/FontChanges.h"
#include "edit/GlyphEffects.h"
#include "editor/dialogs/EffectsForm.h"
#include "editor/views/FontTableForm.h"
#include "render/FontTable.h"
#include "render/OverviewDrawing.h"
#include "render/Palette.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QAbstractScrollArea>
#include <functional>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Three rows high: the digits 0, 1 and 2 (slots 49 to 51) of three widths, then empty slots to the
// semicolon (slot 60), and slot 66, outside the range 49 to 60 the tests select.
TFontBuilder DigitsFont() {
    return TFontBuilder()
        .Height(3)
        .Glyph(49, {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}})
        .Glyph(50, {{0}, {1}, {1}})
        .Glyph(51, {{1, 2}, {0, 3}, {1, 1}})
        .Glyph(60, {{3, 0, 0, 1}, {0, 1, 0, 0}, {2, 0, 1, 0}})
        .Glyph(66, {{1, 0}, {0, 1}, {1, 0}});
}

class EffectsWindow : public EditorTest {
protected:
    ~EffectsWindow() override { Commands().FontTable.reset(); }

    // Opens the font and selects slots First to Last in the font table, a click and a Shift+click.
    void OpenAndSelect(const TFontBuilder& Font, int First, int Last) {
        OpenFont(Font);
        Press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(Commands().FontTable);
        ClickSlot(First, Qt::NoModifier);
        ClickSlot(Last, Qt::ShiftModifier);
        ASSERT_EQ(MainDocument.RangeCount(), Last - First + 1);
    }

    void ClickSlot(int Slot, Qt::KeyboardModifiers Modifiers) {
        TFontTableForm& Table = *Commands().FontTable;
        const TRect Cell = TableCellOf(TableLayoutOf(MainFont, Table.Zoom()), Slot);
        Table.Table->ScrollToShow(Cell);
        QWidget* View = static_cast<QAbstractScrollArea*>(Table.Table->Handle())->viewport();
        QTest::mouseClick(View, Qt::LeftButton, Modifiers,
                          {(Cell.Left + Cell.Right) / 2 - Table.Table->ScrollX(),
                           (Cell.Top + Cell.Bottom) / 2 - Table.Table->ScrollY()});
    }

    // Glyph > Effects..., its dialog worked by Use as a user would, once it shows.
    void RunEffects(std::function<void(TEffectsForm&)> Use) {
        Application->ModalRunner = [Use](TForm& Form) {
            Form.Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
            Use(dynamic_cast<TEffectsForm&>(Form));
        };
        Item("Glyph", "Effects...")->Click();
    }

    // The slots of the range that hold a glyph, as the command gives them to the effect.
    static std::bitset<GlyphSlots> GlyphsIn(const Ttipofont1& Font, int First, int Last) {
        std::bitset<GlyphSlots> Slots;
        for (int Slot = First; Slot <= Last; ++Slot)
            Slots[Slot] = Font.Letters[Slot].Present;
        return Slots;
    }
};

void Choose(TComboBox* Box, int Downs) {
    Box->Handle()->setFocus();
    for (int Down = 0; Down < Downs; ++Down)
        QTest::keyClick(Box->Handle(), Qt::Key_Down);
}

struct TDialogCase {
    const char* Name;
    // What the user does in the dialog, with the keyboard.
    std::function<void(TEffectsForm&)> Choose;
    TEffect Effect;
};

const TDialogCase DialogCases[] = {
    {"Embolden", [](TEffectsForm&) {}, {.Kind = TEffectKind::Embolden}},
    {"EmboldenKeepingWidths",
     [](TEffectsForm& Dialog) { Choose(Dialog.cbWidths, 1); },
     {.Kind = TEffectKind::Embolden, .KeepWidths = true}},
    {"HollowOutlineOfFourNeighbours",
     [](TEffectsForm& Dialog) {
         Choose(Dialog.cbEffect, 1);
         Choose(Dialog.cbNeighbours, 1);
         Choose(Dialog.cbInside, 1);
     },
     {.Kind = TEffectKind::Outline, .Neighbours = 4, .Hollow = true}},
    {"ShadowTwoRightInWhite",
     [](TEffectsForm& Dialog) {
         Choose(Dialog.cbEffect, 2);
         Choose(Dialog.cbShadowX, 1);
         Choose(Dialog.cbLevel, 2);
     },
     {.Kind = TEffectKind::Shadow, .Level = 1, .DeltaX = 2, .DeltaY = 1}},
    {"SoftenInSilver",
     [](TEffectsForm& Dialog) {
         Choose(Dialog.cbEffect, 3);
         Choose(Dialog.cbLevel, 1);
     },
     {.Kind = TEffectKind::Soften, .Level = 3}},
    {"OneBitOfWhiteOnly",
     [](TEffectsForm& Dialog) {
         Choose(Dialog.cbEffect, 4);
         Choose(Dialog.cbInk, 1);
     },
     {.Kind = TEffectKind::OneBit, .Ink = {false, false, false, true}}},
    {"TabularDigits",
     [](TEffectsForm& Dialog) { Choose(Dialog.cbEffect, 5); },
     {.Kind = TEffectKind::TabularDigits}},
};

class EffectsDialog : public EffectsWindow, public ::testing::WithParamInterface<TDialogCase> {};

// The options chosen are the effect applied, over the glyphs of the range, as one step: the glyph
// outside the range takes the font's new rows, and undo gives back the font as it was.
TEST_P(EffectsDialog, AppliesTheEffectChosenOverTheRangeAsOneStep) {
    OpenAndSelect(DigitsFont(), 49, 60);
    const Ttipofont1 Opened = MainFont;
    RunEffects([](TEffectsForm& Dialog) {
        GetParam().Choose(Dialog);
        QTest::mouseClick(Dialog.btnApply->Handle(), Qt::LeftButton);
    });
    EXPECT_EQ(MainFont, FontWithEffect(Opened, GetParam().Effect, GlyphsIn(Opened, 49, 60)));
    EXPECT_NE(MainFont, Opened);
    EXPECT_TRUE(Consistent(MainFont));
    EXPECT_EQ(MainDocument.RangeCount(), 12) << "the range stays for the next command";
    Item("Edit", "Undo")->Click();
    EXPECT_EQ(MainFont, Opened);
    EXPECT_FALSE(EditHistory.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectsDialog, ::testing::ValuesIn(DialogCases), CaseName);

// The picture after shows, cell for cell, what the effect makes of the first glyph shown.
void ExpectAfterShows(TEffectsForm& Dialog, const TLetter& Made) {
    const int Zoom = Dialog.Zoom();
    for (int Row = 0; Row < Made.Height; ++Row)
        for (int Column = 0; Column < Made.Width; ++Column) {
            const std::uint8_t Code = Made.Code(Column, Row);
            EXPECT_EQ(Dialog.PaintAfter->Canvas->Pixels(Column * Zoom, Row * Zoom),
                      Code == 0 ? clBlack : CodeColors[Code])
                << Column << "," << Row;
        }
}

// Each option changed redraws the picture after at once, and says what the font gains before
// anything is applied.
TEST_F(EffectsWindow, ThePreviewFollowsEveryOptionChanged) {
    OpenAndSelect(DigitsFont(), 49, 60);
    const Ttipofont1 Opened = MainFont;
    const std::bitset<GlyphSlots> Slots = GlyphsIn(Opened, 49, 60);
    RunEffects([&](TEffectsForm& Dialog) {
        EXPECT_EQ(Dialog.Zoom(), 8) << "the largest zoom at which every glyph fits";
        ExpectAfterShows(Dialog, SlotWithEffect(Opened, {}, Slots, 49));
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Changes 4 glyphs. Each grows by a column on the right.");
        Choose(Dialog.cbEffect, 1);
        ExpectAfterShows(Dialog, SlotWithEffect(Opened, {.Kind = TEffectKind::Outline}, Slots, 49));
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Changes 4 glyphs. Each grows by a column on each side. The font gains a row at "
                  "the top and one at the bottom: every glyph becomes 5 rows high, those not "
                  "selected too.");
        Choose(Dialog.cbLevel, 2);
        ExpectAfterShows(
            Dialog, SlotWithEffect(Opened, {.Kind = TEffectKind::Outline, .Level = 1}, Slots, 49));
        Choose(Dialog.cbEffect, 1);
        Choose(Dialog.cbShadowY, 2);
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Changes 4 glyphs. Each grows by a column on the right. The font gains 3 rows at "
                  "the bottom: every glyph becomes 6 rows high, those not selected too.");
        Choose(Dialog.cbEffect, 3);
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Makes the 3 digits 3 pixels wide, each centred; 2 were narrower.");
        Dialog.cbZoom->Handle()->setFocus();
        QTest::keyClick(Dialog.cbZoom->Handle(), Qt::Key_Up);
        EXPECT_EQ(Dialog.Zoom(), 7);
        ExpectAfterShows(Dialog,
                         SlotWithEffect(Opened, {.Kind = TEffectKind::TabularDigits}, Slots, 49));
        Dialog.Close();
    });
    EXPECT_EQ(MainFont, Opened);
}

// Until the user chooses a zoom, the pictures take the largest at which every glyph shown fits:
// the ten digits of the sample at a larger zoom than its 95 glyphs. A zoom chosen stays.
TEST_F(EffectsWindow, TheZoomFitsTheGlyphsShownUntilOneIsChosen) {
    AnswerOpenDialogWith(std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1");
    ClickOpen();
    Press(Qt::Key_A);
    ASSERT_EQ(MainDocument.RangeCount(), GlyphSlots);
    RunEffects([](TEffectsForm& Dialog) {
        EXPECT_EQ(Dialog.Zoom(), 2);
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Changes 95 glyphs. Each grows by a column on the right.");
        Choose(Dialog.cbEffect, 5);
        EXPECT_EQ(Dialog.Zoom(), 8);
        Dialog.cbZoom->Handle()->setFocus();
        QTest::keyClick(Dialog.cbZoom->Handle(), Qt::Key_Up);
        QTest::keyClick(Dialog.cbZoom->Handle(), Qt::Key_Up);
        Choose(Dialog.cbEffect, 0);
        QTest::keyClick(Dialog.cbEffect->Handle(), Qt::Key_Up);
        EXPECT_EQ(Dialog.Effect().Kind, TEffectKind::OneBit);
        EXPECT_EQ(Dialog.Zoom(), 6);
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Changes 95 glyphs. Showing 20 of 95 glyphs; a smaller zoom shows more.");
        Dialog.Close();
    });
}

// Cancel, Escape and closing the dialog change nothing and leave nothing to undo.
TEST_F(EffectsWindow, CancelChangesNothing) {
    OpenAndSelect(DigitsFont(), 49, 60);
    const Ttipofont1 Opened = MainFont;
    for (const std::function<void(TEffectsForm&)>& Leave :
         std::vector<std::function<void(TEffectsForm&)>>{
             [](TEffectsForm& Dialog) {
                 QTest::mouseClick(Dialog.btnCancel->Handle(), Qt::LeftButton);
             },
             [](TEffectsForm& Dialog) {
                 QTest::keyClick(Dialog.cbEffect->Handle(), Qt::Key_Escape);
             },
             [](TEffectsForm& Dialog) { Dialog.Close(); }}) {
        RunEffects([&](TEffectsForm& Dialog) {
            Choose(Dialog.cbEffect, 1);
            Leave(Dialog);
            EXPECT_FALSE(Dialog.Visible());
        });
        EXPECT_EQ(MainFont, Opened);
        EXPECT_FALSE(EditHistory.CanUndo());
    }
}

// Enter applies, from the effect's choice.
TEST_F(EffectsWindow, EnterApplies) {
    OpenAndSelect(DigitsFont(), 49, 60);
    const Ttipofont1 Opened = MainFont;
    RunEffects([](TEffectsForm& Dialog) {
        Choose(Dialog.cbEffect, 3);
        QTest::keyClick(Dialog.cbEffect->Handle(), Qt::Key_Return);
    });
    EXPECT_EQ(MainFont,
              FontWithEffect(Opened, {.Kind = TEffectKind::Soften}, GlyphsIn(Opened, 49, 60)));
}

// An effect the font cannot take says why, and cannot be applied; another choice can.
TEST_F(EffectsWindow, ARefusedEffectSaysWhyAndCannotBeApplied) {
    OpenAndSelect(TFontBuilder()
                      .Height(2)
                      .Glyph(3, {{1}, {0}})
                      .Glyph(5, TRows(2, std::vector<std::uint8_t>(255, 1))),
                  3, 5);
    const Ttipofont1 Opened = MainFont;
    RunEffects([](TEffectsForm& Dialog) {
        EXPECT_FALSE(Dialog.btnApply->Enabled());
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Emboldening would make slot 5 256 pixels wide, wider than the 255 a glyph can "
                  "be. Nothing can be applied.");
        QTest::keyClick(Dialog.cbEffect->Handle(), Qt::Key_Return);
        EXPECT_TRUE(Dialog.Visible()) << "Enter does not press a disabled Apply";
        Choose(Dialog.cbWidths, 1);
        EXPECT_TRUE(Dialog.btnApply->Enabled());
        Dialog.Close();
    });
    EXPECT_EQ(MainFont, Opened);
}

// With one slot selected, the effect acts on it alone.
TEST_F(EffectsWindow, ActsOnTheSelectedSlotAlone) {
    OpenFont(DigitsFont());
    const TRect Cell = OverviewCellOf(MainFont, Window->PaintBox->Width(), 60);
    Click(Window->PaintBox, Cell.Left + 1, Cell.Top + 1);
    ASSERT_EQ(SelectedGlyph, 60);
    const Ttipofont1 Opened = MainFont;
    RunEffects([](TEffectsForm& Dialog) {
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "Changes 1 glyph. Each grows by a column on the right.");
        QTest::mouseClick(Dialog.btnApply->Handle(), Qt::LeftButton);
    });
    std::bitset<GlyphSlots> Slot;
    Slot[60] = true;
    EXPECT_EQ(MainFont, FontWithEffect(Opened, {}, Slot));
}

} // namespace
