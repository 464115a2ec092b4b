// The safe writer puts a file in place whole, and clears what a write killed midway left beside
// it, never what a write under way is making.

#include "platform/SafeWrite.h"
#include "tests/support/FontBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process id that no process has any more.
pid_t EndedProcess() {
    // The child ends at once and waitpid collects it. Until then it would stay a zombie whose id
    // still counts as in use, and a check for a living process would find it.
    const pid_t Child = fork();
    if (Child == 0)
        _exit(0);
    waitpid(Child, nullptr, 0);
    return Child;
}

TEST(SafeWrite, ASuccessClearsWhatKilledWritesOfTheSameFileLeftAndNothingElse) {
    TTempFolder Folder;
    // The three names differ in what decides their fate: this one has the target's name and an
    // ended process, the next the running process, the last another target.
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

struct TModeCase {
    const char* Name;
    mode_t Mode;
    // The answer expected from IsReadOnlyFile. It follows the owner's write bit, 0200: 0444 lacks
    // it, while 0644 and 0200 have it.
    bool ReadOnly;
};

const TModeCase ModeCases[] = {
    {"ReadOnlyForAll", 0444, true},
    {"NoRightsAtAll", 0000, true},
    {"WritableByItsOwner", 0644, false},
    {"WriteOnly", 0200, false},
};

class ReadOnlyFiles : public ::testing::TestWithParam<TModeCase> {
protected:
    // The mode is set after the bytes are written, since a plain user could not write a 0444 file.
    // The folder gets 0755 so that another user can reach the file.
    ReadOnlyFiles() {
        FileName = Folder.Write("font.ff1", {1, 2, 3});
        ::chmod(std::filesystem::path(FileName).parent_path().c_str(), 0755);
        ::chmod(FileName.c_str(), GetParam().Mode);
    }

    TTempFolder Folder;
    std::string FileName;
};

// The owner of the file, as the superuser whom the system never refuses and as a plain user.
TEST_P(ReadOnlyFiles, AFileIsReadOnlyWhenItsModeKeepsItsOwnerFromWritingIt) {
    EXPECT_EQ(IsReadOnlyFile(FileName), GetParam().ReadOnly);
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chown(FileName.c_str(), 65534, 65534), 0);
    // A process that gives up root cannot take it back, so the child does it. The group goes
    // first, because after setuid the right to change it is gone. Exit code 9 marks a failed
    // switch, apart from the answers 0 and 1.
    const pid_t Child = fork();
    if (Child == 0)
        _exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? IsReadOnlyFile(FileName) : 9);
    int Status = 0;
    waitpid(Child, &Status, 0);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), GetParam().ReadOnly ? 1 : 0) << "as a plain user";
}

TEST_P(ReadOnlyFiles, AFileReplacedKeepsItsMode) {
    const TBytes Bytes = {4, 5};
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", nullptr);
    struct stat Status {};
    ASSERT_EQ(::stat(FileName.c_str(), &Status), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(Status.st_mode & 0777, GetParam().Mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyFiles, ::testing::ValuesIn(ModeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ReadOnlyFile, WhatIsNoFileIsNotReadOnly) {
    TTempFolder Folder;
    EXPECT_FALSE(IsReadOnlyFile(Folder.PathOf("missing.ff1")));
    EXPECT_FALSE(IsReadOnlyFile(Folder.PathOf("")));
}

struct TFolderCase {
    const char* Name;
    mode_t Mode;
    bool Writable;
};

const TFolderCase FolderCases[] = {
    {"OpenToItsOwner", 0755, true},
    {"ClosedToAll", 0555, false},
};

class WritableFolders : public ::testing::TestWithParam<TFolderCase> {};

// A folder the user may make files in, as the superuser whom the system never refuses and as a
// plain user; a folder whose mode closes it is closed to both, as a system font folder is to all
// but the superuser.
TEST_P(WritableFolders, AFolderIsWritableWhenItsModeLetsItsOwnerMakeFilesThere) {
    TTempFolder Folder;
    const std::string Name = Folder.PathOf("fonts");
    std::filesystem::create_directory(Name);
    ASSERT_EQ(::chmod(Name.c_str(), GetParam().Mode), 0);
    EXPECT_EQ(IsWritableFolder(Name), GetParam().Writable);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(Name.c_str(), 65534, 65534), 0);
        ::chmod(Folder.PathOf("").c_str(), 0755);
        const pid_t Child = fork();
        if (Child == 0)
            _exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? IsWritableFolder(Name) : 9);
        int Status = 0;
        waitpid(Child, &Status, 0);
        ASSERT_TRUE(WIFEXITED(Status));
        EXPECT_EQ(WEXITSTATUS(Status), GetParam().Writable ? 1 : 0) << "as a plain user";
    }
    ::chmod(Name.c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Modes, WritableFolders, ::testing::ValuesIn(FolderCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(WritableFolder, WhatIsNoFolderIsNotWritable) {
    TTempFolder Folder;
    EXPECT_FALSE(IsWritableFolder(Folder.PathOf("missing")));
    EXPECT_FALSE(IsWritableFolder(Folder.Write("font.ff1", {1})));
}

} // namespace
