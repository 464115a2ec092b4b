// The recovery file's form and the shared folder: every font comes back exactly, a file that is
// not whole is refused, and a run never takes the file of a run that is still alive.

#include "font/FontError.h"
#include "font/FontReader.h"
#include "platform/FileLock.h"
#include "recovery/RecoveryFolder.h"
#include "tests/support/InterchangeFonts.h"
#include "tests/support/NamedCases.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;
namespace fs = std::filesystem;

// LoadFont reads from a file name, so the bytes go through font.ff1 in the test's folder, which
// then holds that file too.
Ttipofont1 FontOf(const TTempFolder& Folder, const TBytes& Bytes) {
    Ttipofont1 Font;
    LoadFont(Folder.Write("font.ff1", Bytes), Font);
    return Font;
}

// Everything but the font is fixed, so two records made here differ in their fonts alone. The
// second identity number exceeds 32 bits and the 53 bits a double holds exactly, so a form that
// narrowed it could not give it back.
TRecoveryRecord RecordOf(Ttipofont1 Font) {
    return {std::move(Font), "/home/user/fonts/serif.ff1",
            TFileIdentity{5174, 1765000000123456789, 0xfeedu}, 1765000000};
}

class RecoveryRoundTrip : public ::testing::TestWithParam<TInterchangeFont> {};

TEST_P(RecoveryRoundTrip, EveryFieldAndCodeComesBack) {
    TTempFolder Folder;
    TRecoveryRecord Record = RecordOf(FontOf(Folder, GetParam().Font()));
    // Codes an edit set after the load, and fields no FF_1 file holds, come back too.
    Record.Font.NominalSize = 17;
    Record.Font.CodesPerGlyph = 99;
    // The record goes to disk and back and is compared as a whole, so the writing of the file is
    // tested along with its form.
    WriteRecoveryFile(Folder.PathOf("run.recovery"), Record);
    EXPECT_EQ(ReadRecoveryFile(Folder.PathOf("run.recovery")), Record);
}

INSTANTIATE_TEST_SUITE_P(Fonts, RecoveryRoundTrip, ::testing::ValuesIn(InterchangeFonts),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(RecoveryFile, AnUntitledFontWithoutAFileComesBackWithoutOne) {
    // The missing identity must come back as missing, not as an identity full of zeros. No file is
    // involved: the name passed to ReadRecoveryBytes only serves its error messages.
    const TRecoveryRecord Record{EmptyFont(12), "", std::nullopt, 42};
    EXPECT_EQ(ReadRecoveryBytes(RecoveryBytes(Record), "run"), Record);
}

// Damage changes the bytes of a whole recovery file in place, and Reason is a part of the message
// that the refusal must then carry.
struct TDamage {
    const char* Name;
    std::function<void(TBytes& Bytes)> Damage;
    const char* Reason;
};

// The reasons follow the order of the checks: the signature first, then the length, then the
// content. Ten bytes end within the signature, while thirty pass it and are cut short. A file
// lacking one byte is cut short too, but one with a byte too many is damaged. The XOR with 0x40
// flips one bit whatever the byte was, so that case cannot leave the file unchanged by chance.
const TDamage Damages[] = {
    {"Empty", [](TBytes& Bytes) { Bytes.clear(); }, "not a Tessolvane recovery file"},
    {"CutInItsSignature", [](TBytes& Bytes) { Bytes.resize(10); },
     "not a Tessolvane recovery file"},
    {"CutBeforeItsRecord", [](TBytes& Bytes) { Bytes.resize(30); }, "cut short"},
    {"CutInItsGlyphs", [](TBytes& Bytes) { Bytes.resize(Bytes.size() / 2); }, "cut short"},
    {"LastByteMissing", [](TBytes& Bytes) { Bytes.pop_back(); }, "cut short"},
    {"OneByteChanged", [](TBytes& Bytes) { Bytes[Bytes.size() - 3] ^= 0x40; }, "damaged"},
    {"BytesAddedAtTheEnd", [](TBytes& Bytes) { Bytes.push_back(0); }, "damaged"},
    {"Garbage", [](TBytes& Bytes) { Bytes.assign(4000, 0xa5); }, "not a Tessolvane recovery file"},
    {"AnotherVersion", [](TBytes& Bytes) { Bytes[20] = '9'; }, "not a Tessolvane recovery file"},
};

class DamagedRecovery : public ::testing::TestWithParam<TDamage> {};

TEST_P(DamagedRecovery, IsRefusedWithItsNameAndTheReason) {
    TBytes Bytes = RecoveryBytes(RecordOf(EmptyFont(12)));
    GetParam().Damage(Bytes);
    try {
        ReadRecoveryBytes(Bytes, "/state/run.recovery");
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and fails the test through GoogleTest.
        FAIL() << "read a damaged recovery file";
    } catch (const EFontError& Error) {
        EXPECT_NE(Error.Message.find("\"/state/run.recovery\""), std::string::npos)
            << Error.Message;
        EXPECT_NE(Error.Message.find(GetParam().Reason), std::string::npos) << Error.Message;
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecovery, ::testing::ValuesIn(Damages), CaseName);

// The recovery folder of a test, with a run's lock held as a running editor holds it.
class RecoveryFolderTest : public ::testing::Test {
protected:
    // Writes the file without taking the lock of its stem, which is how a run that has ended looks
    // to FindLeftRecoveries.
    std::string Left(const std::string& Stem, const TRecoveryRecord& Record) {
        const std::string Name = Folder.PathOf(Stem + ".recovery");
        WriteRecoveryFile(Name, Record);
        return Name;
    }

    TTempFolder Folder;
};

TEST_F(RecoveryFolderTest, OffersWhatNoRunHoldsNewestFirst) {
    Left("older", {EmptyFont(5), "", std::nullopt, 100});
    Left("newer", {EmptyFont(6), "", std::nullopt, 200});
    Left("alive", {EmptyFont(7), "", std::nullopt, 300});
    // A lock belongs to the recovery file of the same stem. The changes were made at 100, 200 and
    // 300, and the newest is held here, so 200 and 100 are found, in that order. Alive must last
    // until the end of the test, or the file would be offered.
    const auto Alive = TFileLock::TryLock(Folder.PathOf("alive.lock"));
    ASSERT_TRUE(Alive);
    const std::vector<TLeftRecovery> Found = FindLeftRecoveries(Folder.PathOf(""));
    ASSERT_EQ(Found.size(), 2u);
    EXPECT_EQ(Found[0].Record->ChangedAt, 200);
    EXPECT_EQ(Found[1].Record->ChangedAt, 100);
    // While this run holds them, another one looking finds none of them.
    EXPECT_TRUE(FindLeftRecoveries(Folder.PathOf("")).empty());
}

TEST_F(RecoveryFolderTest, LaterKeepsAFileAndDiscardRemovesIt) {
    Left("kept", {EmptyFont(5), "", std::nullopt, 100});
    Left("dropped", {EmptyFont(6), "", std::nullopt, 200});
    {
        // The block ends the life of Found and with it the locks its entries hold. Without that,
        // the second look below would find nothing.
        std::vector<TLeftRecovery> Found = FindLeftRecoveries(Folder.PathOf(""));
        ASSERT_EQ(Found.size(), 2u);
        // Newest first puts the file changed at 200, dropped.recovery, at index 0.
        DiscardLeftRecovery(Found[0]);
    }
    EXPECT_FALSE(fs::exists(Folder.PathOf("dropped.recovery")));
    EXPECT_FALSE(fs::exists(Folder.PathOf("dropped.lock")));
    const std::vector<TLeftRecovery> Again = FindLeftRecoveries(Folder.PathOf(""));
    ASSERT_EQ(Again.size(), 1u);
    EXPECT_EQ(Again[0].Record->ChangedAt, 100);
}

TEST_F(RecoveryFolderTest, DamagedFilesAreReportedOnceAndMovedAsideForeignOnesLeftAlone) {
    TBytes Cut = RecoveryBytes(RecordOf(EmptyFont(3)));
    // The cut is at the end, so the signature stays and the reason is the length.
    Cut.resize(Cut.size() - 100);
    Folder.Write("cut.recovery", Cut);
    Folder.Write("notes.txt", {'h', 'i'});
    Left("whole", {EmptyFont(6), "", std::nullopt, 200});
    {
        const std::vector<TLeftRecovery> Found = FindLeftRecoveries(Folder.PathOf(""));
        // The damaged file comes after the whole one. It has no Record, and Damage and MovedTo
        // tell what became of it.
        ASSERT_EQ(Found.size(), 2u);
        EXPECT_TRUE(Found[0].Record);
        EXPECT_FALSE(Found[1].Record);
        EXPECT_NE(Found[1].Damage.find("cut short"), std::string::npos) << Found[1].Damage;
        EXPECT_EQ(Found[1].MovedTo, Folder.PathOf("cut.recovery.damaged"));
    }
    EXPECT_EQ(Folder.Read("cut.recovery.damaged"), Cut);
    EXPECT_EQ(Folder.Read("notes.txt"), (TBytes{'h', 'i'}));
    // The moved file no longer ends in .recovery, so the second look finds only the whole one.
    EXPECT_EQ(FindLeftRecoveries(Folder.PathOf("")).size(), 1u);
}

TEST_F(RecoveryFolderTest, ASessionKeepsOneFileUnderItsLockAndTakesBothAwayAtItsEnd) {
    const std::string Shared = Folder.PathOf("state/tessolvane");
    {
        TRecoverySession Session(Shared);
        EXPECT_FALSE(fs::exists(Shared)) << "a run that never edits writes nothing";
        Session.Keep({EmptyFont(4), "", std::nullopt, 1});
        // The second Keep replaces what the first wrote, under the same session's file name.
        Session.Keep({EmptyFont(5), "", std::nullopt, 2});
        EXPECT_EQ(ReadRecoveryFile(Session.FileName()).ChangedAt, 2);
        EXPECT_EQ(fs::status(Shared).permissions(), fs::perms::owner_all);
        EXPECT_TRUE(FindLeftRecoveries(Shared).empty()) << "a living run's file was offered";
        Session.Forget();
        EXPECT_FALSE(fs::exists(Session.FileName()));
        // Forget does not end the session: it can keep a record again, and the end of the block
        // then has a file to remove.
        Session.Keep({EmptyFont(6), "", std::nullopt, 3});
    }
    EXPECT_TRUE(fs::is_empty(Shared));
}

TEST_F(RecoveryFolderTest, WhatEndedRunsLeftBesideTheirFilesIsCleanedUpAndNothingOfALivingRun) {
    // A lock without a recovery file is a leftover when no run holds it.
    Folder.Write("gone.lock", {});
    Folder.Write("dead.recovery.saving-42.tmp", {1, 2});
    // The part of the name before .recovery tells whose temporary file this is, so the lock on
    // alive.lock protects it.
    Folder.Write("alive.recovery.saving-43.tmp", {1, 2});
    const auto Alive = TFileLock::TryLock(Folder.PathOf("alive.lock"));
    // The result is not needed: the look itself does the cleaning.
    FindLeftRecoveries(Folder.PathOf(""));
    EXPECT_FALSE(fs::exists(Folder.PathOf("gone.lock")));
    EXPECT_FALSE(fs::exists(Folder.PathOf("dead.recovery.saving-42.tmp")));
    // The test wrote no dead.lock, so one found here would have been left by the look.
    EXPECT_FALSE(fs::exists(Folder.PathOf("dead.lock")));
    EXPECT_TRUE(fs::exists(Folder.PathOf("alive.recovery.saving-43.tmp")));
    EXPECT_TRUE(fs::exists(Folder.PathOf("alive.lock")));
}

// A writer killed at any moment of its write leaves the file before it or after it, whole, and
// its half-written leftover goes at the next look.
TEST_F(RecoveryFolderTest, AWriterKilledMidwayLeavesTheOldFileOrTheNewOneWhole) {
    // The two fonts differ, so a file mixed from both writes would equal neither record.
    const TRecoveryRecord Records[2] = {RecordOf(FontOf(Folder, HeaviestFont().Build())),
                                        RecordOf(EmptyFont(9))};
    const std::string Name = Folder.PathOf("dead.recovery");
    // A whole file exists before the first kill, so the read in the loop has one to find even if
    // the writer never got to finish a write.
    WriteRecoveryFile(Name, Records[1]);
    // The fixed seed gives the same delays on each run of the test.
    std::mt19937 Random(7);
    for (int Kill = 0; Kill < 12; ++Kill) {
        const pid_t Writer = fork();
        if (Writer == 0) {
            // The child never leaves this loop, so it cannot go on into the rest of the test. Only
            // the signal ends it.
            for (int Turn = 0;; ++Turn)
                WriteRecoveryFile(Name, Records[Turn % 2]);
        }
        // The delay is 0 to 59999 microseconds, so the kills fall at different points of the
        // writes.
        std::this_thread::sleep_for(std::chrono::microseconds(Random() % 60000));
        kill(Writer, SIGKILL);
        // Waiting makes sure the writer is gone before its file is read, and reaps the process.
        waitpid(Writer, nullptr, 0);
        TRecoveryRecord Read;
        ASSERT_NO_THROW(Read = ReadRecoveryFile(Name)) << "kill " << Kill;
        EXPECT_TRUE(Read == Records[0] || Read == Records[1]);
    }
    EXPECT_EQ(FindLeftRecoveries(Folder.PathOf("")).size(), 1u);
    for (const auto& Entry : fs::directory_iterator(Folder.PathOf("")))
        EXPECT_NE(Entry.path().extension(), ".tmp") << Entry.path();
}

// A null State or Home means that the variable is unset, and an empty Folder that there is no
// recovery folder.
struct TFolderCase {
    const char* Name;
    const char* State;
    const char* Home;
    const char* Folder;
};

// A relative XDG_STATE_HOME counts as unset, so "state" with the home "/h" gives
// "/h/.local/state/tessolvane".
const TFolderCase FolderCases[] = {
    {"StateHome", "/s", "/h", "/s/tessolvane"},
    {"HomeWhenStateHomeIsUnset", nullptr, "/h", "/h/.local/state/tessolvane"},
    {"HomeWhenStateHomeIsRelative", "state", "/h", "/h/.local/state/tessolvane"},
    {"NoneWithoutEither", nullptr, nullptr, ""},
};

class RecoveryFolderName : public ::testing::TestWithParam<TFolderCase> {};

TEST_P(RecoveryFolderName, FollowsTheBaseDirectoryRules) {
    // setenv needs a string, so a null value goes to unsetenv instead.
    const auto Set = [](const char* Name, const char* Value) {
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    };
    // The values are copied because a later setenv or unsetenv may invalidate the pointers getenv
    // returned.
    const std::string State = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const std::string Home = std::getenv("HOME") ? std::getenv("HOME") : "";
    Set("XDG_STATE_HOME", GetParam().State);
    Set("HOME", GetParam().Home);
    // The name is taken while the case's variables are set but compared after they are put back,
    // so a failed check does not leave them behind for later tests.
    const std::string Folder = RecoveryFolder();
    Set("XDG_STATE_HOME", State.empty() ? nullptr : State.c_str());
    Set("HOME", Home.empty() ? nullptr : Home.c_str());
    EXPECT_EQ(Folder, GetParam().Folder);
}

INSTANTIATE_TEST_SUITE_P(Variables, RecoveryFolderName, ::testing::ValuesIn(FolderCases), CaseName);

} // namespace
