#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

// Open modes, combined with |: one access mode, optionally fmShareExclusive.
enum TFileMode : unsigned {
    fmOpenRead = 0x0000,
    fmOpenReadWrite = 0x0002,
    fmShareExclusive = 0x0010,
    // Creates a new file for reading and writing; a file of that name already there is an error.
    fmCreateNew = 0x0100,
};

// The absolute form of a file name, relative to the current folder; nothing is resolved or checked.
std::string ExpandFileName(const std::string& FileName);

// The user's home folder: $HOME when it names one absolutely, else the home the system's user
// database gives; empty when neither does.
std::string HomeFolder();

// A file opened for the life of the object. Reads are served from a bounded buffer, so small reads
// cost no system call each, and no more of the file is read than the buffer's size beyond what was
// asked for; a read of at least the buffer's size goes straight to its destination. Writes go
// straight to the file.
class TFileStream {
public:
    // Raises EFOpenError when the file cannot be opened, is not a regular file, or (with
    // fmShareExclusive) is held by another exclusive stream. fmOpenReadWrite never creates or
    // truncates a file.
    TFileStream(const std::string& FileName, unsigned Mode);
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    // Reads up to Count bytes at the current position and returns how many were read: fewer at
    // the end of the file, never an error for a short read.
    std::size_t Read(void* Destination, std::size_t Count) {
        // Reads inside the buffer are the common case and cost no call.
        const std::int64_t Inside = CurrentPosition - BufferStart;
        if (Inside >= 0 && static_cast<std::size_t>(Inside) + Count <= BufferLength) {
            std::memcpy(Destination, Buffer.get() + Inside, Count);
            CurrentPosition += static_cast<std::int64_t>(Count);
            return Count;
        }
        return ReadThroughBuffer(Destination, Count);
    }
    // Writes Count bytes at the current position, extending the file if needed.
    void Write(const void* Buffer, std::size_t Count);
    // Moves to an offset from the beginning of the file; a position past the end is allowed.
    std::int64_t Seek(std::int64_t Offset);
    std::int64_t Position() const { return CurrentPosition; }
    std::int64_t Size() const;
    // Makes sure what was written is on the disk; raises EInOutError when it is not.
    void Flush();
    const std::string& FileName() const { return Name; }

private:
    static constexpr std::size_t BufferSize = 16 * 1024;

    std::size_t FillBuffer();
    std::size_t ReadThroughBuffer(void* Destination, std::size_t Count);
    std::size_t ReadDirectly(std::uint8_t* Destination, std::size_t Count);

    std::string Name;
    int Handle = -1;
    std::int64_t CurrentPosition = 0;
    std::unique_ptr<std::uint8_t[]> Buffer;
    std::size_t BufferLength = 0;
    std::int64_t BufferStart = 0; // file offset of Buffer[0]
    // Where a read last found the end of the file, so reads past it need no system call; -1 when
    // not known. The exclusive lock keeps other writers of this program out meanwhile.
    std::int64_t KnownEnd = -1;
};
