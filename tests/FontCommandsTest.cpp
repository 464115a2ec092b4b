#include "edit/FontChanges.h"
#include "editor/dialogs/ImportGlyphsForm.h"
#include "editor/views/PreviewForm.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"
#include "platform/CodePages.h"
#include "platform/Typeface.h"
#include "render/TextDrawing.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <algorithm>
#include <functional>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

class FontCommands : public EditorTest {
protected:
    // Slots 5 (1 x 2) and 9 (2 x 2); slot 5 picked.
    void OpenMain() {
        OpenFont(TFontBuilder().Height(2).Glyph(5, {{1}, {2}}).Glyph(9, {{3, 3}, {1, 1}}),
                 "main.ff1");
        Click(Window->PaintBox, 5 * 3 + 1, 0);
    }

    // A BDF font three rows high with slots 5, 9 and 12, to import glyphs from.
    std::string TallerBdf() {
        Ttipofont1 Other;
        LoadFont(Folder.Write("other.ff1", TFontBuilder()
                                               .Height(3)
                                               .Glyph(5, {{3}, {3}, {3}})
                                               .Glyph(9, {{2, 2}, {2, 2}, {1, 1}})
                                               .Glyph(12, {{1, 2, 3}, {0, 0, 0}, {3, 2, 1}})
                                               .Build()),
                 Other);
        WriteFontFile(Folder.PathOf("other.bdf"), Other);
        return Folder.PathOf("other.bdf");
    }

    // The import dialog is run by Use, which works its controls as a user would; the preview of
    // a source of another kind before it is taken as it shows.
    void RunImportDialogWith(std::function<void(TImportGlyphsForm&)> Use) {
        Application->ModalRunner = [Use](TForm& Form) {
            Form.Show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
            if (auto* Preview = dynamic_cast<TImportPreviewForm*>(&Form))
                QTest::mouseClick(Preview->btnTake->Handle(), Qt::LeftButton);
            else
                Use(dynamic_cast<TImportGlyphsForm&>(Form));
        };
    }

    ~FontCommands() override {
        Application->ModalRunner = [](TForm& Form) { Form.ShowModal(); };
    }

    void ImportFrom(const std::string& Path) {
        Commands().GlyphSourceDialog->Chooser = [Path](std::string& Name) {
            Name = Path;
            return true;
        };
        Item("Font", "Import glyphs...")->Click();
    }
};

struct TImportCase {
    const char* Name;
    int Copy; // the index chosen in the dialog's first list, or -1 to pick slot 12 with a click
    int Edge;
    bool Has5, Has9, Has12;
    TBytes Slot9;
};

const TImportCase ImportCases[] = {
    {"AllCutAtTheBottom", 0, 0, true, true, true, {2, 2, 2, 2}},
    {"AllCutAtTheTop", 0, 1, true, true, true, {2, 2, 1, 1}},
    {"OnlyTheMissing", 1, 0, true, true, true, {3, 3, 1, 1}},
    {"PickedWithAClick", -1, 0, true, true, true, {3, 3, 1, 1}},
    // Neither font has an "H": both stand on their bottom rows, as cut at the top.
    {"AllOnTheSameBaseLine", 0, 2, true, true, true, {2, 2, 1, 1}},
};

class FontCommandsImport : public FontCommands,
                           public ::testing::WithParamInterface<TImportCase> {};

// Glyphs from a BDF font of another height come in through the dialog, made the font's height, as
// one step.
TEST_P(FontCommandsImport, CopiesTheChosenGlyphsAsOneStep) {
    OpenMain();
    const Ttipofont1 Opened = MainFont;
    RunImportDialogWith([](TImportGlyphsForm& Dialog) {
        if (GetParam().Copy >= 0)
            Dialog.cbCopy->SetItemIndex(GetParam().Copy);
        else
            QTest::mouseClick(Dialog.PaintBox->Handle(), Qt::LeftButton, {}, QPoint(12 * 4 + 1, 1));
        Dialog.cbHeight->SetItemIndex(GetParam().Edge);
        QTest::mouseClick(Dialog.btnImport->Handle(), Qt::LeftButton);
    });
    ImportFrom(TallerBdf());
    EXPECT_EQ(MainFont.Letters[9].Data, GetParam().Slot9);
    EXPECT_TRUE(MainFont.Letters[12].Present);
    EXPECT_EQ(MainFont.Letters[12].Height, 2);
    EXPECT_TRUE(Consistent(MainFont));
    EXPECT_EQ(MainFont.Letters[5] == Opened.Letters[5], GetParam().Copy != 0);
    // The dialog gave the window its activation back, so its shortcuts work again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window->Handle()));
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
}

INSTANTIATE_TEST_SUITE_P(Choices, FontCommandsImport, ::testing::ValuesIn(ImportCases), CaseName);

TEST_F(FontCommands, CancellingTheImportDialogCopiesNothing) {
    OpenMain();
    const Ttipofont1 Opened = MainFont;
    RunImportDialogWith([](TImportGlyphsForm& Dialog) {
        QTest::mouseClick(Dialog.btnCancel->Handle(), Qt::LeftButton);
    });
    ImportFrom(TallerBdf());
    EXPECT_EQ(MainFont, Opened);
    EXPECT_FALSE(EditHistory.CanUndo());
}

// Enter imports and Escape cancels, wherever the focus is in the dialog.
TEST_F(FontCommands, TheImportDialogTakesEnterAndEscape) {
    OpenMain();
    const Ttipofont1 Opened = MainFont;
    for (const Qt::Key Key : {Qt::Key_Escape, Qt::Key_Return}) {
        RunImportDialogWith([Key](TImportGlyphsForm& Dialog) {
            Dialog.cbCopy->Handle()->setFocus();
            QTest::keyClick(Dialog.cbCopy->Handle(), Key);
            EXPECT_FALSE(Dialog.Visible());
        });
        ImportFrom(TallerBdf());
        EXPECT_EQ(MainFont == Opened, Key == Qt::Key_Escape);
    }
}

TEST_F(FontCommands, TheImportDialogShowsTheOtherFontAndItsHeight) {
    OpenMain();
    RunImportDialogWith([](TImportGlyphsForm& Dialog) {
        EXPECT_EQ(Dialog.lblAbout->Caption(), "3 glyphs, 3 pixels high; this font's are 2.");
        EXPECT_EQ(Dialog.PaintBox->Canvas->Pixels(12 * 4, 0), clWhite);
        Dialog.Close();
    });
    ImportFrom(TallerBdf());
}

// On the same base line, the other font's glyphs stand where this font's "H" stands, and the
// dialog says where each font's base line is.
TEST_F(FontCommands, GlyphsOnTheSameBaseLineStandWhereThisFontsStand) {
    // Here "H" is inked down to row 2 of 4; there down to row 3 of 6, and "x" has a dot there.
    OpenFont(TFontBuilder().Height(4).Glyph(SlotOfCode('H'), {{1}, {1}, {1}, {0}}));
    const std::string Other =
        Folder.Write("other.ff1", TFontBuilder()
                                      .Height(6)
                                      .Glyph(SlotOfCode('H'), {{0}, {1}, {1}, {1}, {0}, {0}})
                                      .Glyph(SlotOfCode('x'), {{0}, {0}, {0}, {3}, {0}, {0}})
                                      .Build());
    std::string About;
    RunImportDialogWith([&About](TImportGlyphsForm& Dialog) {
        Dialog.cbHeight->Handle()->setFocus();
        QTest::keyClick(Dialog.cbHeight->Handle(), Qt::Key_End);
        About = Dialog.lblAbout->Caption();
        QTest::mouseClick(Dialog.btnImport->Handle(), Qt::LeftButton);
    });
    ImportFrom(Other);
    EXPECT_EQ(About, "2 glyphs, 6 pixels high; this font's are 4. Base lines: 2 rows above the "
                     "bottom there, 1 row above the bottom here.");
    EXPECT_EQ(MainFont.Letters[SlotOfCode('x')].Data, (TBytes{0, 0, 3, 0}));
    EXPECT_EQ(MainFont.Letters[SlotOfCode('H')].Data, (TBytes{1, 1, 1, 0}));
}

// A font without an "H" stands on its bottom row, and the dialog says so.
TEST_F(FontCommands, TheImportDialogSaysWhenAFontHasNoHToFindItsBaseLine) {
    OpenMain();
    RunImportDialogWith([](TImportGlyphsForm& Dialog) {
        Dialog.cbHeight->SetItemIndex(2);
        EXPECT_EQ(Dialog.lblAbout->Caption(),
                  "3 glyphs, 3 pixels high; this font's are 2. Base lines: under the bottom row "
                  "(no \"H\" with ink shows it) there, under the bottom row (no \"H\" with ink "
                  "shows it) here.");
        Dialog.Close();
    });
    ImportFrom(TallerBdf());
}

struct THeightCase {
    const char* Name;
    std::uint8_t FileHeight;
    int Rows;
    int Edge;
    TBytes Slot0;
};

// Slot 0 is 2 pixels wide; the fonts are 0, 1 and 255 rows high, their pixels set to 3.
const THeightCase HeightCases[] = {
    {"FromNoRows", 0, 2, 0, {0, 0, 0, 0}},
    {"FromOneRowAtTheBottom", 1, 3, 0, {3, 3, 0, 0, 0, 0}},
    {"FromOneRowAtTheTop", 1, 3, 1, {0, 0, 0, 0, 3, 3}},
    {"FromTheTallestToOne", 255, 1, 1, {3, 3}},
};

class FontCommandsHeight : public FontCommands,
                           public ::testing::WithParamInterface<THeightCase> {};

TEST_P(FontCommandsHeight, SetsEveryGlyphsHeight) {
    const THeightCase& Case = GetParam();
    OpenFont(TFontBuilder().Height(Case.FileHeight).Slot(0, 2, 386).Append(TBytes(300, 0xFF)));
    Click(Window->PaintBox, 0, 0);
    const Ttipofont1 Opened = MainFont;
    TQueryAnswerer Answers({Case.Rows, Case.Edge});
    Item("Font", "Set glyph height...")->Click();
    EXPECT_EQ(RowsOf(MainFont), Case.Rows);
    EXPECT_EQ(MainFont.Letters[0].Data, Case.Slot0);
    EXPECT_TRUE(Consistent(MainFont));
    EXPECT_EQ(Window->edHeight->Text(), std::to_string(Case.Rows));
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontCommandsHeight, ::testing::ValuesIn(HeightCases), CaseName);

// A font of the largest glyphs: widths set to 1 and back to 255 keep every pixel in its place.
TEST_F(FontCommands, SetWidthOnTheLargestGlyph) {
    TRows Rows(255, std::vector<std::uint8_t>(255, 2));
    OpenFont(TFontBuilder().Height(255).Glyph(0, Rows));
    Click(Window->PaintBox, 0, 0);
    {
        TQueryAnswerer Answers({1});
        Item("Glyph", "Set width...")->Click();
    }
    EXPECT_EQ(MainFont.Letters[0].Data, TBytes(255, 2));
    TQueryAnswerer Answers({255});
    Item("Glyph", "Set width...")->Click();
    EXPECT_EQ(MainFont.Letters[0].Code(0, 254), 2);
    EXPECT_EQ(MainFont.Letters[0].Code(254, 0), 0);
    EXPECT_TRUE(Consistent(MainFont));
}

class TextPreview : public EditorTest {
protected:
    // By default "A" (slot 66) of 2 x 2 white, "B" (slot 67) absent.
    void OpenAndShow(int Slot = 66, const std::string& Text = "AB") {
        OpenFont(TFontBuilder().Height(2).Glyph(Slot, {{1, 1}, {1, 1}}));
        Press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(Commands().Preview);
        Preview().edText->SetText(Text);
        Preview().cbSize->SetItemIndex(0);
    }

    TPreviewForm& Preview() { return *Commands().Preview; }
    TColor Shown(int X, int Y) { return Preview().PaintBox->Canvas->Pixels(X, Y); }

    ~TextPreview() override { Commands().Preview.reset(); }
};

// The line starts 8 pixels in: "A" at x 8 and 9, the font's letter spacing (none at first, as the
// exports set text), then the gap for "B".
TEST_F(TextPreview, SetsTheTextWithTheLetterSpacingAndMarksACharacterWithoutAGlyph) {
    OpenAndShow();
    EXPECT_TRUE(Preview().Visible());
    EXPECT_EQ(Preview().cbSpacing->ItemIndex(), 0);
    for (const int Spacing : {0, 2}) {
        Preview().cbSpacing->SetItemIndex(Spacing);
        EXPECT_EQ(MainDocument.LetterSpacing, Spacing);
        EXPECT_EQ(Shown(8, 8), clWhite) << Spacing;
        EXPECT_EQ(Shown(9 + Spacing, 8), Spacing ? clBlack : clWhite) << Spacing;
        EXPECT_EQ(Shown(10 + Spacing, 8), GapMarkColor) << Spacing;
        EXPECT_EQ(Shown(10 + Spacing, 9), GapMarkColor) << Spacing;
    }
}

struct TPreviewCharacterCase {
    const char* Name;
    QString Typed;
    // Whether the character shows slot 64, the glyph of '?', or the marked gap.
    bool ShowsTheGlyph;
};

// Slot 64 holds the glyph of '?'. A character the font cannot show is marked as missing, never
// drawn as '?': the euro sign is Windows-1252 but not code page 850, e acute is code 130 there,
// past the slots, and omega is in neither page.
const TPreviewCharacterCase PreviewCharacters[] = {
    {"QuestionMark", "?", true},
    {"EuroSignHasNoOemCode", QString(QChar(0x20AC)), false},
    {"EAcuteIsPastTheSlots", QString(QChar(0xE9)), false},
    {"OmegaIsInNeitherPage", QString(QChar(0x3A9)), false},
};

class TextPreviewCharacter : public TextPreview,
                             public ::testing::WithParamInterface<TPreviewCharacterCase> {};

TEST_P(TextPreviewCharacter, ShowsItsGlyphOrMarksItMissing) {
    OpenAndShow(64, "");
    Preview().edText->Handle()->setFocus();
    TypeText(Preview().edText->Handle(), GetParam().Typed);
    EXPECT_EQ(Shown(8, 8), GetParam().ShowsTheGlyph ? clWhite : GapMarkColor);
}

INSTANTIATE_TEST_SUITE_P(Characters, TextPreviewCharacter, ::testing::ValuesIn(PreviewCharacters),
                         CaseName);

// The preview reads codes, ff1 render reads Unicode characters: both find the same slots.
TEST(TextSlots, ACodeAndItsCharacterShareTheirSlot) {
    for (int Code = 0; Code < 256; ++Code)
        EXPECT_EQ(SlotOfAnsiCode(static_cast<std::uint8_t>(Code)),
                  SlotOfCharacter(AnsiCharToUnicode(static_cast<std::uint8_t>(Code))))
            << Code;
}

TEST_F(TextPreview, FollowsEveryEditAtOnce) {
    OpenAndShow();
    SelectedGlyph = 66;
    Window->PaintBox_editchar->Repaint();
    Click(Window->PaintBox_editchar, 10, 10);
    EXPECT_EQ(Shown(8, 8), clBlack);
    Press(Qt::Key_Z);
    EXPECT_EQ(Shown(8, 8), clWhite);
}

TEST_F(TextPreview, ScalesAndTurnsDarkOnLight) {
    OpenAndShow();
    Preview().cbSize->SetItemIndex(3);
    Preview().cbDarkOnLight->SetChecked(true);
    EXPECT_EQ(Shown(8 + 7, 8 + 7), clBlack);
    EXPECT_EQ(Shown(8 + 8, 8 + 8), clWhite);
    EXPECT_EQ(Shown(0, 0), clWhite);
}

// A new font from DejaVu Sans at 14 pixels: codes 32 to 126 in slots 33 to 127, no file yet.
TEST_F(FontCommands, NewFontFromATypeface) {
    const std::vector<std::string> Families = InstalledTypefaces();
    const auto DejaVu = std::find(Families.begin(), Families.end(), "DejaVu Sans");
    ASSERT_NE(DejaVu, Families.end()) << "scripts/install-deps installs fonts-dejavu-core";
    OpenMain();
    TQueryAnswerer Answers({static_cast<int>(DejaVu - Families.begin()), 14});
    Item("File", "New from a typeface...")->Click();
    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_EQ(Answers.Asked[0].Fields[0].Choices[Answers.Asked[0].Fields[0].Value], "DejaVu Sans");
    for (int Slot = 0; Slot < 128; ++Slot)
        EXPECT_EQ(MainFont.Letters[Slot].Present, Slot >= 33) << Slot;
    EXPECT_GT(RowsOf(MainFont), 14);
    EXPECT_TRUE(Consistent(MainFont));
    EXPECT_EQ(FontFileName, "");
    EXPECT_TRUE(EditHistory.Modified());
    EXPECT_FALSE(EditHistory.CanUndo());
}

} // namespace
