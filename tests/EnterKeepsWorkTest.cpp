// Every question that can drop work answers Enter with the answer that keeps it: a key pressed in
// haste loses nothing.

#include "editor/program/RecoveryKeeper.h"
#include "editor/program/RecoveryOffer.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "recovery/RecoveryFile.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QApplication>
#include <filesystem>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Drives the editor window into situations where unsaved edits or a file on disk are at stake, and
// checks what Enter does there. Each row of a table prepares the situation, triggers the question
// and then tests that the work survived; one parameterized test runs them all. The fixture's
// helpers record the expected font and file bytes as they set things up, so they must run before
// the checks that compare against them. Separate tests cover saving over a read-only file and what
// becomes of a recovery file.
const TRows OurGlyph = {{1, 2, 3}, {0, 3, 2}};
const TRows TheirGlyph = {{3, 3, 3}, {1, 1, 1}};

// The using declarations make these names public because the table's lambdas are not members and
// reach the fixture from outside.
class EnterKeepsWork : public EditorTest {
public:
    using EditorTest::Activate;
    using EditorTest::Commands;
    using EditorTest::Folder;
    using EditorTest::Item;
    using EditorTest::Window;

    // A font opened from font.ff1 with slot 2 selected and flipped: an unsaved edit.
    void OpenAndEdit() {
        OpenFont(TFontBuilder().Height(2).Glyph(2, OurGlyph));
        // The click must come before the flip, which acts on the selected slot.
        Click(Window->PaintBox, 2 * 4 + 1, 0);
        // The rows 1 2 3 and 0 3 2 become 3 2 1 and 2 3 0. A glyph with mirrored rows would flip
        // onto itself and leave no edit to lose.
        Item("Glyph", "Flip horizontally")->Click();
        Edited = MainFont;
    }

    // Another program rewrites the file with the same size and time of writing.
    void TheyRewriteIt() {
        // Read before the write, which would replace it, and put back afterwards. Both glyphs are
        // 3 by 2, so only the contents can give the change away.
        const auto Written = std::filesystem::last_write_time(Path("font.ff1"));
        Folder.Write("font.ff1", TFontBuilder().Height(2).Glyph(2, TheirGlyph).Build());
        std::filesystem::last_write_time(Path("font.ff1"), Written);
        Theirs = Folder.Read("font.ff1");
    }

    void SaveAsOver(const std::string& Name) {
        // Name is captured by value because the dialog keeps the lambda after this method returns.
        Commands().SaveDialog->Chooser = [this, Name](std::string& FileName, int&) {
            FileName = Path(Name);
            return true;
        };
        Item("File", "Save As...")->Click();
    }

    // A run that ended without warning left an edited font over font.ff1.
    void LeaveRecovery() {
        Keeper = std::make_unique<TRecoveryKeeper>(Path("state"), MainDocument, *Commands().Status);
        const std::string FileName =
            Folder.Write("font.ff1", TFontBuilder().Height(2).Glyph(2, OurGlyph).Build());
        // The identity is taken once the font is on disk, so the record describes the file as it
        // stands now.
        TRecoveryRecord Record{{}, FileName, FileIdentityOf(FileName), 1765000000};
        LoadFont(FileName, Record.Font);
        // Changes one code of slot 2 from 1 to 0. Without a difference from the file there would
        // be nothing to recover and no question.
        Record.Font.Letters[2].Code(0, 0) = 0;
        Edited = Record.Font;
        std::filesystem::create_directories(Path("state"));
        WriteRecoveryFile(Path("state/left.recovery"), Record);
    }

    // Both halves matter: the right font marked as unmodified could later be dropped without a
    // question.
    bool EditsKept() const { return MainFont == Edited && EditHistory.Modified(); }

    std::string Path(const std::string& Name) const { return Folder.PathOf(Name); }

    Ttipofont1 Edited;
    // The bytes the file at stake must still hold after the question, whoever wrote them.
    TBytes Theirs;
    // Null until LeaveRecovery runs, so only tests that call it first may dereference this.
    std::unique_ptr<TRecoveryKeeper> Keeper;
};

struct TQuestionCase {
    const char* Name;
    // Plain function pointers take only lambdas without captures, so everything a row needs comes
    // through Test.
    void (*Prepare)(EnterKeepsWork& Test);
    void (*Ask)(EnterKeepsWork& Test);
    // The answer Enter must give to the first question asked.
    TMsgDlgBtn Enter;
    bool (*Kept)(EnterKeepsWork& Test);
};

const TQuestionCase QuestionCases[] = {
    {"DropEditsForANewFont", [](EnterKeepsWork& T) { T.OpenAndEdit(); },
     [](EnterKeepsWork& T) {
         // Supplies 12 to a value prompt and has to stay in scope while the click runs.
         TQueryAnswerer Height({12});
         T.Item("File", "New...")->Click();
     },
     TMsgDlgBtn::mbCancel, [](EnterKeepsWork& T) { return T.EditsKept(); }},
    {"ReloadAFileChangedOnDisk",
     [](EnterKeepsWork& T) {
         // The edit comes first because it puts font.ff1 on disk, and the rewrite starts by
         // reading that file's time.
         T.OpenAndEdit();
         T.TheyRewriteIt();
     },
     [](EnterKeepsWork& T) { T.Activate(); }, TMsgDlgBtn::mbKeepMine,
     [](EnterKeepsWork& T) { return T.EditsKept() && T.Folder.Read("font.ff1") == T.Theirs; }},
    {"SaveOverAFileChangedOnDisk",
     [](EnterKeepsWork& T) {
         T.OpenAndEdit();
         T.TheyRewriteIt();
     },
     [](EnterKeepsWork& T) { T.Item("File", "Save")->Click(); }, TMsgDlgBtn::mbCancel,
     [](EnterKeepsWork& T) { return T.EditsKept() && T.Folder.Read("font.ff1") == T.Theirs; }},
    {"ReplaceAnotherFileWithSaveAs",
     [](EnterKeepsWork& T) {
         T.OpenAndEdit();
         // Three known bytes are enough to show whether the save touched the file.
         T.Folder.Write("other.ff1", {1, 2, 3});
     },
     [](EnterKeepsWork& T) { T.SaveAsOver("other.ff1"); }, TMsgDlgBtn::mbNo,
     [](EnterKeepsWork& T) {
         return T.EditsKept() && T.Folder.Read("other.ff1") == TBytes{1, 2, 3};
     }},
    {"SaveOverAReadOnlyFile",
     [](EnterKeepsWork& T) {
         T.OpenAndEdit();
         T.Theirs = T.Folder.Read("font.ff1");
         // This replaces the whole mode, leaving only the owner's right to read, so the file can
         // still be read back for the check.
         std::filesystem::permissions(T.Path("font.ff1"), std::filesystem::perms::owner_read);
     },
     [](EnterKeepsWork& T) { T.Item("File", "Save")->Click(); }, TMsgDlgBtn::mbNo,
     [](EnterKeepsWork& T) { return T.EditsKept() && T.Folder.Read("font.ff1") == T.Theirs; }},
    {"WriteGlyphCodesIntoAReadOnlyFile",
     [](EnterKeepsWork& T) {
         T.OpenAndEdit();
         T.Theirs = T.Folder.Read("font.ff1");
         std::filesystem::permissions(T.Path("font.ff1"), std::filesystem::perms::owner_read);
     },
     [](EnterKeepsWork& T) { Dispatch([&] { T.Window->btnSaveLFLClick(nullptr); }); },
     TMsgDlgBtn::mbNo,
     [](EnterKeepsWork& T) { return T.EditsKept() && T.Folder.Read("font.ff1") == T.Theirs; }},
    {"SaveAsOverAReadOnlyFile",
     [](EnterKeepsWork& T) {
         T.OpenAndEdit();
         // Written before the mode is changed, while the file can still be created and filled.
         T.Folder.Write("other.ff1", {1, 2, 3});
         T.Theirs = {1, 2, 3};
         std::filesystem::permissions(T.Path("other.ff1"), std::filesystem::perms::owner_read);
     },
     [](EnterKeepsWork& T) { T.SaveAsOver("other.ff1"); }, TMsgDlgBtn::mbNo,
     [](EnterKeepsWork& T) { return T.EditsKept() && T.Folder.Read("other.ff1") == T.Theirs; }},
    {"RecoverTheEditsOfARunThatEnded", [](EnterKeepsWork& T) { T.LeaveRecovery(); },
     [](EnterKeepsWork& T) { OfferRecovery(T.Commands(), *T.Keeper, ""); }, TMsgDlgBtn::mbRecover,
     [](EnterKeepsWork& T) { return T.EditsKept(); }},
};

class EnterKeepsWorkCase : public EnterKeepsWork,
                           public ::testing::WithParamInterface<TQuestionCase> {};

TEST_P(EnterKeepsWorkCase, TheFirstQuestionOffersTheAnswerThatKeepsTheWork) {
    GetParam().Prepare(*this);
    // Created after Prepare and before Ask, so the first answer recorded belongs to the question
    // under test.
    TQuestionAnswerer Answers(TQuestionAnswerer::Enter());
    GetParam().Ask(*this);
    // Stops the test here, since calling front on an empty vector is undefined.
    ASSERT_FALSE(Answers.Answers.empty()) << "nothing was asked";
    EXPECT_EQ(Answers.Answers.front(), GetParam().Enter) << Answers.Questions.front();
    EXPECT_TRUE(GetParam().Kept(*this));
}

INSTANTIATE_TEST_SUITE_P(Questions, EnterKeepsWorkCase, ::testing::ValuesIn(QuestionCases),
                         CaseName);

// Asked about a read-only font file, the user may save over it all the same; it stays read-only.
TEST_F(EnterKeepsWork, AReadOnlyFileIsSavedWhenTheUserSaysSoAndKeepsItsMode) {
    OpenAndEdit();
    std::filesystem::permissions(Path("font.ff1"), std::filesystem::perms::owner_read);
    TQuestionAnswerer Answers(TMsgDlgBtn::mbYes);
    Item("File", "Save")->Click();
    // Comparing the whole list also proves that nothing else was asked.
    EXPECT_EQ(Answers.Questions, std::vector<std::string>{"font.ff1 is read-only. Save anyway?"});
    Ttipofont1 Saved;
    // Loads the file again, so the check rests on what reached the disk and not on the font in
    // memory.
    LoadFont(Path("font.ff1"), Saved);
    EXPECT_EQ(Saved, Edited);
    EXPECT_FALSE(EditHistory.Modified());
    EXPECT_EQ(std::filesystem::status(Path("font.ff1")).permissions(),
              std::filesystem::perms::owner_read);
}

// A save killed between writing the file and removing the recovery file left edits the file
// already holds: the next start removes it without a question and opens nothing.
TEST_F(EnterKeepsWork, ARecoveryFileThatTheFontsFileAlreadyHoldsGoesWithoutAQuestion) {
    LeaveRecovery();
    // Edited is a copy of the recovery record's font, so both files now hold the same font,
    // although the record's identity was taken before this write.
    SaveFont(Path("font.ff1"), Edited);
    TQuestionAnswerer Answers(TQuestionAnswerer::Enter());
    EXPECT_EQ(OfferRecovery(Commands(), *Keeper, ""), TRecovered::Nothing);
    EXPECT_TRUE(Answers.Questions.empty());
    // The recovery file must be gone too, or a later start would find it again.
    EXPECT_TRUE(FindLeftRecoveries(Path("state")).empty());
    EXPECT_FALSE(EditHistory.Modified());
}

// A recovered font shows where its edits are: the first slot whose glyph they changed.
TEST_F(EnterKeepsWork, ARecoveredFontSelectsTheFirstSlotItsEditsChanged) {
    LeaveRecovery();
    TQuestionAnswerer Answers(TQuestionAnswerer::Enter());
    OfferRecovery(Commands(), *Keeper, "");
    // LeaveRecovery changes a code in slot 2 alone, so that is the first slot that differs.
    EXPECT_EQ(SelectedGlyph, 2);
    EXPECT_EQ(Window->Label1->Caption(), "2");
}

} // namespace
