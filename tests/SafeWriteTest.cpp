// The safe writer puts a file in place whole, and clears what a write killed midway left beside
// it, never what a write under way is making.

#include "platform/SafeWrite.h"
#include "tests/support/FontBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process id that no process has any more.
pid_t EndedProcess() {
    const pid_t Child = fork();
    if (Child == 0)
        _exit(0);
    waitpid(Child, nullptr, 0);
    return Child;
}

TEST(SafeWrite, ASuccessClearsWhatKilledWritesOfTheSameFileLeftAndNothingElse) {
    TTempFolder Folder;
    const std::string Killed = "font.ff1.saving-" + std::to_string(EndedProcess()) + "-7.tmp";
    const std::string UnderWay = "font.ff1.saving-" + std::to_string(getpid()) + "-8.tmp";
    const std::string OtherFile = "other.ff1.saving-" + std::to_string(EndedProcess()) + "-9.tmp";
    for (const std::string& Name : {Killed, UnderWay, OtherFile})
        Folder.Write(Name, {1, 2, 3});
    const TBytes Bytes = {4, 5, 6};
    ReplaceFile(Folder.PathOf("font.ff1"), Bytes.data(), Bytes.size(), "font", nullptr);
    EXPECT_EQ(Folder.Read("font.ff1"), Bytes);
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf(Killed)));
    EXPECT_TRUE(std::filesystem::exists(Folder.PathOf(UnderWay)));
    EXPECT_TRUE(std::filesystem::exists(Folder.PathOf(OtherFile)));
}

} // namespace
