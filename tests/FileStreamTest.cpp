/*
 * Tests TFileStream on real files in a temporary folder, and HomeFolder through the environment.
 * Failures to open are compared as message text, which OpenErrorOf collects, with an empty string
 * standing for success. The lock tests hold one stream while a second open is tried on the same
 * path. The writing tests mostly close their stream before reading the file back by other means,
 * so they check what reached the disk, while the reading tests compare buffers with known content.
 */
#include "platform/FileStream.h"
#include "platform/Exception.h"
#include "tests/support/FontBuilder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace {

// The second term keeps stretches 256 bytes apart from being equal, since Index * 7 alone repeats
// every 256. Byte 0 is 0 but byte 16384 is 65, so a read from the wrong block shows up.
TBytes Pattern(std::size_t Size) {
    TBytes Bytes(Size);
    for (std::size_t Index = 0; Index < Size; ++Index)
        Bytes[Index] = static_cast<std::uint8_t>(Index * 7 + Index / 251);
    return Bytes;
}

// Returns the message of a failed open, or an empty string when it succeeds. The stream is
// destroyed before the return, so a successful probe leaves no lock behind. Exceptions of other
// types pass through and fail the test.
std::string OpenErrorOf(const std::string& Path, unsigned Mode) {
    try {
        TFileStream Stream(Path, Mode);
    } catch (const EFOpenError& Error) {
        return Error.Message;
    }
    return "";
}

// GoogleTest builds a new fixture for each test, so files of the same name in two tests cannot
// meet.
class FileStreamTest : public ::testing::Test {
protected:
    TTempFolder Folder;
};

TEST_F(FileStreamTest, MissingFileNamesTheAbsolutePathAndTheReason) {
    const std::string Path = Folder.PathOf("missing.ff1");
    EXPECT_EQ(OpenErrorOf(Path, fmOpenRead),
              "Cannot open file \"" + Path + "\". No such file or directory");
}

TEST_F(FileStreamTest, RelativeNameIsShownAsAbsolutePath) {
    const auto Here = std::filesystem::current_path();
    std::filesystem::current_path(Folder.PathOf(""));
    const std::string Message = OpenErrorOf("nothing-here.ff1", fmOpenRead);
    // The current folder belongs to the whole process, so it is put back before the check.
    std::filesystem::current_path(Here);
    EXPECT_EQ(Message, "Cannot open file \"" + Folder.PathOf("nothing-here.ff1") +
                           "\". No such file or directory");
}

// The home folder is $HOME as the user set it; without one that names a folder absolutely, the
// system's user database says.
TEST_F(FileStreamTest, TheHomeFolderIsHomeOrTheUsersOwn) {
    const char* Set = std::getenv("HOME");
    // A copy is needed because setenv may invalidate the pointer getenv gave; afterwards Set only
    // tells whether HOME existed.
    const std::string Before = Set ? Set : "";
    setenv("HOME", Folder.PathOf("home").c_str(), 1);
    EXPECT_EQ(HomeFolder(), Folder.PathOf("home"));
    const passwd* User = ::getpwuid(::getuid());
    ASSERT_NE(User, nullptr);
    for (const char* Relative : {"home", ""}) {
        setenv("HOME", Relative, 1);
        EXPECT_EQ(HomeFolder(), User->pw_dir) << "HOME=" << Relative;
    }
    unsetenv("HOME");
    EXPECT_EQ(HomeFolder(), User->pw_dir);
    if (Set)
        setenv("HOME", Before.c_str(), 1);
}

TEST_F(FileStreamTest, DirectoryCannotBeOpened) {
    // POSIX lets a directory be opened for reading, so a plain successful open is not enough to
    // accept the path.
    EXPECT_EQ(OpenErrorOf(Folder.PathOf(""), fmOpenRead | fmShareExclusive),
              "Cannot open file \"" + Folder.PathOf("") + "\". Is a directory");
}

TEST_F(FileStreamTest, ExclusiveStreamKeepsOthersOutUntilReleased) {
    const std::string Path = Folder.Write("held.ff1", {1, 2, 3});
    {
        TFileStream Holder(Path, fmOpenRead | fmShareExclusive);
        // Both streams live in one process, so the lock must conflict between two opens; fcntl
        // record locks, owned per process, would not.
        EXPECT_EQ(OpenErrorOf(Path, fmOpenReadWrite | fmShareExclusive),
                  "Cannot open file \"" + Path + "\". The file is in use by another program.");
    }
    EXPECT_EQ(OpenErrorOf(Path, fmOpenReadWrite | fmShareExclusive), "");
}

// A lock let go a moment after it is asked for, as when a stream closes in another program or
// something still refers to the file for a moment, is waited for rather than told as in use.
TEST_F(FileStreamTest, ALockLetGoAtOnceIsWaitedFor) {
    const std::string Path = Folder.Write("closing.ff1", {1, 2, 3});
    auto Holder = std::make_unique<TFileStream>(Path, fmOpenRead | fmShareExclusive);
    std::thread Closing([&Holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Holder.reset();
    });
    // A non-fatal check, so that join is always reached: destroying a joinable thread ends the
    // program, and the thread uses Holder by reference.
    EXPECT_EQ(OpenErrorOf(Path, fmOpenRead | fmShareExclusive), "");
    Closing.join();
}

TEST_F(FileStreamTest, ReadWriteNeverCreatesAFile) {
    const std::string Path = Folder.PathOf("absent.ff1");
    EXPECT_NE(OpenErrorOf(Path, fmOpenReadWrite), "");
    EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST_F(FileStreamTest, ReadWriteKeepsTheRestOfTheFile) {
    const std::string Path = Folder.Write("keep.bin", {1, 2, 3, 4, 5, 6});
    {
        TFileStream Stream(Path, fmOpenReadWrite);
        Stream.Seek(2);
        const std::uint8_t Two[] = {9, 9};
        Stream.Write(Two, 2);
    }
    EXPECT_EQ(Folder.Read("keep.bin"), (TBytes{1, 2, 9, 9, 5, 6}));
}

TEST_F(FileStreamTest, WriteExtendsAFileFromAPositionPastItsEnd) {
    const std::string Path = Folder.Write("grow.bin", {1});
    {
        TFileStream Stream(Path, fmOpenReadWrite);
        // Position 3 in a one-byte file leaves bytes 1 and 2 as a gap that reads as zeros, giving
        // a size of 4.
        Stream.Seek(3);
        const std::uint8_t One = 7;
        Stream.Write(&One, 1);
        EXPECT_EQ(Stream.Size(), 4);
    }
    EXPECT_EQ(Folder.Read("grow.bin"), (TBytes{1, 0, 0, 7}));
}

TEST_F(FileStreamTest, ShortReadsAtTheEndAreNoError) {
    const std::string Path = Folder.Write("short.bin", {1, 2, 3, 4});
    TFileStream Stream(Path, fmOpenRead);
    std::uint8_t Buffer[10] = {};
    EXPECT_EQ(Stream.Read(Buffer, 10), 4u);
    EXPECT_EQ(Stream.Read(Buffer, 10), 0u);
    // Seeking past the end is allowed and leaves the size at 4; the next read returns 0.
    Stream.Seek(1000);
    EXPECT_EQ(Stream.Read(Buffer, 1), 0u);
    EXPECT_EQ(Stream.Size(), 4);
}

TEST_F(FileStreamTest, ReadAfterWriteSeesTheNewBytes) {
    const std::string Path = Folder.Write("mixed.bin", {1, 2, 3, 4});
    TFileStream Stream(Path, fmOpenReadWrite);
    std::uint8_t Byte = 0;
    // This read may buffer more than its one byte, so the later read at offset 1 would give the
    // old 2 if the write left that buffer stale.
    Stream.Read(&Byte, 1);
    Stream.Seek(1);
    const std::uint8_t New = 42;
    Stream.Write(&New, 1);
    Stream.Seek(1);
    Stream.Read(&Byte, 1);
    EXPECT_EQ(Byte, 42);
}

// Reads of every size from every kind of position agree with the file, across buffer refills.
TEST_F(FileStreamTest, BufferedReadsMatchTheFileAcrossRefills) {
    const TBytes Content = Pattern(70000);
    const std::string Path = Folder.Write("large.bin", Content);
    // One stream serves all the pairs, so each seek starts from whatever the previous read left
    // buffered.
    TFileStream Stream(Path, fmOpenRead);
    const std::int64_t Starts[] = {0, 1, 16383, 16384, 40000, 65535, 69990};
    const std::size_t Counts[] = {1, 3, 4096, 16385, 40000};
    for (const std::int64_t Start : Starts)
        for (const std::size_t Count : Counts) {
            TBytes Got(Count);
            Stream.Seek(Start);
            const std::size_t Read = Stream.Read(Got.data(), Count);
            // Near the end the count is cut to what remains: from 69990, a request for 40000
            // yields 10.
            const std::size_t Expected =
                std::min<std::size_t>(Count, Content.size() - static_cast<std::size_t>(Start));
            ASSERT_EQ(Read, Expected) << Start << "+" << Count;
            // Drops the unread tail, which is still zeros and would spoil the comparison.
            Got.resize(Read);
            ASSERT_EQ(Got, TBytes(Content.begin() + Start, Content.begin() + Start + Read))
                << Start << "+" << Count;
            EXPECT_EQ(Stream.Position(), Start + static_cast<std::int64_t>(Read));
        }
}

TEST_F(FileStreamTest, UnreadableFileIsAnOpenError) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which may read any file";
    const std::string Path = Folder.Write("locked.bin", {1});
    std::filesystem::permissions(Path, std::filesystem::perms::none);
    EXPECT_EQ(OpenErrorOf(Path, fmOpenRead),
              "Cannot open file \"" + Path + "\". Permission denied");
}

} // namespace
