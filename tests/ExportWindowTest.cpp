// File > Export... and Export selection... in the window: the options dialog shows the glyphs as
// the target will hold them, and writes what ff1 export writes with the same options.

#include "editor/dialogs/ExportForm.h"
#include "editor/views/PreviewForm.h"
#include "editor/views/StatusLine.h"
#include "interchange/formats/bmfont/BmfontFormat.h"
#include "interchange/formats/carray/CArrayFormat.h"
#include "interchange/formats/carray/CArrayPresets.h"
#include "interchange/formats/gfx/GfxFormat.h"
#include "interchange/formats/lvgl/LvglFormat.h"
#include "interchange/formats/otb/OtbFormat.h"
#include "interchange/formats/psf/PsfFormat.h"
#include "interchange/formats/sheet/SheetFormat.h"
#include "interchange/kit/Gunzip.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/TestForm.h"

#include <QLabel>
#include <filesystem>

namespace {

// Slot 66 ("A") holds every level: white, grey, silver and empty; "H" stands on a baseline one row
// above the bottom.
const TRows Levels = {{1, 2}, {3, 0}};

class ExportWindow : public EditorTest {
protected:
    ExportWindow() {
        OpenFont(TFontBuilder()
                     .Height(2)
                     .Glyph(66, Levels)
                     .Glyph(5, Levels)
                     .Glyph(SlotOfCode('H'), {{1}, {0}}));
    }
    ~ExportWindow() override {
        Application->ModalRunner = [](TForm& Form) { Form.ShowModal(); };
    }

    // The dialog is worked by Use as a user would, then its button is pressed.
    void RunExportDialogWith(std::function<void(TExportForm&)> Use, bool Export = true) {
        Application->ModalRunner = [this, Use, Export](TForm& Form) {
            Form.Show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
            auto& Dialog = static_cast<TExportForm&>(Form);
            Use(Dialog);
            Shown = Dialog.AsExported();
            QTest::mouseClick((Export ? Dialog.btnExport : Dialog.btnCancel)->Handle(),
                              Qt::LeftButton);
        };
    }

    void AnswerSaveWith(TSaveDialog& Dialog, const std::string& Name) {
        Dialog.Chooser = [this, Name](std::string& FileName, int&) {
            FileName = Folder.PathOf(Name);
            return true;
        };
    }

    Ttipofont1 Shown;
};

TEST_F(ExportWindow, GfxShowsTheOneBitResultAndWritesWhatFf1Writes) {
    RunExportDialogWith([](TExportForm& Dialog) {
        Dialog.cbFormat->SetItemIndex(IndexOf(GfxFileFormat(), TargetFormats()));
        Dialog.Box(*InkOption())->SetItemIndex(1);
        // The note shows whole at the dialog's size, wrapped within it, clear of the buttons.
        const auto* Note = static_cast<const QLabel*>(Dialog.lblAbout->Handle());
        EXPECT_NE(Note->text().indexOf("left out"), -1);
        EXPECT_TRUE(Note->parentWidget()->rect().contains(Note->geometry()));
        EXPECT_GE(Note->height(), Note->heightForWidth(Note->width()));
        EXPECT_LE(Note->geometry().bottom(), Dialog.btnExport->Handle()->geometry().top());
    });
    AnswerSaveWith(*Commands().TargetDialog, "tiny");
    Item("File", "Export...")->Click();

    // White alone is ink: it shows white, grey and silver show empty.
    EXPECT_EQ(Shown.Letters[66].Data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_FALSE(Shown.Letters[5].Present) << "a control character's glyph is shown exported";
    TTargetOptions Options;
    Options.Ink = {false, false, false, true};
    Options.BaseLine = 1;
    Options.Name = "tiny";
    GfxFileFormat().Write(Folder.PathOf("expected.h"), MainFont, Options);
    EXPECT_EQ(Folder.Read("tiny.h"), Folder.Read("expected.h"));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note),
              "Exported tiny.h; 1 glyph of control characters left out");
    EXPECT_FALSE(EditHistory.Modified());
}

TEST_F(ExportWindow, CancelWritesNothing) {
    RunExportDialogWith([](TExportForm&) {}, false);
    Commands().TargetDialog->Chooser = [](std::string&, int&) {
        ADD_FAILURE() << "asked for a file after Cancel";
        return false;
    };
    Item("File", "Export...")->Click();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.PathOf("")),
                            std::filesystem::directory_iterator()),
              1);
}

// Enter exports and Escape cancels, wherever the focus is in the dialog.
TEST_F(ExportWindow, EnterExportsAndEscapeCancels) {
    for (const Qt::Key Key : {Qt::Key_Escape, Qt::Key_Return}) {
        Application->ModalRunner = [Key](TForm& Form) {
            Form.Show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
            auto& Dialog = static_cast<TExportForm&>(Form);
            Dialog.cbFormat->Handle()->setFocus();
            QTest::keyClick(Dialog.cbFormat->Handle(), Key);
            EXPECT_FALSE(Dialog.Visible());
        };
        AnswerSaveWith(*Commands().TargetDialog, "keyed");
        Item("File", "Export...")->Click();
        EXPECT_EQ(std::filesystem::exists(Folder.PathOf("keyed.c")), Key == Qt::Key_Return);
    }
}

TEST_F(ExportWindow, TheSelectionGoesToAnOpenTypeFontAtTheLevelsItHolds) {
    RunExportDialogWith([](TExportForm& Dialog) {
        EXPECT_EQ(&Dialog.Format(), &OtbFileFormat());
        EXPECT_FALSE(Dialog.Box(*InkOption())->Enabled()) << "the ink rule is offered at two bits";
    });
    Window->SelectSlot(66);
    AnswerSaveWith(*Commands().ExportDialog, "part.otb");
    Item("File", "Export selection...")->Click();
    EXPECT_EQ(Shown.Letters[66], MainFont.Letters[66]);
    const TBytes Written = Folder.Read("part.otb");
    ASSERT_GE(Written.size(), 4u);
    EXPECT_EQ(TBytes(Written.begin(), Written.begin() + 4), (TBytes{0, 1, 0, 0}));
}

// The letter spacing is the font's: the dialog starts with the text preview's, and the one it
// exports with is the preview's from then on.
TEST_F(ExportWindow, TheLetterSpacingIsTheTextPreviewsBothWays) {
    Press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Commands().Preview);
    Commands().Preview->cbSpacing->SetItemIndex(3);
    RunExportDialogWith([](TExportForm& Dialog) {
        EXPECT_EQ(Dialog.Box(*SpacingOption())->ItemIndex(), 3);
        Dialog.cbFormat->SetItemIndex(IndexOf(LvglFileFormat(), TargetFormats()));
        Dialog.Box(*SpacingOption())->SetItemIndex(1);
    });
    AnswerSaveWith(*Commands().TargetDialog, "spaced");
    Item("File", "Export...")->Click();
    TTargetOptions Options;
    Options.BaseLine = 1;
    Options.Name = "spaced";
    Options.Spacing = 1;
    LvglFileFormat().Write(Folder.PathOf("expected.c"), MainFont, Options);
    EXPECT_EQ(Folder.Read("spaced.c"), Folder.Read("expected.c"));
    EXPECT_EQ(MainDocument.LetterSpacing, 1);
    EXPECT_EQ(Commands().Preview->cbSpacing->ItemIndex(), 1);
    Commands().Preview.reset();
}

// A C array's layout is chosen in the dialog: a library's preset shows its layout and keeps the
// knobs still, and a layout of one's own writes what ff1 writes with the same knobs.
TEST_F(ExportWindow, ACArrayTakesAPresetOrTheKnobs) {
    struct TLayoutCase {
        const char* File;
        std::function<void(TExportForm&)> Choose;
        TTargetOptions Expected;
    };
    TTargetOptions ThingPulse;
    ThingPulse.Preset = "thingpulse";
    TTargetOptions Pages;
    Pages.Scan = static_cast<int>(TScan::Pages);
    Pages.LsbFirst = true;
    Pages.Pad = static_cast<int>(TPadding::Glyph);
    Pages.WidthTable = Pages.OffsetTable = true;
    Pages.FixedCell = true;
    const TLayoutCase Cases[] = {
        {"pulse",
         [](TExportForm& Dialog) {
             Dialog.Box(*PresetOption())->SetItemIndex(3);
             EXPECT_EQ(Dialog.Box(*ScanOption())->ItemIndex(), 2)
                 << "the preset's columns are not shown";
             EXPECT_EQ(Dialog.Box(*BitOrderOption())->ItemIndex(), 1);
             EXPECT_FALSE(Dialog.Box(*ScanOption())->Enabled());
             EXPECT_FALSE(Dialog.Box(*BitsOption())->Enabled()) << "bytes of 8 rows offered 2 bits";
         },
         ThingPulse},
        {"pages",
         [](TExportForm& Dialog) {
             Dialog.Box(*PadOption())->SetItemIndex(2);
             Dialog.Box(*ScanOption())->SetItemIndex(1);
             EXPECT_EQ(Dialog.Box(*PadOption())->ItemIndex(), 1)
                 << "pages offered one stream of bits";
             Dialog.Box(*BitOrderOption())->SetItemIndex(1);
             Dialog.Box(*TablesOption())->SetItemIndex(3);
             Dialog.Box(*CellOption())->SetItemIndex(1);
         },
         Pages},
    };
    for (const TLayoutCase& Case : Cases) {
        // Each as the first export of a run, which the dialog keeps its choices for.
        Commands().ExportChoices.clear();
        RunExportDialogWith([&Case](TExportForm& Dialog) {
            EXPECT_FALSE(Dialog.Box(*PresetOption())->Enabled())
                << "a layout offered for another format";
            Dialog.cbFormat->SetItemIndex(IndexOf(CArrayFileFormat(), TargetFormats()));
            EXPECT_TRUE(Dialog.Box(*PresetOption())->Enabled());
            Case.Choose(Dialog);
        });
        AnswerSaveWith(*Commands().TargetDialog, std::string(Case.File) + ".inc");
        Item("File", "Export...")->Click();
        TTargetOptions Options = Case.Expected;
        Options.Name = Case.File;
        Options.Bits = 1;
        CArrayFileFormat().Write(Folder.PathOf("expected.inc"), MainFont, Options);
        EXPECT_EQ(Folder.Read(std::string(Case.File) + ".inc"), Folder.Read("expected.inc"))
            << Case.File;
    }
}

// Index of the preset named so in the dialog's layouts, after "My own".
int LayoutIndexOf(const std::string& Preset) {
    const auto& Presets = CArrayPresets();
    for (std::size_t Index = 0; Index < Presets.size(); ++Index)
        if (Presets[Index].Name == Preset)
            return static_cast<int>(Index) + 1;
    return -1;
}

// Moves a choice to Index with the keys a user presses on it.
void ChooseWithKeys(TComboBox& Box, int Index) {
    QWidget* Widget = Box.Handle();
    Widget->setFocus();
    QTest::keyClick(Widget, Qt::Key_Home);
    for (int Step = 0; Step < Index; ++Step)
        QTest::keyClick(Widget, Qt::Key_Down);
    ASSERT_EQ(Box.ItemIndex(), Index);
}

// The dialog says, before anything is written, whether the font fits the format, preset and
// options chosen: for glcd of a 16-row font which limit it passes and what would hold it, with
// Export disabled; the layout it names fits, and the choices stay for the next export of the run.
TEST_F(ExportWindow, TheDialogSaysWhetherTheFontFitsBeforeItExports) {
    TFontBuilder Tall;
    Tall.Height(16).Glyph(SlotOfCode('A'), TRows(16, {1, 0, 1}));
    OpenFont(Tall, "tall.ff1");
    RunExportDialogWith([](TExportForm& Dialog) {
        EXPECT_EQ(Dialog.lblFit->Caption(), "The font fits LVGL C source.");
        ChooseWithKeys(*Dialog.cbFormat, IndexOf(CArrayFileFormat(), TargetFormats()));
        ChooseWithKeys(*Dialog.Box(*PresetOption()), LayoutIndexOf("glcd"));
        EXPECT_EQ(Dialog.lblFit->Caption(),
                  "The font does not fit the glcd preset: it holds glyphs of 1 to 8 rows, and "
                  "these are 16; a C array of one's own in pages, LSB first (--scan pages "
                  "--bit-order lsb), holds any height.");
        EXPECT_FALSE(Dialog.btnExport->Enabled());
        QTest::keyClick(Dialog.Handle(), Qt::Key_Return);
        EXPECT_TRUE(Dialog.Visible()) << "Enter exported a font that does not fit";
        ChooseWithKeys(*Dialog.Box(*PresetOption()), 0);
        ChooseWithKeys(*Dialog.Box(*ScanOption()), 1);
        ChooseWithKeys(*Dialog.Box(*BitOrderOption()), 1);
        EXPECT_EQ(Dialog.lblFit->Caption(), "The font fits C arrays for a display library.");
        EXPECT_TRUE(Dialog.btnExport->Enabled());
    });
    AnswerSaveWith(*Commands().TargetDialog, "tall.inc");
    Item("File", "Export...")->Click();
    EXPECT_TRUE(std::filesystem::exists(Folder.PathOf("tall.inc")));
    RunExportDialogWith(
        [](TExportForm& Dialog) {
            EXPECT_EQ(Dialog.Format().Name, "c");
            EXPECT_EQ(Dialog.Options().Scan, static_cast<int>(TScan::Pages));
            EXPECT_TRUE(Dialog.Options().LsbFirst);
        },
        false);
    Item("File", "Export...")->Click();
}

// A write that fails (here into a folder that is gone) is shown, and the dialog stays open with
// its choices, to change them or cancel.
TEST_F(ExportWindow, AFailedExportKeepsTheDialogOpen) {
    TMessageCatcher Catcher;
    bool StillOpen = false;
    Application->ModalRunner = [&](TForm& Form) {
        Form.Show();
        auto& Dialog = static_cast<TExportForm&>(Form);
        Dialog.Box(*SpacingOption())->SetItemIndex(2);
        QTest::mouseClick(Dialog.btnExport->Handle(), Qt::LeftButton);
        StillOpen = Dialog.Visible();
        EXPECT_EQ(Dialog.Box(*SpacingOption())->ItemIndex(), 2);
        QTest::mouseClick(Dialog.btnCancel->Handle(), Qt::LeftButton);
    };
    AnswerSaveWith(*Commands().TargetDialog, "gone/font.c");
    Item("File", "Export...")->Click();
    EXPECT_TRUE(StillOpen);
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_NE(Catcher.Messages[0].find("gone"), std::string::npos) << Catcher.Messages[0];
}

// The window names a BMFont face after the font, as ff1 export does, whatever the file is named.
TEST_F(ExportWindow, ABmfontFaceIsNamedAfterTheFont) {
    RunExportDialogWith([](TExportForm& Dialog) {
        Dialog.cbFormat->SetItemIndex(IndexOf(BmfontFileFormat(), TargetFormats()));
    });
    AnswerSaveWith(*Commands().TargetDialog, "other.fnt");
    Item("File", "Export...")->Click();
    const TBytes Written = Folder.Read("other.fnt");
    EXPECT_NE(std::string(Written.begin(), Written.end()).find("info face=\"font\""),
              std::string::npos);
}

// A sheet chosen with its grid's choices is written as ff1 export writes it with the same options.
TEST_F(ExportWindow, ASheetIsWrittenAsFf1WritesIt) {
    RunExportDialogWith([](TExportForm& Dialog) {
        Dialog.cbFormat->SetItemIndex(IndexOf(SheetFileFormat(), TargetFormats()));
        for (const TExportOption* Option :
             {ColumnsOption(), FirstOption(), MarginOption(), ZoomOption(), GutterOption()})
            EXPECT_TRUE(Dialog.Box(*Option)->Enabled()) << Option->Flags.front();
        Dialog.Box(*ColumnsOption())->SetItemIndex(4);
        Dialog.Box(*FirstOption())->SetItemIndex(0);
        Dialog.Box(*ZoomOption())->SetItemIndex(2);
        Dialog.Box(*MarginOption())->SetItemIndex(3);
    });
    AnswerSaveWith(*Commands().TargetDialog, "sheet");
    Item("File", "Export...")->Click();
    TTargetOptions Options;
    Options.Columns = 5;
    Options.SheetFirstCode = 0;
    Options.Zoom = 3;
    Options.Margin = 3;
    Options.Gutter = 0;
    SheetFileFormat().Write(Folder.PathOf("expected.png"), MainFont, Options);
    EXPECT_EQ(Folder.Read("sheet.png"), Folder.Read("expected.png"));
}

// A choice left at the default of the format shown moves to the default of the format chosen next
// (a sheet has no gutter, a BMFont's page a pixel); one the user chose stays.
TEST_F(ExportWindow, AChoiceLeftAtItsDefaultFollowsTheFormat) {
    RunExportDialogWith(
        [](TExportForm& Dialog) {
            TComboBox* Gutter = Dialog.Box(*GutterOption());
            Dialog.cbFormat->SetItemIndex(IndexOf(BmfontFileFormat(), TargetFormats()));
            EXPECT_EQ(Gutter->ItemIndex(), 1);
            Dialog.cbFormat->SetItemIndex(IndexOf(SheetFileFormat(), TargetFormats()));
            EXPECT_EQ(Gutter->ItemIndex(), 0);
            EXPECT_EQ(Dialog.Options().Gutter, 0);
            Dialog.cbFormat->SetItemIndex(IndexOf(BmfontFileFormat(), TargetFormats()));
            EXPECT_EQ(Gutter->ItemIndex(), 1);
            Gutter->SetItemIndex(3);
            Dialog.cbFormat->SetItemIndex(IndexOf(SheetFileFormat(), TargetFormats()));
            EXPECT_EQ(Gutter->ItemIndex(), 3);
        },
        false);
    Item("File", "Export...")->Click();
}

// A format starts at the depth ff1 export writes it at unless told another: its first, one bit for
// C arrays; a depth left so follows the format chosen.
TEST_F(ExportWindow, TheDepthStartsAtTheFormatsFirst) {
    Commands().ExportChoices.clear();
    RunExportDialogWith([](TExportForm& Dialog) {
        Dialog.cbFormat->SetItemIndex(IndexOf(CArrayFileFormat(), TargetFormats()));
        EXPECT_EQ(Dialog.Options().Bits, 1) << "the dialog wrote C arrays at 2 bits, ff1 at 1";
        EXPECT_EQ(Dialog.Box(*BitsOption())->ItemIndex(), 1);
        Dialog.cbFormat->SetItemIndex(IndexOf(OtbFileFormat(), TargetFormats()));
        EXPECT_EQ(Dialog.Options().Bits, 2);
        Dialog.cbFormat->SetItemIndex(IndexOf(CArrayFileFormat(), TargetFormats()));
    });
    AnswerSaveWith(*Commands().TargetDialog, "tiny.inc");
    Item("File", "Export...")->Click();
    TTargetOptions Options;
    Options.Name = "tiny";
    Options.Bits = 1;
    Options.BaseLine = 1;
    CArrayFileFormat().Write(Folder.PathOf("expected.inc"), MainFont, Options);
    EXPECT_EQ(Folder.Read("tiny.inc"), Folder.Read("expected.inc"));
}

// A console font given a name that ends in .gz is written compressed, as ff1 export writes it.
TEST_F(ExportWindow, AConsoleFontNamedForGzipIsCompressed) {
    RunExportDialogWith([](TExportForm& Dialog) {
        Dialog.cbFormat->SetItemIndex(IndexOf(PsfFileFormat(), TargetFormats()));
    });
    AnswerSaveWith(*Commands().TargetDialog, "console.psf.gz");
    Item("File", "Export...")->Click();
    const TBytes Written = Folder.Read("console.psf.gz");
    const std::string Bytes(Written.begin(), Written.end());
    ASSERT_TRUE(IsGzip(Bytes)) << "a name that says gzip over bytes that are not";
    PsfFileFormat().Write(Folder.PathOf("expected.psf"), MainFont, {});
    const TBytes Expected = Folder.Read("expected.psf");
    EXPECT_EQ(Gunzipped(Bytes, "console.psf.gz"), std::string(Expected.begin(), Expected.end()));
}

} // namespace
