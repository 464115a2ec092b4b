// The editor killed at any moment of an edit session loses at most the edits of the last two
// seconds, and the next start gives back exactly what its recovery file last held; a save killed
// midway leaves the old file or the new one, whole. Each run is the real program in a process of
// its own (tests/RecoveryChild.cpp), killed with SIGKILL.

#include "font/FontReader.h"
#include "recovery/RecoveryFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;
using TClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// How late past its two seconds a recovery write may come on a busy machine.
constexpr auto Slack = std::chrono::milliseconds(1500);

std::uint64_t DigestOf(const Ttipofont1& Font) {
    const std::vector<std::uint8_t> Bytes = RecoveryBytes({Font, "", std::nullopt, 0});
    return DigestOfBytes(Bytes.data(), Bytes.size());
}

struct TStep {
    std::uint64_t Digest;
    TClock::time_point Seen;
};

// A run of the editor on a font of a folder of its own, whose recovery files go to the folder.
class RecoveryRun {
public:
    explicit RecoveryRun(const TBytes& Font) : FontName(Folder.Write("font.ff1", Font)) {}

    std::unique_ptr<TRunningChild> Start(const std::vector<std::string>& Words) const {
        std::vector<std::string> Arguments{TESSOLVANE_RECOVERY_CHILD, FontName};
        Arguments.insert(Arguments.end(), Words.begin(), Words.end());
        return std::make_unique<TRunningChild>(
            Arguments,
            TChildSetup{std::nullopt,
                        {"XDG_STATE_HOME=" + Folder.PathOf("state"), "QT_QPA_PLATFORM=offscreen"}});
    }

    // The recovery files in the folder, as their names.
    std::vector<std::string> RecoveryFiles() const {
        std::vector<std::string> Found;
        std::error_code Error;
        for (const auto& Entry : fs::directory_iterator(Folder.PathOf("state/tessolvane"), Error))
            if (Entry.path().extension() == ".recovery")
                Found.push_back(Entry.path().string());
        return Found;
    }

    TTempFolder Folder;
    std::string FontName;
};

// Reads the child's lines until Wanted starts one, keeping the steps it reports.
bool ReadUntil(TRunningChild& Child, const std::string& Wanted, std::vector<TStep>& Steps,
               std::uint64_t& Started) {
    while (const auto Line = Child.NextLine(30000)) {
        if (Line->starts_with("started "))
            Started = std::stoull(Line->substr(8));
        if (Line->starts_with("step "))
            Steps.push_back({std::stoull(Line->substr(Line->rfind(' ') + 1)), TClock::now()});
        if (Line->starts_with(Wanted))
            return true;
    }
    return false;
}

struct TKillMoment {
    const char* Name;
    bool Heaviest;
    std::vector<std::string> Script;
    // The line after which the run is killed, and how long after it.
    std::string KillAfter;
    int DelayMs;
};

const std::vector<std::string> Stroke = {"white", "pick", "66",   "press", "1", "1",
                                         "move",  "2",    "1",    "move",  "3", "1",
                                         "wait",  "3000", "wait", "60000"};
const std::vector<std::string> TwoSteps = {"pick", "66",    "click", "1", "1",    "wait",
                                           "3000", "click", "2",     "2", "wait", "60000"};
const std::vector<std::string> OneStep = {"white", "pick", "66",   "click",
                                          "0",     "0",    "wait", "60000"};
const std::vector<std::string> StepAndSave = {"white", "pick", "66",   "click", "0",
                                              "0",     "save", "wait", "60000"};

const TKillMoment Moments[] = {
    {"MidStroke", false, Stroke, "step 6", 0},
    {"RightAfterAStep", false, TwoSteps, "step 4", 0},
    // The write of the heaviest font starts two seconds after the step and takes tens of
    // milliseconds; RecoveryFileTest kills a writer within the write itself.
    {"DuringTheRecoveryWrite1980", true, OneStep, "step 3", 1980},
    {"DuringTheRecoveryWrite2020", true, OneStep, "step 3", 2020},
    {"DuringTheRecoveryWrite2050", true, OneStep, "step 3", 2050},
    {"DuringTheRecoveryWrite2080", true, OneStep, "step 3", 2080},
    {"DuringTheRecoveryWrite2150", true, OneStep, "step 3", 2150},
    {"DuringASave0", true, StepAndSave, "saving", 0},
    {"DuringASave10", true, StepAndSave, "saving", 10},
    {"DuringASave40", true, StepAndSave, "saving", 40},
    {"DuringASave120", true, StepAndSave, "saving", 120},
};

class RecoveryKill : public ::testing::TestWithParam<TKillMoment> {};

TEST_P(RecoveryKill, TheNextStartRecoversTheLastStateWrittenAndNothingOlderIsLost) {
    const TKillMoment& Moment = GetParam();
    const TBytes FontBytes = Moment.Heaviest
                                 ? HeaviestFont().Build()
                                 : TFontBuilder()
                                       .Height(12)
                                       .MaxWidth(8)
                                       .Glyph(66, TRows(12, std::vector<std::uint8_t>(8, 0)))
                                       .Build();
    RecoveryRun Run(FontBytes);
    std::vector<TStep> Steps;
    std::uint64_t Started = 0;
    TClock::time_point Killed;
    {
        const auto Child = Run.Start(Moment.Script);
        ASSERT_TRUE(ReadUntil(*Child, Moment.KillAfter, Steps, Started)) << Moment.KillAfter;
        std::this_thread::sleep_for(std::chrono::milliseconds(Moment.DelayMs));
        Killed = TClock::now();
        EXPECT_EQ(Child->Kill(SIGKILL).Signal, SIGKILL);
    }

    // The font's file is the old one or the new one, whole: the scripts that save paint cell
    // (0, 0) of slot 66 white first.
    Ttipofont1 Saved;
    LoadFont(Run.Folder.Write("old.ff1", FontBytes), Saved);
    Saved.Letters[66].Code(0, 0) = 1;
    const bool FileChanged = Run.Folder.Read("font.ff1") != FontBytes;
    if (FileChanged) {
        Ttipofont1 OnDisk;
        ASSERT_NO_THROW(LoadFont(Run.FontName, OnDisk));
        EXPECT_EQ(OnDisk.Letters, Saved.Letters) << "the font's file is neither old nor new";
    }

    // The recovery file, if any, is whole and holds a state the run was in.
    const std::vector<std::string> Files = Run.RecoveryFiles();
    ASSERT_LE(Files.size(), 1u);
    std::optional<std::uint64_t> Recovered;
    if (!Files.empty()) {
        TRecoveryRecord Record;
        ASSERT_NO_THROW(Record = ReadRecoveryFile(Files.front()));
        Recovered = DigestOf(Record.Font);
        EXPECT_EQ(Record.FileName, fs::canonical(Run.FontName).string());
    }
    // Every step made long enough before the kill is in it, unless it was saved.
    std::uint64_t Oldest = Started;
    for (const TStep& Step : Steps)
        if (Step.Seen + std::chrono::milliseconds(2000) + Slack <= Killed)
            Oldest = Step.Digest;
    if (!FileChanged && Oldest != Started) {
        ASSERT_TRUE(Recovered) << "an edit older than two seconds was lost";
        bool HeldLater = false;
        bool FromOldest = false;
        for (const TStep& Step : Steps) {
            FromOldest = FromOldest || Step.Digest == Oldest;
            HeldLater = HeldLater || (FromOldest && Step.Digest == *Recovered);
        }
        EXPECT_TRUE(HeldLater) << "the recovery file holds an older state than it must";
    }

    // The next start offers it, and Recover gives back exactly that state, unsaved.
    std::vector<std::string> Next = {"answer", "recover", "report", "answer", "discard", "quit"};
    const auto Again = Run.Start(Recovered ? Next : std::vector<std::string>{"report", "quit"});
    std::string Report;
    while (const auto Line = Again->NextLine(30000)) {
        EXPECT_FALSE(Line->starts_with("question") || Line->starts_with("message")) << *Line;
        if (Line->starts_with("font "))
            Report = *Line;
    }
    EXPECT_EQ(Again->Wait().Exit, 0);
    if (Recovered) {
        EXPECT_EQ(Report, "font " + std::to_string(*Recovered) + " modified 1 file " +
                              fs::canonical(Run.FontName).string());
    }
    EXPECT_TRUE(Run.RecoveryFiles().empty()) << "a run that ended normally left its file";
}

INSTANTIATE_TEST_SUITE_P(Moments, RecoveryKill, ::testing::ValuesIn(Moments), CaseName);

struct TDiscardMoment {
    const char* Name;
    // The line after which the run is killed, and how long after it.
    std::string KillAfter;
    int DelayMs;
};

// Edits kept in the recovery file (looked at while the run waits after step 4), then Discard at
// "Save changes?" and File > Open... of a PCF, whose dialog the user takes three seconds over: the
// run is killed in the dialog, before and after the edits' two seconds have passed again, and once
// the PCF is open, before and after its own two seconds.
const std::vector<std::string> DiscardAndOpen = {
    "white", "pick", "66",   "click",  "0",       "0",    "wait",
    "3000",  "wait", "2000", "answer", "discard", "open", "/usr/share/fonts/X11/misc/6x13.pcf.gz",
    "3000",  "wait", "60000"};

const TDiscardMoment DiscardMoments[] = {
    {"InTheOpenDialog", "choosing", 0},
    {"InTheOpenDialogLater", "choosing", 2500},
    {"RightAfterTheOpen", "step 7", 0},
    {"LongAfterTheOpen", "step 7", 3500},
};

class RecoveryDiscard : public ::testing::TestWithParam<TDiscardMoment> {};

TEST_P(RecoveryDiscard, AKillAtAnyMomentAfterDiscardOffersNothingAtTheNextStart) {
    RecoveryRun Run(TFontBuilder()
                        .Height(12)
                        .MaxWidth(8)
                        .Glyph(66, TRows(12, std::vector<std::uint8_t>(8, 0)))
                        .Build());
    std::vector<TStep> Steps;
    std::uint64_t Started = 0;
    {
        const auto Child = Run.Start(DiscardAndOpen);
        ASSERT_TRUE(ReadUntil(*Child, "step 4", Steps, Started));
        ASSERT_EQ(Run.RecoveryFiles().size(), 1u) << "the edits were never kept";
        ASSERT_TRUE(ReadUntil(*Child, GetParam().KillAfter, Steps, Started));
        std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().DelayMs));
        EXPECT_EQ(Child->Kill(SIGKILL).Signal, SIGKILL);
    }
    EXPECT_TRUE(Run.RecoveryFiles().empty()) << "the discarded edits left their file";
    const TChildRun Next = Run.Start({"report", "quit"})->Wait();
    EXPECT_EQ(Next.Exit, 0);
    EXPECT_EQ(Next.Out.find("question"), std::string::npos) << Next.Out;
}

INSTANTIATE_TEST_SUITE_P(Moments, RecoveryDiscard, ::testing::ValuesIn(DiscardMoments), CaseName);

TEST(RecoveryInstances, ARunningEditorKeepsItsFileFromASecondOne) {
    RecoveryRun Run(TFontBuilder().Height(4).MaxWidth(4).Glyph(66, TRows(4, {0, 0, 0, 0})).Build());
    std::vector<TStep> Steps;
    std::uint64_t Started = 0;
    const auto First = Run.Start(OneStep);
    ASSERT_TRUE(ReadUntil(*First, "step 3", Steps, Started));
    for (int Try = 0; Try < 100 && Run.RecoveryFiles().empty(); ++Try)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(Run.RecoveryFiles().size(), 1u);

    const TChildRun Second = Run.Start({"report", "quit"})->Wait();
    EXPECT_EQ(Second.Exit, 0);
    EXPECT_EQ(Second.Out.find("question"), std::string::npos) << Second.Out;
    EXPECT_EQ(Run.RecoveryFiles().size(), 1u) << "the second run took the first one's file";

    First->Kill(SIGKILL);
    const TChildRun Third =
        Run.Start({"answer", "recover", "report", "answer", "discard", "quit"})->Wait();
    EXPECT_NE(Third.Out.find("font " + std::to_string(Steps.back().Digest) + " modified 1"),
              std::string::npos)
        << Third.Out;
}

} // namespace
