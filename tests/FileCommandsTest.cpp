#include "editor/views/StatusLine.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "platform/Typeface.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/NamedCases.h"
#include "typeface/FontFromTypeface.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sys/resource.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

class FileCommands : public EditorTest {
protected:
    // main.ff1: slot 0 of 2 x 1, both pixels empty, picked in the overview.
    void OpenMain() {
        // Height 1 and a row of two zeros give the 2 x 1 glyph that later checks expect as the
        // bytes 0, 0 before the edit and 0, 1 after it.
        OpenFont(TFontBuilder().Height(1).Glyph(0, {{0, 0}}), "main.ff1");
        Click(Window->PaintBox, 0, 0);
    }

    // Sets the right pixel of the picked 2 x 1 glyph: an edit not yet saved.
    void EditPixel() { Click(Window->PaintBox_editchar, 200, 10); }

    // Reads the file into a fresh font, so that a comparison with MainFont shows what reached the
    // disk and not what is still in memory.
    Ttipofont1 OnDisk(const std::string& Name) {
        Ttipofont1 Font;
        LoadFont(Folder.PathOf(Name), Font);
        return Font;
    }

    // The save dialog answers with Name in the folder and the kind of file Index (from 1).
    void AnswerSaveDialogWith(const std::string& Name, int Index) {
        // Name and Index are captured by value because the dialog calls this after the helper has
        // returned, when a reference to the argument could dangle. Returning true stands for the
        // user accepting the dialog.
        Commands().SaveDialog->Chooser = [this, Name, Index](std::string& FileName, int& Kind) {
            FileName = Folder.PathOf(Name);
            Kind = Index;
            return true;
        };
    }

    // The save dialog answers with the name it proposes, or is cancelled; Proposed keeps each
    // name proposed.
    void AnswerSaveDialogWithItsProposal(bool Takes = true) {
        Commands().SaveDialog->Chooser = [this, Takes](std::string& FileName, int&) {
            Proposed.push_back(FileName);
            return Takes;
        };
    }
    std::vector<std::string> Proposed;

    std::string FolderName() const {
        return std::filesystem::path(Folder.PathOf("x")).parent_path().string();
    }

    void AnswerFontDialogWith(const std::string& Path) {
        Commands().FontDialog->Chooser = [Path](std::string& Name) {
            Name = Path;
            return true;
        };
    }
};

// The menu bar and the tool bar sit above the designed area and the status bar below it; the area
// keeps its size and places.
TEST_F(FileCommands, TheBarsSitAboveTheDesignedArea) {
    const auto* Menus = Window->Handle()->findChild<QMenuBar*>();
    const auto ToolBars = Window->Handle()->findChildren<QToolBar*>();
    const auto* Status = Window->Handle()->findChild<QStatusBar*>();
    ASSERT_NE(Menus, nullptr);
    ASSERT_FALSE(ToolBars.empty());
    ASSERT_NE(Status, nullptr);
    EXPECT_EQ(Menus->y(), 0);
    // The tool bars stand one under the other, under the menu bar.
    int Bars = Menus->height();
    for (const QToolBar* Tools : ToolBars) {
        EXPECT_EQ(Tools->y(), Bars);
        Bars += Tools->height();
    }
    EXPECT_EQ(Window->ClientHandle()->y(), Bars);
    EXPECT_EQ(Window->ClientHandle()->height(), 490);
    EXPECT_EQ(Window->Handle()->width(), 771);
    Commands().Status->SetNote(std::string(300, 'x'));
    EXPECT_LE(Window->Handle()->minimumSizeHint().width(), 771)
        << "no bar, whatever it says, makes the window wider than designed";
    EXPECT_EQ(Status->y(), Window->ClientHandle()->y() + 490);
    EXPECT_EQ(Window->Handle()->height(), 490 + Bars + Status->height());
    std::vector<std::string> Captions;
    for (const auto& Menu : Commands().MainMenu->Items())
        Captions.push_back(Menu->Caption());
    EXPECT_EQ(Captions, (std::vector<std::string>{"&File", "&Edit", "&Draw", "&Glyph", "F&ont",
                                                  "&View", "&Help"}));
}

TEST_F(FileCommands, CtrlSSavesTheEditedFontWithTheFocusInTheCharacterBox) {
    OpenMain();
    EditPixel();
    Window->Edit1->Handle()->setFocus();
    // Without this check the test could pass with the focus elsewhere and say nothing about a
    // shortcut pressed while a text box has the keyboard.
    ASSERT_EQ(Window->Handle()->focusWidget(), Window->Edit1->Handle());
    Press(Qt::Key_S);
    EXPECT_EQ(OnDisk("main.ff1").Letters, MainFont.Letters);
    // Data holds one byte per pixel, row by row, so only the second of the two bytes has changed.
    EXPECT_EQ(MainFont.Letters[0].Data, (TBytes{0, 1}));
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_FALSE(Window->btnSaveChar->Enabled());
}

// Fills slot 9 at height 3, where main.ff1 fills slot 0 at height 1, so the presence of slot 9
// tells that this font has replaced the other.
const TFontBuilder OtherFont = TFontBuilder().Height(3).Glyph(9, {{3}, {3}, {3}});

// The ways out of the edited font.
enum class TWayOut { CloseTheWindow, Quit, Open, New, Import, Revert };

// One way out together with the button pressed when the editor asks about the unsaved edit.
struct TGuardCase {
    TWayOut Way;
    TMsgDlgBtn Answer;
};

// Both arrays are indexed by enumerator value, so their order has to follow TWayOut and
// TMsgDlgBtn. Open has the value 2 and picks the third entry of Ways, which gives a name such as
// OpenThenSave.
std::string GuardCaseName(const ::testing::TestParamInfo<TGuardCase>& Info) {
    const char* Ways[] = {"CloseTheWindow", "Quit", "Open", "New", "Import", "Revert"};
    const char* Answers[] = {"OK", "Cancel", "Save", "Discard", "Yes", "No"};
    return std::string(Ways[static_cast<int>(Info.param.Way)]) + "Then" +
           Answers[static_cast<int>(Info.param.Answer)];
}

// Pairs each of the six ways with each of the three answers, which makes 18 cases.
std::vector<TGuardCase> GuardCases() {
    std::vector<TGuardCase> Cases;
    for (const TWayOut Way : {TWayOut::CloseTheWindow, TWayOut::Quit, TWayOut::Open, TWayOut::New,
                              TWayOut::Import, TWayOut::Revert})
        for (const TMsgDlgBtn Answer :
             {TMsgDlgBtn::mbSave, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbCancel})
            Cases.push_back({Way, Answer});
    return Cases;
}

class FileCommandsGuard : public FileCommands, public ::testing::WithParamInterface<TGuardCase> {
protected:
    void Take(TWayOut Way) {
        switch (Way) {
        case TWayOut::CloseTheWindow:
            Window->Close();
            break;
        case TWayOut::Quit:
            Press(Qt::Key_Q);
            break;
        case TWayOut::Open:
            AnswerOpenDialogWith(Folder.Write("other.ff1", OtherFont.Build()));
            ClickOpen();
            break;
        case TWayOut::New: {
            TQueryAnswerer Answer({7});
            Item("File", "New...")->Click();
            break;
        }
        case TWayOut::Import:
            AnswerFontDialogWith(
                Folder.Write("other.txt", TBytes{'h', 'e', 'i', 'g', 'h', 't', ' ', '1', '\n'}));
            Item("File", "Open...")->Click();
            break;
        case TWayOut::Revert:
            Item("File", "Revert")->Click();
            break;
        }
    }

    bool WentThrough(TWayOut Way) {
        switch (Way) {
        case TWayOut::CloseTheWindow:
        case TWayOut::Quit:
            return !Window->Visible();
        case TWayOut::Open:
            return MainFont.Letters[9].Present;
        case TWayOut::New:
            return !MainFont.Letters[0].Present && RowsOf(MainFont) == 7;
        case TWayOut::Import:
            return !MainFont.Letters[0].Present && FontFileName == Folder.PathOf("other.ff1");
        case TWayOut::Revert:
            return !EditHistory.CanUndo();
        }
        return false;
    }
};

// With an edit not saved, every way out asks first. Save saves and goes on, Discard goes on without
// saving, and Cancel changes nothing.
TEST_P(FileCommandsGuard, AsksBeforeUnsavedEditsAreDropped) {
    OpenMain();
    EditPixel();
    // The file's bytes and the edited font are copied before the command, which may overwrite the
    // one and replace the other.
    const TBytes File = Folder.Read("main.ff1");
    const Ttipofont1 Edited = MainFont;
    TQuestionAnswerer Answerer(GetParam().Answer);
    Take(GetParam().Way);
    // Comparing the whole list also catches a second question, not just a missing or wrongly
    // worded one.
    EXPECT_EQ(Answerer.Questions, std::vector<std::string>{"Save changes to main.ff1?"});
    const bool Through = WentThrough(GetParam().Way);
    switch (GetParam().Answer) {
    case TMsgDlgBtn::mbSave:
        EXPECT_TRUE(Through);
        // Compares with the copy, because by now MainFont may hold the font that was opened,
        // created or imported.
        EXPECT_EQ(OnDisk("main.ff1").Letters, Edited.Letters);
        break;
    case TMsgDlgBtn::mbDiscard:
        EXPECT_TRUE(Through);
        EXPECT_EQ(Folder.Read("main.ff1"), File);
        break;
    // Of the answers in GuardCases only Cancel gets here. The window, font, file and unsaved mark
    // must all be as they were before the command.
    default:
        EXPECT_FALSE(Through);
        EXPECT_TRUE(Window->Visible());
        EXPECT_EQ(MainFont, Edited);
        EXPECT_EQ(Folder.Read("main.ff1"), File);
        EXPECT_TRUE(EditHistory.Modified());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, FileCommandsGuard, ::testing::ValuesIn(GuardCases()), GuardCaseName);

TEST_F(FileCommands, WithNothingToSaveNothingIsAsked) {
    OpenMain();
    // Reverting an unedited font must leave it unedited, so that quitting right afterwards closes
    // the window.
    Item("File", "Revert")->Click();
    Press(Qt::Key_Q);
    EXPECT_FALSE(Window->Visible());
}

// A save the system stops part way (a file size limit, in a child process) is reported with the
// file and the reason; the old file stays whole and the edits stay unsaved.
TEST_F(FileCommands, ASaveStoppedPartWayKeepsTheOldFileAndTheEdits) {
    // 60 rows of 30 bytes: far more than the 1,000 bytes the limit lets through.
    OpenFont(TFontBuilder().Height(60).Glyph(0, TRows(60, std::vector<std::uint8_t>(120, 0))),
             "main.ff1");
    Click(Window->PaintBox, 0, 0);
    EditPixel();
    const TBytes Old = Folder.Read("main.ff1");
    // Runs only in the child process of EXPECT_EXIT. The file size limit would otherwise hold for
    // the whole test program and the tests after this one.
    const auto SaveUnderALimit = [&] {
        // By default this signal ends a process that writes past its limit. The child can
        // therefore reach its own exit call only if the save keeps the signal from ending it.
        std::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limit are both 1,000 bytes, while the bitmap alone takes 60 x 30 = 1,800,
        // so the save runs into the limit after part of the data.
        const rlimit Limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &Limit);
        TMessageCatcher Catcher;
        Item("File", "Save")->Click();
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the file's path. The reason may stand anywhere after it.
        const bool Reported =
            Catcher.Messages.size() == 1 &&
            Catcher.Messages[0].rfind("Cannot save font \"" + Folder.PathOf("main.ff1") + "\".",
                                      0) == 0 &&
            Catcher.Messages[0].find("bytes were written") != std::string::npos;
        // A failed expectation in the child would not fail the parent's test, so the verdict
        // travels as the exit code: 3 when everything held, 1 when anything did not.
        std::exit(Reported && EditHistory.Modified() && Window->btnSaveChar->Enabled() ? 3 : 1);
    };
    EXPECT_EXIT(SaveUnderALimit(), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(Folder.Read("main.ff1"), Old);
    // Counts the entries of the folder by walking to the end iterator. Exactly one, main.ff1,
    // means the stopped save left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.PathOf("")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FileCommands, AFolderRemovedBeforeTheSaveIsReportedAndTheEditsStay) {
    std::filesystem::create_directory(Folder.PathOf("gone"));
    OpenFont(TFontBuilder().Height(1).Glyph(0, {{0, 0}}), "gone/main.ff1");
    Click(Window->PaintBox, 0, 0);
    EditPixel();
    const Ttipofont1 Edited = MainFont;
    // The folder goes only after the font is loaded and edited, so the save is the first step that
    // can notice it.
    std::filesystem::remove_all(Folder.PathOf("gone"));
    TMessageCatcher Catcher;
    Press(Qt::Key_S);
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    // The message gives the full path and then the system's own reason for a missing folder.
    EXPECT_EQ(Catcher.Messages[0], "Cannot save font \"" + Folder.PathOf("gone/main.ff1") +
                                       "\". No such file or directory");
    EXPECT_EQ(MainFont, Edited);
    EXPECT_TRUE(EditHistory.Modified());
    EXPECT_TRUE(Window->btnSaveChar->Enabled());
    // The save must report the missing folder and not create it again.
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("gone")));
}

// A save that fails when asked before the window closes keeps the window and the font.
TEST_F(FileCommands, AFailedSaveOnClosingKeepsTheWindow) {
    std::filesystem::create_directory(Folder.PathOf("gone"));
    OpenFont(TFontBuilder().Height(1).Glyph(0, {{0, 0}}), "gone/main.ff1");
    Click(Window->PaintBox, 0, 0);
    EditPixel();
    std::filesystem::remove_all(Folder.PathOf("gone"));
    // Closing first asks about the edit and then reports the failed save, so the answerer and the
    // catcher both have to be in place before Close.
    TQuestionAnswerer Answerer(TMsgDlgBtn::mbSave);
    TMessageCatcher Catcher;
    Window->Close();
    EXPECT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_TRUE(Window->Visible());
    EXPECT_TRUE(EditHistory.Modified());
}

struct TSaveAsCase {
    const char* Name;
    const char* Typed;
    int Kind;
    const char* Written;
    // The format written: ff1, bdf or text.
    const char* Format;
};

const TSaveAsCase SaveAsCases[] = {
    {"Ff1", "copy.ff1", 1, "copy.ff1", "ff1"},
    {"Bdf", "copy.bdf", 2, "copy.bdf", "bdf"},
    {"Text", "copy.txt", 3, "copy.txt", "text"},
    {"KindAddsTheExtension", "copy", 2, "copy.bdf", "bdf"},
    {"TypedExtensionWins", "copy.txt", 1, "copy.txt", "text"},
};

class FileCommandsSaveAs : public FileCommands,
                           public ::testing::WithParamInterface<TSaveAsCase> {};

TEST_P(FileCommandsSaveAs, WritesTheFontInTheFormChosen) {
    OpenMain();
    EditPixel();
    AnswerSaveDialogWith(GetParam().Typed, GetParam().Kind);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(FormatOfFile(GetParam().Written, FileFormats())->Name, GetParam().Format);
    const Ttipofont1 Written = ReadFontFile(Folder.PathOf(GetParam().Written));
    EXPECT_EQ(Written.Letters, MainFont.Letters);
    // Only an FF_1 file becomes the font's file; a copy in another form leaves the font unsaved
    // against its own, and every part of the window says so.
    const bool Copy = GetParam().Format != std::string("ff1");
    EXPECT_EQ(EditHistory.Modified(), Copy);
    EXPECT_EQ(FontFileName, Folder.PathOf(Copy ? "main.ff1" : GetParam().Written));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::File), Copy ? "main.ff1*" : GetParam().Written);
    const std::string Where = std::string(GetParam().Written) + " in " + FolderName();
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note),
              Copy ? "Saved a copy as " + Where + "; main.ff1 still has unsaved edits"
                   : "Saved " + Where);
    EXPECT_EQ(Window->btnSaveChar->Enabled(), Copy);
    EXPECT_EQ(OnDisk("main.ff1").Letters[0].Data, (TBytes{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Forms, FileCommandsSaveAs, ::testing::ValuesIn(SaveAsCases), CaseName);

// Save As BDF writes what ff1 export writes of the same font: its glyphs on the base line below
// the lowest ink of "H", at their characters, under the family of the file's name.
TEST_F(FileCommands, SaveAsBdfWritesWhatFf1Exports) {
    OpenFont(TFontBuilder()
                 .Height(4)
                 .Glyph(2, {{1}, {1}, {0}, {0}})
                 .Glyph(73, {{1, 1}, {1, 1}, {0, 0}, {0, 0}})
                 .Glyph(104, {{0, 0}, {3, 2}, {0, 2}, {1, 0}}),
             "copy.ff1");
    AnswerSaveDialogWith("copy.bdf", 2);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const TRun Export = Ff1({"export", Folder.PathOf("copy.ff1"), Folder.PathOf("ff1.bdf")});
    ASSERT_EQ(Export.Exit, ExitOk) << Export.Err;
    const std::string Saved = TextOf(Folder.PathOf("copy.bdf"));
    EXPECT_EQ(Saved, TextOf(Folder.PathOf("ff1.bdf")));
    EXPECT_NE(Saved.find("FONT_DESCENT 2\n"), std::string::npos) << Saved;
    EXPECT_EQ(ReadFontFile(Folder.PathOf("copy.bdf")).Letters, MainFont.Letters);
}

TEST_F(FileCommands, CancellingSaveAsSavesNothing) {
    OpenMain();
    EditPixel();
    // Returning false is how the chooser says that the dialog was cancelled.
    Commands().SaveDialog->Chooser = [](std::string&, int&) { return false; };
    Item("File", "Save As...")->Click();
    EXPECT_TRUE(EditHistory.Modified());
    EXPECT_EQ(FontFileName, Folder.PathOf("main.ff1"));
}

// AskedAbout and Written are independent: a question may be refused, and a save may need no
// question at all.
struct TReplaceCase {
    const char* Name;
    const char* Typed;
    int Kind;
    // The files there before the save, each holding "old".
    std::vector<std::string> There;
    TMsgDlgBtn Answer;
    // The file asked about, or nothing when no question comes.
    const char* AskedAbout;
    // The file that then holds the font, or nothing when the save did not happen.
    const char* Written;
};

// Where no question is expected the answer is No, so an unwanted question would stop the save and
// show up twice. In the row with both victim and victim.txt, kind 3 leads to victim.txt, so only
// that file is named and both stay as they were.
const TReplaceCase ReplaceCases[] = {
    {"ExtensionAddedToAnExistingFile",
     "victim",
     2,
     {"victim.bdf"},
     TMsgDlgBtn::mbYes,
     "victim.bdf",
     "victim.bdf"},
    {"ExtensionAddedAndReplacingRefused",
     "victim",
     2,
     {"victim.bdf"},
     TMsgDlgBtn::mbNo,
     "victim.bdf",
     nullptr},
    {"OnlyTheFileWrittenIsAskedAbout",
     "victim",
     3,
     {"victim", "victim.txt"},
     TMsgDlgBtn::mbNo,
     "victim.txt",
     nullptr},
    {"TheTypedNameWithoutItsExtensionIsNotAskedAbout",
     "victim",
     2,
     {"victim"},
     TMsgDlgBtn::mbNo,
     nullptr,
     "victim.bdf"},
    {"ATypedExtension",
     "victim.ff1",
     1,
     {"victim.ff1"},
     TMsgDlgBtn::mbYes,
     "victim.ff1",
     "victim.ff1"},
    {"ANewFile", "fresh", 1, {}, TMsgDlgBtn::mbNo, nullptr, "fresh.ff1"},
};

class FileCommandsReplace : public FileCommands,
                            public ::testing::WithParamInterface<TReplaceCase> {};

// Whatever name the font is finally written to, an existing file there is replaced only after
// one question, and a refusal leaves it as it was and the font unsaved.
TEST_P(FileCommandsReplace, AsksOnceAboutTheFileWritten) {
    OpenMain();
    EditPixel();
    for (const std::string& Name : GetParam().There)
        Folder.Write(Name, {'o', 'l', 'd'});
    AnswerSaveDialogWith(GetParam().Typed, GetParam().Kind);
    TQuestionAnswerer Answerer(GetParam().Answer);
    Item("File", "Save As...")->Click();
    const std::vector<std::string> Asked =
        GetParam().AskedAbout
            ? std::vector<std::string>{std::string(GetParam().AskedAbout) +
                                       " already exists. Do you want to replace it?"}
            : std::vector<std::string>{};
    EXPECT_EQ(Answerer.Questions, Asked);
    // Only a font saved in FF_1 has no unsaved edits afterwards.
    EXPECT_EQ(EditHistory.Modified(),
              GetParam().Written == nullptr ||
                  FormatOfFile(GetParam().Written, FileFormats()) != &Ff1FileFormat());
    for (const std::string& Name : GetParam().There) {
        if (!GetParam().Written || Name != GetParam().Written) {
            EXPECT_EQ(Folder.Read(Name), (TBytes{'o', 'l', 'd'})) << Name;
        }
    }
    if (GetParam().Written) {
        EXPECT_EQ(ReadFontFile(Folder.PathOf(GetParam().Written)).Letters, MainFont.Letters);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FileCommandsReplace, ::testing::ValuesIn(ReplaceCases), CaseName);

// Eight glyphs of 255 x 200, each different, in the text form: more bitmap bytes than the 16-bit
// offsets of an FF_1 header reach.
std::string TooBigForFf1() {
    // At four pixels a byte, as in the 60-row font above, a row of 255 pixels takes 64 bytes, a
    // glyph 200 x 64 = 12,800 and all eight 102,400, well past 65,535.
    std::string Text = "height 200\n";
    for (int Slot = 1; Slot <= 8; ++Slot) {
        Text += "slot " + std::to_string(Slot) + " - width 255\n";
        for (int Row = 0; Row < 200; ++Row) {
            std::string Line(255, '.');
            // Only the first row gets a mark, in the column numbered like the slot, and that one
            // pixel is what makes the glyphs differ.
            Line[Slot] = Row == 0 ? '#' : '.';
            Text += Line + "\n";
        }
    }
    return Text;
}

TEST_F(FileCommands, AFontFf1CannotHoldIsRefusedAndSavesAsBdf) {
    const std::string Text = TooBigForFf1();
    AnswerFontDialogWith(Folder.Write("big.txt", TBytes(Text.begin(), Text.end())));
    Item("File", "Open...")->Click();
    ASSERT_TRUE(MainFont.Letters[8].Present);
    EXPECT_TRUE(EditHistory.Modified());
    TMessageCatcher Catcher;
    AnswerSaveDialogWithItsProposal();
    Press(Qt::Key_S);
    EXPECT_EQ(Proposed, std::vector<std::string>{Folder.PathOf("big.ff1")});
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_NE(Catcher.Messages[0].find("past offset 65535"), std::string::npos)
        << Catcher.Messages[0];
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("big.ff1")));
    EXPECT_TRUE(EditHistory.Modified());
    AnswerSaveDialogWith("big.bdf", 2);
    Item("File", "Save As...")->Click();
    EXPECT_EQ(ReadFontFile(Folder.PathOf("big.bdf")).Letters, MainFont.Letters);
    EXPECT_FALSE(EditHistory.Modified());
}

// New from a typeface at a size an FF_1 file cannot hold asks before the font is made: Yes makes
// it at the largest size that fits, No keeps the size and offers BDF to save it.
TEST_F(FileCommands, NewFromATypefaceTooLargeForFf1OffersTheLargestSizeThatFits) {
    const std::vector<std::string> Families = InstalledTypefaces();
    const auto DejaVu = std::find(Families.begin(), Families.end(), "DejaVu Sans");
    // The query below takes the typeface's position in this list, so the test cannot go on without
    // finding it.
    ASSERT_NE(DejaVu, Families.end());
    const int Largest = LargestFf1Size("DejaVu Sans", 100);
    ASSERT_GT(Largest, 20);
    // Checks the limit from both sides: the size found fits and one pixel more does not.
    EXPECT_TRUE(FitsFf1(FontFromTypeface("DejaVu Sans", Largest)));
    EXPECT_FALSE(FitsFf1(FontFromTypeface("DejaVu Sans", Largest + 1)));
    for (const TMsgDlgBtn Answer : {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) {
        // The first round leaves an unsaved font. Without this mark the second would also ask
        // about saving it, and the count of one question would fail.
        EditHistory.MarkSaved();
        // The two answers are the typeface's position in the list and the size of 100 pixels,
        // which is above the limit.
        TQueryAnswerer Query({static_cast<int>(DejaVu - Families.begin()), 100});
        TQuestionAnswerer Answers(Answer);
        Item("File", "New from a typeface...")->Click();
        const std::string Sizes = "DejaVu Sans at 100 pixels is more than an FF_1 file holds; it "
                                  "holds this typeface up to " +
                                  std::to_string(Largest) + " pixels.";
        ASSERT_EQ(Answers.Questions.size(), 1u);
        EXPECT_EQ(Answers.Questions[0].rfind(Sizes, 0), 0u) << Answers.Questions[0];
        EXPECT_EQ(FitsFf1(MainFont), Answer == TMsgDlgBtn::mbYes);
        EXPECT_TRUE(EditHistory.Modified());
        // Keeping the size means FF_1 cannot hold the font, so the note says how to save it and
        // the save dialog is already set to kind 2, BDF.
        if (Answer == TMsgDlgBtn::mbNo) {
            EXPECT_EQ(Commands().Status->Text(TStatusLine::Note), Sizes + " Save it as BDF.");
            EXPECT_EQ(Commands().SaveDialog->FilterIndex, 2);
        }
    }
}

TEST_F(FileCommands, NewAsksForTheHeightAndStartsAnEmptyFont) {
    OpenMain();
    TQueryAnswerer Answer({20});
    Press(Qt::Key_N);
    // Stops the test before the first query is looked at, in case none was asked.
    ASSERT_EQ(Answer.Asked.size(), 1u);
    EXPECT_EQ(Answer.Asked[0].Fields[0].Minimum, 1);
    EXPECT_EQ(Answer.Asked[0].Fields[0].Maximum, 254);
    EXPECT_EQ(MainFont, EmptyFont(20));
    EXPECT_EQ(FontFileName, "");
    // An empty font has nothing to lose yet, and with no file behind it there is nothing to revert
    // to.
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_FALSE(Item("File", "Revert")->Enabled());
}

TEST_F(FileCommands, CancellingNewKeepsTheFont) {
    OpenMain();
    const Ttipofont1 Before = MainFont;
    // An empty list of answers stands for cancelling the query.
    TQueryAnswerer Cancel({});
    Item("File", "New...")->Click();
    EXPECT_EQ(MainFont, Before);
}

// A font of another kind opens unsaved under its own name with ".ff1"; a file of that name that
// was there before is another font's, which its first Save, a Save As, does not write over
// unasked.
TEST_F(FileCommands, OpenReadsBdfUnsavedUnderItsNameWithFf1) {
    OpenMain();
    Ttipofont1 Source;
    const TBytes Other = OtherFont.Build();
    LoadFont(Folder.Write("other.ff1", Other), Source);
    WriteFontFile(Folder.PathOf("other.bdf"), Source);
    AnswerFontDialogWith(Folder.PathOf("other.bdf"));
    TakePreviews();
    Item("File", "Open...")->Click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window->Handle()));
    EXPECT_EQ(MainFont.Letters, Source.Letters);
    EXPECT_EQ(FontFileName, Folder.PathOf("other.ff1"));
    EXPECT_TRUE(Window->btnSaveChar->Enabled());
    EXPECT_FALSE(EditHistory.CanUndo());
    EXPECT_FALSE(Item("File", "Revert")->Enabled());
    TQuestionAnswerer Asked(TQuestionAnswerer::Enter());
    AnswerSaveDialogWithItsProposal();
    Press(Qt::Key_S);
    EXPECT_EQ(Proposed, std::vector<std::string>{Folder.PathOf("other.ff1")});
    ASSERT_EQ(Asked.Questions.size(), 1u);
    EXPECT_EQ(Asked.Questions[0], "other.ff1 already exists. Do you want to replace it?");
    EXPECT_EQ(Folder.Read("other.ff1"), Other);
    EXPECT_TRUE(EditHistory.Modified());
}

// The preview shows what will come in before anything changes; each choice reads the file again.
TEST_F(FileCommands, ThePreviewShowsAStrikeAndWhatIsLeftOutBeforeAnythingChanges) {
    const std::string Terminus = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
    OpenMain();
    AnswerFontDialogWith(Terminus);
    TakePreviews([this](TImportPreviewForm& Preview) {
        EXPECT_EQ(RowsOf(Preview.Imported().Font), 12) << "the smallest strike first";
        EXPECT_TRUE(Preview.lblLeftOut->Caption().starts_with(
            "Left out: 1,171 glyphs of characters past code 126 (U+00A0 to U+FFFD)"))
            << Preview.lblLeftOut->Caption();
        EXPECT_TRUE(Preview.lblAbout->Caption().starts_with("127 glyphs placed from Unicode"))
            << Preview.lblAbout->Caption();
        EXPECT_TRUE(static_cast<QLabel*>(Preview.lblLeftOut->Handle())
                        ->text()
                        .contains(QString::fromUtf8("(\u25C6 \u2592 \u2409")))
            << "the DEC special graphics are shown as themselves";
        EXPECT_TRUE(Preview.cbSize->Enabled());
        EXPECT_TRUE(Preview.cbInk->Enabled());
        EXPECT_EQ(MainFont, OnDisk("main.ff1")) << "the preview changed the font";
        Preview.cbSize->SetItemIndex(2);
        EXPECT_EQ(RowsOf(Preview.Imported().Font), 16);
    });
    Item("File", "Open...")->Click();
    EXPECT_EQ(RowsOf(MainFont), 16);
    EXPECT_EQ(FontFileName, "/usr/share/fonts/opentype/terminus/terminus-normal.ff1");
    const std::string Note =
        "Opened terminus-normal.otb as terminus-normal.ff1, not saved yet; left out: 1,171 glyphs "
        "of characters past code 126 (U+00A0 to U+FFFD); 27 glyphs of the DEC special graphics "
        "X11's fonts draw at codes 1 to 31 (◆ ▒ ␉ ␌ ␍ ␊ ° ± ␤ ␋ ┘ ┐ ┌ └ ┼ ─ ├ ┤ ┴ ┬ │ ≤ ≥ π ≠ £ "
        "·), which "
        "code page 850 has none of below code 127";
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note), Note);
    // The window cuts the note short; a click on it shows it whole.
    QLabel* Shown = nullptr;
    for (QLabel* Label : Window->Handle()->findChildren<QLabel*>())
        if (Label->accessibleName() == "Note")
            Shown = Label;
    ASSERT_NE(Shown, nullptr);
    ASSERT_LT(Shown->parentWidget()->width(),
              Shown->fontMetrics().horizontalAdvance(QString::fromStdString(Note)));
    QTest::mouseClick(Shown, Qt::LeftButton, {}, QPoint(10, Shown->height() / 2));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(), Note);
    QToolTip::hideText();
}

TEST_F(FileCommands, CancellingThePreviewKeepsTheFont) {
    OpenMain();
    const Ttipofont1 Before = MainFont;
    AnswerFontDialogWith("/usr/share/fonts/X11/misc/6x13.pcf.gz");
    Application->ModalRunner = [](TForm& Form) {
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
        auto& Preview = dynamic_cast<TImportPreviewForm&>(Form);
        EXPECT_FALSE(Preview.cbSize->Enabled()) << "a PCF font has one size";
        EXPECT_FALSE(Preview.cbLevels[0]->Enabled()) << "a PCF font has one bit a pixel";
        QTest::keyClick(Preview.cbInk->Handle(), Qt::Key_Escape);
    };
    Item("File", "Open...")->Click();
    EXPECT_EQ(MainFont, Before);
    EXPECT_EQ(FontFileName, Folder.PathOf("main.ff1"));
}

TEST_F(FileCommands, AFontOfAnotherKindSavesUnderItsName) {
    OpenMain();
    Ttipofont1 Source;
    LoadFont(Folder.Write("source.ff1", OtherFont.Build()), Source);
    WriteFontFile(Folder.PathOf("new.BDF"), Source);
    AnswerFontDialogWith(Folder.PathOf("new.BDF"));
    TakePreviews();
    Item("File", "Open...")->Click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window->Handle()));
    AnswerSaveDialogWithItsProposal();
    Press(Qt::Key_S);
    EXPECT_EQ(Proposed, std::vector<std::string>{Folder.PathOf("new.ff1")});
    EXPECT_EQ(OnDisk("new.ff1").Letters, Source.Letters);
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_TRUE(Item("File", "Revert")->Enabled());
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note), "Saved new.ff1 in " + FolderName());
    // From now on the font has a file of its own, which Save writes without asking.
    Window->SelectSlot(9);
    Click(Window->PaintBox_editchar, 10, 10);
    ASSERT_TRUE(EditHistory.Modified());
    Press(Qt::Key_S);
    EXPECT_EQ(Proposed.size(), 1u);
    EXPECT_FALSE(EditHistory.Modified());
}

// A copy of X11's 6x13 PCF in a folder of its own, opened, its "A" edited: a font with no FF_1
// file of its own yet.
class FirstSave : public FileCommands {
public:
    // What the roads to a save use.
    using EditorTest::Commands;
    using EditorTest::Folder;
    using EditorTest::Item;
    using EditorTest::Press;
    using EditorTest::Window;

protected:
    void OpenEditedPcf(const std::string& Into = "") {
        const std::string Source =
            Folder.PathOf(Into.empty() ? "6x13.pcf.gz" : Into + "/6x13.pcf.gz");
        std::filesystem::create_directories(std::filesystem::path(Source).parent_path());
        std::filesystem::copy_file("/usr/share/fonts/X11/misc/6x13.pcf.gz", Source);
        AnswerFontDialogWith(Source);
        TakePreviews();
        Press(Qt::Key_O);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window->Handle()));
        ASSERT_EQ(FontFileName, Folder.PathOf(Into.empty() ? "6x13.ff1" : Into + "/6x13.ff1"));
        QTest::keyClicks(Window->Edit1->Handle(), "A");
        Click(Window->PaintBox_editchar, 5, 5);
        ASSERT_TRUE(EditHistory.CanUndo());
        Edited = MainFont;
    }

    // The files of the folder, and of the folders in it, by their names in it.
    std::set<std::string> FilesThere() const {
        std::set<std::string> Names;
        const std::filesystem::path Root = FolderName();
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Root))
            if (Entry.is_regular_file())
                Names.insert(std::filesystem::relative(Entry.path(), Root).string());
        return Names;
    }

    Ttipofont1 Edited;
};

struct TSaveRoadCase {
    const char* Name;
    // Takes the road to a save; Save at "Save changes?" is answered for those that ask.
    std::function<void(FirstSave& Test)> Take;
    bool AsksToSaveChanges;
};

const TSaveRoadCase SaveRoads[] = {
    {"CtrlS", [](FirstSave& Test) { Test.Press(Qt::Key_S); }, false},
    {"FileSave", [](FirstSave& Test) { Test.Item("File", "Save")->Click(); }, false},
    {"SaveFf1Button",
     [](FirstSave& Test) { QTest::mouseClick(Test.Window->btnSaveChar->Handle(), Qt::LeftButton); },
     false},
    {"ClosingTheWindow", [](FirstSave& Test) { Test.Window->Close(); }, true},
    {"Quit", [](FirstSave& Test) { Test.Press(Qt::Key_Q); }, true},
    {"Open", [](FirstSave& Test) { Test.Press(Qt::Key_O); }, true},
    {"OpenFf1Button",
     [](FirstSave& Test) { QTest::mouseClick(Test.Window->btnOpenChar->Handle(), Qt::LeftButton); },
     true},
    {"New", [](FirstSave& Test) { Test.Press(Qt::Key_N); }, true},
    {"NewFromATypeface",
     [](FirstSave& Test) { Test.Item("File", "New from a typeface...")->Click(); }, true},
    {"Drop",
     [](FirstSave& Test) { Test.Commands().DropFiles({Test.Folder.PathOf("6x13.pcf.gz")}); }, true},
};

class FirstSaveRoads : public FirstSave, public ::testing::WithParamInterface<TSaveRoadCase> {};

// Every road to the first save of a font read from a file of another kind shows the save dialog,
// at the font's name beside the source; cancelled, it writes nothing and keeps the edits, and the
// window still asks about them when it closes.
TEST_P(FirstSaveRoads, ShowsTheSaveDialogAndWritesNothingWithoutIt) {
    OpenEditedPcf();
    AnswerSaveDialogWithItsProposal(false);
    TQuestionAnswerer Answers(TMsgDlgBtn::mbSave);
    TQueryAnswerer NoQuery({});
    const auto NoOpen = [](std::string&) {
        ADD_FAILURE() << "the font was dropped without a save";
        return false;
    };
    Commands().FontDialog->Chooser = NoOpen;
    Window->OpenDialog->Chooser = NoOpen;
    GetParam().Take(*this);
    EXPECT_EQ(Proposed, std::vector<std::string>{Folder.PathOf("6x13.ff1")});
    EXPECT_EQ(Answers.Questions, GetParam().AsksToSaveChanges
                                     ? std::vector<std::string>{"Save changes to 6x13.ff1?"}
                                     : std::vector<std::string>{});
    EXPECT_EQ(FilesThere(), std::set<std::string>{"6x13.pcf.gz"});
    EXPECT_EQ(MainFont, Edited);
    EXPECT_TRUE(EditHistory.Modified());
    EXPECT_TRUE(Window->Visible());
    TQuestionAnswerer Closing(TMsgDlgBtn::mbCancel);
    Window->Close();
    EXPECT_EQ(Closing.Questions, std::vector<std::string>{"Save changes to 6x13.ff1?"});
    EXPECT_TRUE(Window->Visible());
}

INSTANTIATE_TEST_SUITE_P(Roads, FirstSaveRoads, ::testing::ValuesIn(SaveRoads), CaseName);

// Taken, the first save writes the file chosen, which becomes the font's; the status bar says
// where it went.
TEST_F(FirstSave, WritesTheFileChosenAndSaysWhere) {
    OpenEditedPcf();
    AnswerSaveDialogWithItsProposal();
    Press(Qt::Key_S);
    EXPECT_EQ(OnDisk("6x13.ff1").Letters, Edited.Letters);
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note), "Saved 6x13.ff1 in " + FolderName());
}

// Sets an environment variable for the life of the object.
class TEnvironment {
public:
    TEnvironment(const char* Name, const std::string& Value) : Name(Name) {
        if (const char* Old = std::getenv(Name))
            Previous = Old;
        setenv(Name, Value.c_str(), 1);
    }
    ~TEnvironment() {
        if (Previous)
            setenv(Name, Previous->c_str(), 1);
        else
            unsetenv(Name);
    }

private:
    const char* Name;
    std::optional<std::string> Previous;
};

// A folder that no one may write into, for the life of the object.
class TReadOnlyFolder {
public:
    explicit TReadOnlyFolder(std::string Name) : Name(std::move(Name)) {
        std::filesystem::permissions(this->Name,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    ~TReadOnlyFolder() {
        std::filesystem::permissions(Name, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }

private:
    std::string Name;
};

// A source in a folder the user may not write, as the system's font folders are, has its first
// save proposed in the home folder; so has Save As of an FF_1 font there.
TEST_F(FirstSave, ProposesTheHomeFolderWhenTheSourcesCannotBeWritten) {
    std::filesystem::create_directories(Folder.PathOf("home"));
    const TEnvironment Home("HOME", Folder.PathOf("home"));
    OpenEditedPcf("system");
    Folder.Write("system/font.ff1", OtherFont.Build());
    const TReadOnlyFolder System(Folder.PathOf("system"));
    AnswerSaveDialogWithItsProposal();
    Press(Qt::Key_S);
    EXPECT_EQ(Proposed, std::vector<std::string>{Folder.PathOf("home/6x13.ff1")});
    EXPECT_EQ(OnDisk("home/6x13.ff1").Letters, Edited.Letters);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note),
              "Saved 6x13.ff1 in " + Folder.PathOf("home"));

    AnswerOpenDialogWith(Folder.PathOf("system/font.ff1"));
    ClickOpen();
    ASSERT_EQ(FontFileName, Folder.PathOf("system/font.ff1"));
    AnswerSaveDialogWithItsProposal(false);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Proposed.back(), Folder.PathOf("home/font.ff1"));
}

// The system's own save dialog opens on the name proposed; closed with Escape, it saves nothing.
TEST_F(FirstSave, TheSaveDialogOpensOnTheNameProposed) {
    OpenEditedPcf();
    QString Directory;
    QStringList Selected;
    QTimer::singleShot(0, [&] {
        QWidget* Shown = QApplication::activeModalWidget();
        auto* Dialog = qobject_cast<QFileDialog*>(Shown);
        if (Dialog == nullptr) {
            ADD_FAILURE() << "no save dialog shows";
            // Whatever shows instead must not wait for a user who never comes.
            if (Shown != nullptr)
                Shown->close();
            return;
        }
        Directory = Dialog->directory().absolutePath();
        Selected = Dialog->selectedFiles();
        QTest::keyClick(Dialog, Qt::Key_Escape);
    });
    Press(Qt::Key_S);
    EXPECT_EQ(Directory.toStdString(), FolderName());
    EXPECT_EQ(Selected, QStringList{QString::fromStdString(Folder.PathOf("6x13.ff1"))});
    EXPECT_EQ(FilesThere(), std::set<std::string>{"6x13.pcf.gz"});
    EXPECT_TRUE(EditHistory.Modified());
}

// A null Contents means that the file is not created. MessageStart is looked for anywhere in the
// message, as these names carry no folder.
struct TBadImportCase {
    const char* Name;
    const char* File;
    const char* Contents;
    const char* MessageStart;
};

const TBadImportCase BadImports[] = {
    {"NotText", "bad.txt", "hello\n", "bad.txt:1: expected \"height N\""},
    {"NotBdf", "bad.bdf", "hello\n", "bad.bdf\": FreeType finds no font in it"},
    {"Gif", "font.gif", "", "A font is opened as FF_1 (.ff1), BDF (.bdf)"},
    {"EmptyPng", "font.png", "", "as a PNG picture: it is not a PNG picture"},
    {"Missing", "missing.txt", nullptr, "Cannot open file \""},
};

class FileCommandsBadImport : public FileCommands,
                              public ::testing::WithParamInterface<TBadImportCase> {};

TEST_P(FileCommandsBadImport, IsRefusedAndKeepsTheFont) {
    OpenMain();
    EditPixel();
    const Ttipofont1 Before = MainFont;
    std::string Path = Folder.PathOf(GetParam().File);
    if (GetParam().Contents != nullptr) {
        const std::string Contents = GetParam().Contents;
        Folder.Write(GetParam().File, TBytes(Contents.begin(), Contents.end()));
    }
    AnswerFontDialogWith(Path);
    TQuestionAnswerer Discard(TMsgDlgBtn::mbDiscard);
    TMessageCatcher Catcher;
    Item("File", "Open...")->Click();
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_NE(Catcher.Messages[0].find(GetParam().MessageStart), std::string::npos)
        << Catcher.Messages[0];
    EXPECT_EQ(MainFont, Before);
    EXPECT_EQ(FontFileName, Folder.PathOf("main.ff1"));
    EXPECT_TRUE(EditHistory.Modified());
}

INSTANTIATE_TEST_SUITE_P(Files, FileCommandsBadImport, ::testing::ValuesIn(BadImports), CaseName);

TEST_F(FileCommands, RevertReloadsTheFontsFile) {
    OpenMain();
    EditPixel();
    TQuestionAnswerer Discard(TMsgDlgBtn::mbDiscard);
    Item("File", "Revert")->Click();
    // The reloaded font has to equal the file, which still lacks the edit because it was discarded
    // and not saved.
    EXPECT_EQ(MainFont, OnDisk("main.ff1"));
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_FALSE(Window->btnSaveChar->Enabled());
}

TEST_F(FileCommands, RevertNeedsAFile) {
    // Before a font is opened there is no file to reload, so the item starts out disabled.
    EXPECT_FALSE(Item("File", "Revert")->Enabled());
    OpenMain();
    EXPECT_TRUE(Item("File", "Revert")->Enabled());
}

TEST_F(FileCommands, HelpListsTheShortcutsAndTheVersion) {
    TQuestionAnswerer Answerer(TMsgDlgBtn::mbOK);
    // F1 is pressed without a modifier. The answerer records the shortcut list first and the About
    // text second, and the checks below rely on that order.
    Press(Qt::Key_F1, Qt::NoModifier);
    Item("Help", "About Tessolvane")->Click();
    ASSERT_EQ(Answerer.Questions.size(), 2u);
    for (const char* Line : {"File > Save: Ctrl+S", "File > Save As...: Ctrl+Shift+S",
                             "Edit > Redo: Ctrl+Shift+Z, Ctrl+Y", "File > Quit: Ctrl+Q",
                             "View > Font table: Ctrl+Shift+T", "In the font table:"})
        EXPECT_NE(Answerer.Questions[0].find(Line), std::string::npos) << Line;
    // The literals are joined while compiling, so the version macro has to expand to a string
    // literal.
    EXPECT_NE(Answerer.Questions[1].find("Tessolvane " TESSOLVANE_VERSION), std::string::npos);
}

} // namespace
