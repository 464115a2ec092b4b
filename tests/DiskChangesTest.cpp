// The font's file changed on disk by another program while it is open: Save asks before it
// replaces that version, and coming back to the window reloads it or asks.

#include "editor/views/StatusLine.h"
#include "font/FontReader.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QApplication>
#include <filesystem>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Ours: slot 2 holds a glyph; theirs, as another program wrote it: slot 2 holds another of the
// same size, so that the files differ only in their bytes.
const TRows OurGlyph = {{1, 2, 3}, {0, 3, 2}};
const TRows TheirGlyph = {{3, 3, 3}, {1, 1, 1}};

class DiskChanges : public EditorTest {
protected:
    void OpenAndEdit(bool Edit = true) {
        OpenFont(TFontBuilder().Height(2).Glyph(2, OurGlyph));
        Click(Window->PaintBox, 2 * 4 + 1, 0);
        if (Edit)
            Item("Glyph", "Flip horizontally")->Click();
    }

    std::string Path() const { return Folder.PathOf("font.ff1"); }

    // Another program rewrites the file: the same size, the same time of writing, other bytes.
    void TheyRewriteIt() {
        const auto Written = std::filesystem::last_write_time(Path());
        Folder.Write("font.ff1", TFontBuilder().Height(2).Glyph(2, TheirGlyph).Build());
        std::filesystem::last_write_time(Path(), Written);
    }

    TLetter OnDisk() {
        Ttipofont1 Font;
        LoadFont(Path(), Font);
        return Font.Letters[2];
    }
};

struct TSaveCase {
    const char* Name;
    TMsgDlgBtn Answer;
    // The file holds our glyph after the save, and the font has no unsaved edits.
    bool Replaced;
    // Save As was offered the font, and wrote it to a file of its own.
    bool SavedElsewhere;
};

const TSaveCase SaveCases[] = {
    {"SaveAnywayReplacesTheirVersion", TMsgDlgBtn::mbSaveAnyway, true, false},
    {"CancelKeepsTheirVersionAndTheEdits", TMsgDlgBtn::mbCancel, false, false},
    {"SaveAsWritesElsewhere", TMsgDlgBtn::mbSaveAs, false, true},
};

class DiskChangesSave : public DiskChanges, public ::testing::WithParamInterface<TSaveCase> {};

TEST_P(DiskChangesSave, SaveAsksBeforeReplacingAVersionWrittenMeanwhile) {
    OpenAndEdit();
    const TLetter Ours = MainFont.Letters[2];
    TheyRewriteIt();
    Commands().SaveDialog->Chooser = [this](std::string& FileName, int&) {
        FileName = Folder.PathOf("mine.ff1");
        return true;
    };
    TQuestionAnswerer Answers(GetParam().Answer);
    Item("File", "Save")->Click();
    EXPECT_EQ(Answers.Questions,
              std::vector<std::string>{"font.ff1 changed on disk since you opened it"});
    EXPECT_EQ(OnDisk() == Ours, GetParam().Replaced);
    EXPECT_EQ(EditHistory.Modified(), !GetParam().Replaced && !GetParam().SavedElsewhere);
    EXPECT_EQ(std::filesystem::exists(Folder.PathOf("mine.ff1")), GetParam().SavedElsewhere);
}

INSTANTIATE_TEST_SUITE_P(Answers, DiskChangesSave, ::testing::ValuesIn(SaveCases), CaseName);

// Nothing changed on disk, or the file is gone: Save writes without a question, and a save makes
// the version written the one later saves compare with.
TEST_F(DiskChanges, SaveAsksNothingWhenNothingElseWroteTheFile) {
    OpenAndEdit();
    TQuestionAnswerer Answers(TMsgDlgBtn::mbCancel);
    Item("File", "Save")->Click();
    Item("Glyph", "Flip vertically")->Click();
    Item("File", "Save")->Click();
    std::filesystem::remove(Path());
    Item("Glyph", "Flip vertically")->Click();
    Item("File", "Save")->Click();
    EXPECT_TRUE(Answers.Questions.empty());
    EXPECT_EQ(OnDisk(), MainFont.Letters[2]);
    EXPECT_FALSE(EditHistory.Modified());
}

// With no unsaved edits, coming back to the window shows the file as it is now, and says so.
TEST_F(DiskChanges, ComingBackReloadsAFontWithoutEdits) {
    OpenAndEdit(false);
    TheyRewriteIt();
    TQuestionAnswerer Answers(TMsgDlgBtn::mbCancel);
    Activate();
    EXPECT_TRUE(Answers.Questions.empty());
    EXPECT_EQ(MainFont.Letters[2], OnDisk());
    EXPECT_EQ(FontFileName, Path());
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note),
              "font.ff1 changed on disk and was reloaded");
    Item("Glyph", "Clear")->Click();
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Note), "") << "until the next edit";
}

struct TComeBackCase {
    const char* Name;
    TMsgDlgBtn Answer;
    bool Reloaded;
};

const TComeBackCase ComeBackCases[] = {
    {"KeepMine", TMsgDlgBtn::mbKeepMine, false},
    {"Reload", TMsgDlgBtn::mbReload, true},
};

class DiskChangesComeBack : public DiskChanges,
                            public ::testing::WithParamInterface<TComeBackCase> {};

// With unsaved edits the user chooses; a version kept over is not asked about again on coming
// back, but Save still asks before replacing it.
TEST_P(DiskChangesComeBack, WithUnsavedEditsTheUserChooses) {
    OpenAndEdit();
    const Ttipofont1 Ours = MainFont;
    TheyRewriteIt();
    TQuestionAnswerer Answers(GetParam().Answer);
    Activate();
    Activate();
    ASSERT_EQ(Answers.Questions.size(), 1u);
    EXPECT_EQ(Answers.Questions[0], "font.ff1 changed on disk since you opened it. Keep your "
                                    "edits, or reload the file and lose them?");
    EXPECT_EQ(MainFont.Letters[2] == OnDisk(), GetParam().Reloaded);
    EXPECT_EQ(MainFont == Ours, !GetParam().Reloaded);
    EXPECT_EQ(EditHistory.Modified(), !GetParam().Reloaded);
    if (!GetParam().Reloaded) {
        Item("File", "Save")->Click();
        EXPECT_EQ(Answers.Questions.size(), 2u) << "Save asks";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DiskChangesComeBack, ::testing::ValuesIn(ComeBackCases),
                         CaseName);

// A file that another program left as no FF_1 font is reported once, and the font stays.
TEST_F(DiskChanges, AFileBrokenOnDiskIsReportedOnceAndTheFontStays) {
    OpenAndEdit(false);
    const Ttipofont1 Opened = MainFont;
    Folder.Write("font.ff1", {1, 2, 3});
    TMessageCatcher Catcher;
    Activate();
    Activate();
    EXPECT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(MainFont, Opened);
}

} // namespace
