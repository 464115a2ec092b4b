// At start, the unsaved edits of runs that ended without warning are offered back; while the
// editor runs, its recovery file follows the edits and goes once nothing is unsaved.

#include "editor/program/RecoveryOffer.h"
#include "editor/program/RecoveryKeeper.h"
#include "editor/views/StatusLine.h"
#include "font/FontReader.h"
#include "tests/support/EditorFixture.h"

#include <deque>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Answers the questions in turn, keeping each text and the buttons it offered.
class TAnswers {
public:
    // Swaps the application's asker for one that reads this object's queue and keeps the old one
    // to put back. The lambda holds "this", so the object must stay where it was built, and the
    // newest of several must go first.
    explicit TAnswers(std::deque<TMsgDlgBtn> Answers)
        : Answers(std::move(Answers)), Previous(Application->MessageAsker) {
        Application->MessageAsker = [this](const std::string&, const std::string& Text, TMsgDlgType,
                                           const std::vector<TMsgDlgBtn>& Buttons) {
            // The question is recorded before an answer is looked for, so one that nobody queued
            // an answer for still shows up in Asked and in its size.
            Asked.push_back({Text, Buttons});
            if (this->Answers.empty())
                return TMsgDlgBtn::mbCancel;
            // The parameter Answers is moved from and gone once the constructor returns; "this->"
            // makes the lambda use the member, which lives as long as the asker does.
            const TMsgDlgBtn Answer = this->Answers.front();
            this->Answers.pop_front();
            return Answer;
        };
    }
    // Without this the application would go on calling a lambda whose object is dead.
    ~TAnswers() { Application->MessageAsker = Previous; }

    // The buttons are kept with the text because the offer changes: Recover is among them only
    // until one font has been recovered.
    struct TAsked {
        std::string Text;
        std::vector<TMsgDlgBtn> Buttons;
    };
    std::vector<TAsked> Asked;

private:
    std::deque<TMsgDlgBtn> Answers;
    TApplication::TMessageAsker Previous;
};

// Cell (1, 1) is 0 here, and both LeaveEdits and OpenAndEdit change that cell, so an edited font
// differs from its file in exactly one known place.
const TRows Glyph = {{1, 2}, {3, 0}};

// The tests work from two sides. Some put a record in the state folder as an earlier run would
// have left it, queue answers and call OfferRecovery, then look at the window, the folder and the
// keeper's session. Others open and edit a font in this run and call KeepNow, instead of waiting
// for the timed write, to see when the session has a file.
class RecoveryOffer : public EditorTest {
protected:
    RecoveryOffer() {
        Keeper = std::make_unique<TRecoveryKeeper>(StateFolder(), MainDocument, *Commands().Status);
    }
    // The keeper was given the status line of the base fixture, so it goes before the base class
    // takes its own parts down.
    ~RecoveryOffer() override { Keeper.reset(); }

    std::string StateFolder() const { return Folder.PathOf("state"); }

    // A run that ended without warning left this font, edited over the file written here.
    TRecoveryRecord LeaveEdits(const std::string& Stem, std::int64_t ChangedAt = 1765000000) {
        const std::string FileName =
            Folder.Write(Stem + ".ff1", TFontBuilder().Height(2).Glyph(5, Glyph).Build());
        // The identity is taken while the file is as just written. A test that rewrites the file
        // afterwards makes the two differ, which is what Save must notice.
        TRecoveryRecord Record{{}, FileName, FileIdentityOf(FileName), ChangedAt};
        LoadFont(FileName, Record.Font);
        // Only the record gets the 2; the file on disk still holds 0 there. That is how a test
        // tells recovered edits from a font merely read again from its file.
        Record.Font.Letters[5].Code(1, 1) = 2;
        fs::create_directories(StateFolder());
        WriteRecoveryFile(Folder.PathOf("state/" + Stem + ".recovery"), Record);
        return Record;
    }

    // Counts what a next start would offer. The running keeper's own file is not among them: after
    // a Recover this gives 0 while the session still keeps its file.
    std::size_t LeftFiles() { return FindLeftRecoveries(StateFolder()).size(); }

    // Opens a font of one glyph, in slot 5, and toggles a pixel of it.
    void OpenAndEdit() {
        OpenFont(TFontBuilder().Height(2).Glyph(5, Glyph));
        Window->SelectSlot(5);
        Click(Window->PaintBox_editchar, 1, 1);
    }

    // Held by pointer so that a test can put a keeper on another folder in its place.
    std::unique_ptr<TRecoveryKeeper> Keeper;
};

TEST_F(RecoveryOffer, RecoverGivesBackTheFontUnsavedUnderItsOwnFileWhichStaysAsItWas) {
    const TRecoveryRecord Left = LeaveEdits("serif");
    const TBytes FileBefore = Folder.Read("serif.ff1");
    TAnswers Answers({TMsgDlgBtn::mbRecover});
    EXPECT_EQ(OfferRecovery(Commands(), *Keeper, ""), TRecovered::OtherFont);

    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_NE(Answers.Asked[0].Text.find("\"" + Left.FileName + "\""), std::string::npos)
        << Answers.Asked[0].Text;
    // The default ChangedAt lies several days inside this month, so the month is the same in every
    // time zone. The day is left out of the match.
    EXPECT_NE(Answers.Asked[0].Text.find("last changed 2025-12-"), std::string::npos)
        << Answers.Asked[0].Text;
    EXPECT_EQ(Answers.Asked[0].Buttons,
              (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbDiscard,
                                       TMsgDlgBtn::mbLater}));
    EXPECT_EQ(MainFont, Left.Font);
    EXPECT_TRUE(EditHistory.Modified());
    EXPECT_EQ(FontFileName, Left.FileName);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::File), "serif.ff1*");
    EXPECT_EQ(Folder.Read("serif.ff1"), FileBefore);
    // The run's own file holds the edits now; the left one is gone.
    ASSERT_TRUE(Keeper->Session().Keeps());
    // KeepNow was not called, so OfferRecovery itself must have written this file before it
    // returned.
    EXPECT_EQ(ReadRecoveryFile(Keeper->Session().FileName()).Font, Left.Font);
    EXPECT_EQ(LeftFiles(), 0u);
    // LeftFiles alone would also be 0 for a file renamed to something the search passes over, so
    // the path is looked at too.
    EXPECT_FALSE(fs::exists(Folder.PathOf("state/serif.recovery")));
}

TEST_F(RecoveryOffer, DiscardRemovesTheFileAndLaterKeepsItForTheNextStart) {
    // The times set the order of the questions: 200 is newer than 100, so this font is asked about
    // first and takes the first answer, Discard.
    LeaveEdits("discarded", 200);
    LeaveEdits("later", 100);
    TAnswers Answers({TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbLater});
    EXPECT_EQ(OfferRecovery(Commands(), *Keeper, ""), TRecovered::Nothing);
    ASSERT_EQ(Answers.Asked.size(), 2u);
    EXPECT_NE(Answers.Asked[0].Text.find("discarded.ff1"), std::string::npos);
    EXPECT_FALSE(fs::exists(Folder.PathOf("state/discarded.recovery")));
    EXPECT_TRUE(fs::exists(Folder.PathOf("state/later.recovery")));
    EXPECT_EQ(LeftFiles(), 1u);
    EXPECT_FALSE(EditHistory.Modified());
}

TEST_F(RecoveryOffer, AfterOneFontIsRecoveredTheOthersCanOnlyWait) {
    LeaveEdits("first", 200);
    LeaveEdits("second", 100);
    TAnswers Answers({TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbLater});
    OfferRecovery(Commands(), *Keeper, "");
    ASSERT_EQ(Answers.Asked.size(), 2u);
    // The editor holds one font, already taken by the first recovery, so the second question has
    // no Recover button and its file can only be dropped or left.
    EXPECT_EQ(Answers.Asked[1].Buttons,
              (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbLater}));
    EXPECT_EQ(FontFileName, Folder.PathOf("first.ff1"));
    EXPECT_TRUE(fs::exists(Folder.PathOf("state/second.recovery")));
}

TEST_F(RecoveryOffer, TheFileToOpenIsAskedAboutFirst) {
    LeaveEdits("newer", 200);
    const TRecoveryRecord Asked = LeaveEdits("argument", 100);
    TAnswers Answers({TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbLater});
    // The argument's record is the older one, 100 against 200, so its place at the front comes
    // from the argument and not from the time. The "./" in the path means that comparing the names
    // as plain text would not match them.
    EXPECT_EQ(OfferRecovery(Commands(), *Keeper, Folder.PathOf("./argument.ff1")),
              TRecovered::FileArgument);
    EXPECT_EQ(MainFont, Asked.Font);
}

TEST_F(RecoveryOffer, ADamagedFileIsReportedMovedAsideAndTheStartGoesOn) {
    LeaveEdits("whole");
    Folder.Write("state/broken.recovery", {'T', 'e', 's', 's'});
    // The report of the damaged file goes through the same asker and uses up an answer. It comes
    // after the offer of the whole file, hence Recover first and OK second.
    TAnswers Answers({TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbOK});
    EXPECT_EQ(OfferRecovery(Commands(), *Keeper, ""), TRecovered::OtherFont);
    ASSERT_EQ(Answers.Asked.size(), 2u);
    EXPECT_NE(Answers.Asked[1].Text.find("moved aside to \"" +
                                         Folder.PathOf("state/broken.recovery.damaged")),
              std::string::npos)
        << Answers.Asked[1].Text;
    EXPECT_NE(Answers.Asked[1].Text.find("not a Tessolvane recovery file"), std::string::npos);
    EXPECT_TRUE(fs::exists(Folder.PathOf("state/broken.recovery.damaged")));
    // The new name no longer ends in ".recovery", and the search does not find it, so the next
    // start does not report the same damage again.
    EXPECT_EQ(LeftFiles(), 0u);
}

TEST_F(RecoveryOffer, SaveAsksWhenTheFileChangedOnDiskSinceTheEditsWereMade) {
    LeaveEdits("serif");
    // The glyph moves from slot 5 to slot 6 after the record was made, so the file is no longer
    // the one whose identity the record holds.
    Folder.Write("serif.ff1", TFontBuilder().Height(2).Glyph(6, Glyph).Build());
    {
        // This asker ends with the block, so the one made after it counts only the questions that
        // Save asks.
        TAnswers Answers({TMsgDlgBtn::mbRecover});
        OfferRecovery(Commands(), *Keeper, "");
    }
    TAnswers Answers({TMsgDlgBtn::mbCancel});
    EXPECT_FALSE(Commands().Save());
    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_EQ(Answers.Asked[0].Text, "serif.ff1 changed on disk since you opened it");
}

TEST_F(RecoveryOffer, AFontWhoseFileWasDeletedMeanwhileIsSavedAgainAndItsRecoveryGoes) {
    const TRecoveryRecord Left = LeaveEdits("serif");
    fs::remove(Folder.PathOf("serif.ff1"));
    {
        TAnswers Answers({TMsgDlgBtn::mbRecover});
        OfferRecovery(Commands(), *Keeper, "");
    }
    TAnswers Answers({});
    EXPECT_TRUE(Commands().Save());
    // A missing file is not a changed one: there is nothing on disk to overwrite, so Save writes
    // without asking.
    EXPECT_TRUE(Answers.Asked.empty());
    Ttipofont1 Saved;
    LoadFont(Folder.PathOf("serif.ff1"), Saved);
    EXPECT_EQ(Saved.Letters, Left.Font.Letters);
    EXPECT_FALSE(Keeper->Session().Keeps());
}

// A font read from a file of another kind, killed before its first save, comes back with no FF_1
// file of its own: its first save still shows the save dialog, at its name, and writes nothing
// without it.
TEST_F(RecoveryOffer, AFontOfAnotherKindRecoveredIsFirstSavedThroughTheSaveDialog) {
    // With no identity in the record, the name is only a proposal for the save dialog and not a
    // file the font was read from.
    TRecoveryRecord Left{{}, Folder.PathOf("6x13.ff1"), std::nullopt, 1765000000};
    // The font goes through a file only to be loaded; the file is removed so that the record is
    // the one place that holds it.
    LoadFont(Folder.Write("font.ff1", TFontBuilder().Height(2).Glyph(5, Glyph).Build()), Left.Font);
    fs::remove(Folder.PathOf("font.ff1"));
    fs::create_directories(StateFolder());
    WriteRecoveryFile(Folder.PathOf("state/left.recovery"), Left);
    {
        TAnswers Answers({TMsgDlgBtn::mbRecover});
        OfferRecovery(Commands(), *Keeper, "");
    }
    ASSERT_EQ(MainFont, Left.Font);
    std::vector<std::string> Proposed;
    // FileName arrives holding the proposed name, and returning false cancels the dialog.
    Commands().SaveDialog->Chooser = [&Proposed](std::string& FileName, int&) {
        Proposed.push_back(FileName);
        return false;
    };
    Press(Qt::Key_S);
    EXPECT_EQ(Proposed, std::vector<std::string>{Folder.PathOf("6x13.ff1")});
    EXPECT_FALSE(fs::exists(Folder.PathOf("6x13.ff1")));
    EXPECT_TRUE(EditHistory.Modified());
    EXPECT_TRUE(Keeper->Session().Keeps()) << "the recovered edits lost their recovery file";
}

TEST_F(RecoveryOffer, TheRecoveryFileFollowsTheEditsAndGoesWhenNothingIsUnsaved) {
    OpenAndEdit();
    Keeper->KeepNow();
    ASSERT_TRUE(Keeper->Session().Keeps());
    EXPECT_EQ(ReadRecoveryFile(Keeper->Session().FileName()).Font, MainFont);
    // No KeepNow follows the undo: the file must go at once when the font is unmodified again,
    // while writing one after the redo does need the call.
    Item("Edit", "Undo")->Click();
    EXPECT_FALSE(Keeper->Session().Keeps()) << "the font is as its file holds it again";
    Item("Edit", "Redo")->Click();
    Keeper->KeepNow();
    EXPECT_TRUE(Keeper->Session().Keeps());
    EXPECT_TRUE(Commands().Save());
    EXPECT_FALSE(Keeper->Session().Keeps()) << "a saved font keeps a recovery file";
}

// Discard at "Save changes?" removes the recovery file before anything else happens: the open
// dialog that follows finds it gone, and cancelling that dialog, which keeps the edits in the
// window, does not bring it back.
TEST_F(RecoveryOffer, DiscardRemovesTheRecoveryFileBeforeAnythingElseHappens) {
    OpenAndEdit();
    Keeper->KeepNow();
    ASSERT_TRUE(Keeper->Session().Keeps());
    // Starts as true so that the test also fails if the open dialog is never reached.
    bool KeptWhileChoosing = true;
    Commands().FontDialog->Chooser = [&](std::string&) {
        KeptWhileChoosing = Keeper->Session().Keeps();
        return false;
    };
    TQuestionAnswerer Discard(TMsgDlgBtn::mbDiscard);
    Press(Qt::Key_O);
    ASSERT_EQ(Discard.Questions.size(), 1u);
    EXPECT_FALSE(KeptWhileChoosing);
    EXPECT_FALSE(Keeper->Session().Keeps());
    EXPECT_TRUE(EditHistory.Modified());
    // The next edit is work to keep again, with the edits the window still shows.
    Click(Window->PaintBox_editchar, 1, 1);
    Keeper->KeepNow();
    EXPECT_TRUE(Keeper->Session().Keeps());
}

// A font that came whole from a file of another kind or from a typeface is unsaved, but its
// recovery file waits for its first edit, and goes when the edits are taken back.
TEST_F(RecoveryOffer, AFontFromAnotherKindIsKeptOnceEdited) {
    Commands().FontDialog->Chooser = [](std::string& Name) {
        Name = "/usr/share/fonts/X11/misc/6x13.pcf.gz";
        return true;
    };
    TakePreviews();
    Press(Qt::Key_O);
    ASSERT_TRUE(EditHistory.Modified());
    Keeper->KeepNow();
    // Modified is true here and still no file is written: the keeper goes by edits made since the
    // font was read, not by whether the font is saved.
    EXPECT_FALSE(Keeper->Session().Keeps()) << "a font as it was read was kept";
    QTest::keyClicks(Window->Edit1->Handle(), "A");
    Click(Window->PaintBox_editchar, 1, 1);
    Keeper->KeepNow();
    EXPECT_TRUE(Keeper->Session().Keeps());
    Item("Edit", "Undo")->Click();
    EXPECT_FALSE(Keeper->Session().Keeps());
    TQuestionAnswerer Discard(TMsgDlgBtn::mbDiscard);
    TQueryAnswerer Typeface({0, 12});
    Item("File", "New from a typeface...")->Click();
    ASSERT_TRUE(EditHistory.Modified());
    Keeper->KeepNow();
    EXPECT_FALSE(Keeper->Session().Keeps()) << "a font as it was drawn was kept";
}

TEST_F(RecoveryOffer, AFailedWriteIsToldInTheStatusBarWithoutADialog) {
    // An ordinary file stands where the state folder's parent should be, so the folder cannot be
    // created, whatever rights the user running the test has.
    Folder.Write("file", {1});
    // Replaced before the font is opened, so that the edit below belongs to the keeper that cannot
    // write.
    Keeper = std::make_unique<TRecoveryKeeper>(Folder.PathOf("file/state"), MainDocument,
                                               *Commands().Status);
    OpenAndEdit();
    Keeper->KeepNow();
    EXPECT_FALSE(Keeper->Session().Keeps());
    EXPECT_NE(Commands().Status->Text(TStatusLine::Note).find("Cannot keep a recovery file"),
              std::string::npos)
        << Commands().Status->Text(TStatusLine::Note);
}

} // namespace
