#include "font/FontReader.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

struct TPlacement {
    const char* Name;
    TControl* Control;
    int Left, Top, Width, Height;
};

using MainWindow = EditorTest;

TEST_F(MainWindow, OpensWithItsCaptionAndClientSize) {
    EXPECT_EQ(Window->Caption(), "Tessolvane by Velmorix & QZ");
    EXPECT_EQ(Window->ClientWidth(), 771);
    EXPECT_EQ(Window->ClientHeight(), 490);
    EXPECT_TRUE(Window->Handle()->isVisible());
}

TEST_F(MainWindow, PlacesEveryControl) {
    TForm1& F = *Window;
    const TPlacement Placements[] = {
        {"PaintBox", F.PaintBox, 24, 152, 257, 329},
        {"PaintBox_editchar", F.PaintBox_editchar, 320, 8, 321, 474},
        {"Edit1", F.Edit1, 664, 159, 25, 26},
        {"btnOpenChar", F.btnOpenChar, 16, 64, 97, 49},
        {"btnSaveChar", F.btnSaveChar, 144, 64, 97, 49},
        {"edWidth", F.edWidth, 696, 5, 33, 21},
        {"udWidth", F.udWidth, 729, 5, 12, 21},
        {"edHeight", F.edHeight, 696, 40, 33, 21},
        {"udHeight", F.udHeight, 729, 40, 12, 21},
    };
    for (const TPlacement& Place : Placements) {
        SCOPED_TRACE(Place.Name);
        EXPECT_EQ(Place.Control->Left(), Place.Left);
        EXPECT_EQ(Place.Control->Top(), Place.Top);
        EXPECT_EQ(Place.Control->Width(), Place.Width);
        EXPECT_EQ(Place.Control->Height(), Place.Height);
    }
}

struct TLabelRow {
    TLabel* Label;
    int Left, Top;
    const char* Caption;
    const char* FontName;
    int FontHeight;
    bool Bold;
};

// Labels size themselves to their captions, so only their corner is fixed.
TEST_F(MainWindow, LabelsShowTheirCaptionsAtTheirPlaces) {
    TForm1& F = *Window;
    const TLabelRow Rows[] = {
        {F.Label2, 664, 127, "X,Y", "Arial", -16, true},
        {F.Label3, 736, 212, "00", "Arial", -19, true},
        {F.Label4, 664, 191, "Wincode", "Arial", -13, false},
        {F.Label5, 664, 215, "ASCII code", "Arial", -13, false},
        {F.Label6, 728, 188, "00", "Arial", -19, true},
        {F.Label7, 664, 240, "ASCII symbol", "Arial", -13, false},
        {F.Label8, 749, 240, "x", "Terminal", -19, false},
        {F.Label9, 656, 7, "Width", "Arial", -13, false},
        {F.Label10, 656, 42, "Height", "Arial", -13, false},
    };
    for (const TLabelRow& Row : Rows) {
        SCOPED_TRACE(Row.Caption);
        EXPECT_EQ(Row.Label->Left(), Row.Left);
        EXPECT_EQ(Row.Label->Top(), Row.Top);
        EXPECT_EQ(Row.Label->Caption(), Row.Caption);
        EXPECT_EQ(Row.Label->Font().Name, Row.FontName);
        EXPECT_EQ(Row.Label->Font().Height, Row.FontHeight);
        EXPECT_EQ(Row.Label->Font().Bold, Row.Bold);
    }
    EXPECT_EQ(F.Label8->Font().Charset, TFontCharset::Oem);
    EXPECT_EQ(F.Label1->Left(), 223);
    EXPECT_EQ(F.Label1->Top(), 127);
}

TEST_F(MainWindow, ButtonsAndSpinBoxesStartAsDesigned) {
    EXPECT_EQ(Window->btnOpenChar->Caption(), "Open FF_1...");
    EXPECT_TRUE(Window->btnOpenChar->Enabled());
    EXPECT_EQ(Window->btnSaveChar->Caption(), "Save FF_1");
    EXPECT_FALSE(Window->btnSaveChar->Enabled());
    for (TUpDown* UpDown : {Window->udWidth, Window->udHeight}) {
        EXPECT_EQ(UpDown->Min(), 0);
        EXPECT_EQ(UpDown->Max(), 100);
        EXPECT_EQ(UpDown->Position(), 0);
    }
    EXPECT_EQ(Window->edWidth->Text(), "0");
    EXPECT_EQ(Window->edHeight->Text(), "0");
    EXPECT_EQ(Window->Edit1->Text(), "");
}

TEST_F(MainWindow, TheKeyboardFocusStartsInTheCharacterBox) {
    EXPECT_EQ(Window->Handle()->focusWidget(), Window->Edit1->Handle());
}

// The fixture starts the state as the program does (slot 0); the window's creation selects none,
// and with no font and no file there is nothing to save or revert.
TEST_F(MainWindow, StartsWithNoFontAndNoSelection) {
    EXPECT_EQ(SelectedGlyph, -1);
    EXPECT_EQ(Window->Label1->Caption(), "-1");
    EXPECT_FALSE(Item("File", "Save")->Enabled());
    EXPECT_FALSE(Item("File", "Revert")->Enabled());
}

// The state may hold anything when the window is created; its creation empties the font and the
// selection.
TEST_F(MainWindow, CreatingTheWindowEmptiesTheFontAndTheSelection) {
    MainFont.GlyphCount = 128;
    SelectedGlyph = 5;
    TForm1 Another;
    Another.DoCreate();
    EXPECT_EQ(MainFont.GlyphCount, 0);
    EXPECT_EQ(SelectedGlyph, -1);
}

// "Save FF_1" is enabled while there are edits to save, and a click saves the whole font.
TEST_F(MainWindow, TheSaveButtonSavesWhileThereAreEditsToSave) {
    EXPECT_FALSE(Window->btnSaveChar->Enabled());
    OpenFont(TFontBuilder().Height(1).Glyph(0, {{0, 0}}), "main.ff1");
    EXPECT_FALSE(Window->btnSaveChar->Enabled());
    Click(Window->PaintBox, 0, 0);
    Click(Window->PaintBox_editchar, 200, 10);
    ASSERT_TRUE(Window->btnSaveChar->Enabled());
    QTest::mouseClick(Window->btnSaveChar->Handle(), Qt::LeftButton);
    Ttipofont1 Saved;
    LoadFont(Folder.PathOf("main.ff1"), Saved);
    EXPECT_EQ(Saved.Letters[0].Data, (TBytes{0, 1}));
    EXPECT_FALSE(Window->btnSaveChar->Enabled());
}

// Each of the four handlers that no control binds would leave a trace here: the glyph code writer
// writes codes into the file opened, so that it no longer reads back as the font, loading the
// second font asks for a file, and the imports copy the second font's 7-pixel glyphs. Every control
// is used as a user would; none leaves a trace.
TEST_F(MainWindow, NoControlReachesTheUnboundHandlers) {
    OpenFont(TFontBuilder().Height(1).Glyph(0, {{1}}).Glyph(1, {{2}}), "main.ff1");
    const TBytes FileBefore = Folder.Read("main.ff1");
    TFontBuilder Second;
    Second.Height(1);
    for (int Slot = 0; Slot < 128; ++Slot)
        Second.Glyph(Slot, {{2, 2, 2, 2, 2, 2, 2}});
    LoadFont(Folder.Write("second.ff1", Second.Build()), SecondFont);
    SecondFontLoaded = true;
    int DialogsOpened = 0;
    Window->OpenDialog->Chooser = [&](std::string&) {
        ++DialogsOpened;
        return false;
    };
    Click(Window->PaintBox, 0, 0);
    ASSERT_EQ(SelectedGlyph, 0);
    TMessageCatcher Catcher;

    Click(Window->PaintBox_editchar, 5, 5);
    QTest::mouseMove(Window->PaintBox_editchar->Handle(), QPoint(30, 30));
    for (TEdit* Edit : {Window->Edit1, Window->edWidth, Window->edHeight})
        QTest::keyClicks(Edit->Handle(), "1");
    for (TUpDown* UpDown : {Window->udWidth, Window->udHeight})
        for (QToolButton* Arrow : UpDown->Handle()->findChildren<QToolButton*>())
            QTest::mouseClick(Arrow, Qt::LeftButton);
    for (TButton* Button : {Window->btnSaveChar, Window->btnOpenChar})
        QTest::mouseClick(Button->Handle(), Qt::LeftButton);

    EXPECT_EQ(DialogsOpened, 1) << "only \"Open FF_1...\" asks for a file";
    EXPECT_NE(Folder.Read("main.ff1"), FileBefore) << "the save button saved the edit";
    Ttipofont1 OnDisk;
    LoadFont(Folder.PathOf("main.ff1"), OnDisk);
    EXPECT_EQ(OnDisk.Letters, MainFont.Letters);
    for (int Slot = 0; Slot < 128; ++Slot)
        EXPECT_NE(MainFont.Letters[Slot], SecondFont.Letters[Slot]) << Slot;
    EXPECT_TRUE(Catcher.Messages.empty());
}

TEST_F(MainWindow, CancellingTheOpenDialogChangesNothing) {
    OpenFont(TFontBuilder().Height(3).Glyph(5, {{1}, {1}, {1}}), "first.ff1");
    const Ttipofont1 Before = MainFont;
    AnswerOpenDialogWith("");
    ClickOpen();
    EXPECT_EQ(MainFont, Before);
    EXPECT_EQ(FontFileName, Folder.PathOf("first.ff1"));
}

// The editor shows the new font's glyph at once, before the overview, as after every change.
TEST_F(MainWindow, OpeningAFontRepaintsTheEditorAndTheOverview) {
    RecordRepaints();
    OpenFont(TFontBuilder().Height(1).Glyph(0, {{1}}));
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
}

// After another font is opened, a click in the editor changes the pixel under the pointer, worked
// out from the new glyph's cells, not from the cells of the glyph shown before.
TEST_F(MainWindow, AClickAfterOpeningAnotherFontChangesThePixelUnderThePointer) {
    OpenFont(TFontBuilder().Height(2).Glyph(0, {{0, 0}, {0, 0}}), "first.ff1");
    Click(Window->PaintBox, 0, 0);
    ASSERT_EQ(SelectedGlyph, 0);
    OpenFont(TFontBuilder().Height(2).Glyph(0, TRows(2, std::vector<std::uint8_t>(8, 0))),
             "second.ff1");
    // Column 7 of 8 columns of 321 / 8 = 40 pixels each.
    Click(Window->PaintBox_editchar, 7 * 40 + 5, 5);
    EXPECT_EQ(MainFont.Letters[0].Code(7, 0), 1);
    EXPECT_EQ(CellWidth, 40);
}

TEST_F(MainWindow, OpeningAFontLoadsItAndNamesItsFile) {
    OpenFont(TFontBuilder().Height(2).Glyph(5, {{1, 2}, {3, 1}}));
    EXPECT_EQ(MainFont.GlyphCount, 128);
    EXPECT_EQ(MainFont.Letters[5].Data, (TBytes{1, 2, 3, 1}));
    EXPECT_EQ(FontFileName, Folder.PathOf("font.ff1"));
    EXPECT_EQ(PixelOf(Window->PaintBox, 5 * 3, 0), clWhite);
}

struct TBadOpenCase {
    const char* Name;
    const char* File;
    const char* MessageStart;
};

const TBadOpenCase BadOpens[] = {
    {"MissingFile", "missing.ff1", "Cannot open file \""},
    {"Folder", "", "Cannot open file \""},
    {"ShortFile", "short.ff1", "Cannot open font \""},
};

class MainWindowBadOpen : public EditorTest, public ::testing::WithParamInterface<TBadOpenCase> {};

TEST_P(MainWindowBadOpen, ShowsTheMessageAndKeepsTheShownFont) {
    OpenFont(TFontBuilder().Height(3).Glyph(0, {{3}, {3}, {3}}), "good.ff1");
    const Ttipofont1 Before = MainFont;
    Folder.Write("short.ff1", TBytes(100, 1));
    TMessageCatcher Catcher;
    AnswerOpenDialogWith(Folder.PathOf(GetParam().File));
    ClickOpen();
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(
        Catcher.Messages[0].rfind(GetParam().MessageStart + Folder.PathOf(GetParam().File), 0), 0u)
        << Catcher.Messages[0];
    EXPECT_EQ(MainFont, Before);
    EXPECT_EQ(FontFileName, Folder.PathOf("good.ff1"));
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 0), clSilver);
    EXPECT_EQ(Window->OpenDialog->FileName, Folder.PathOf(GetParam().File));
}

INSTANTIATE_TEST_SUITE_P(Files, MainWindowBadOpen, ::testing::ValuesIn(BadOpens), CaseName);

TEST_F(MainWindow, TheOpenDialogStartsFromTheLastChosenName) {
    OpenFont(TFontBuilder().Height(1), "first.ff1");
    std::string Offered;
    Window->OpenDialog->Chooser = [&](std::string& Name) {
        Offered = Name;
        return false;
    };
    ClickOpen();
    EXPECT_EQ(Offered, Folder.PathOf("first.ff1"));
}

TEST_F(MainWindow, OpeningAnotherFontKeepsTheSelection) {
    OpenFont(TFontBuilder().Height(2).Glyph(0, {{1}, {1}}), "first.ff1");
    Click(Window->PaintBox, 0, 0);
    ASSERT_EQ(SelectedGlyph, 0);
    OpenFont(TFontBuilder().Height(4).Glyph(0, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}), "second.ff1");
    EXPECT_EQ(SelectedGlyph, 0);
    EXPECT_EQ(MainFont.Letters[0].Width, 2);
}

} // namespace
