#include "platform/FileStream.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string SystemErrorText(int Error) {
    return std::strerror(Error);
}

// "Cannot <Action> file "<absolute path>". <Reason>": every message of the stream has this form.
std::string FileMessage(const char* Action, const std::string& FileName,
                        const std::string& Reason) {
    return std::string("Cannot ") + Action + " file \"" + ExpandFileName(FileName) + "\". " +
           Reason;
}

// While it lives, a write past the file size limit fails with EFBIG, which is reported like a
// full disk, instead of ending the program with SIGXFSZ; the signal such a write raised is taken
// back before the thread's mask is restored.
class TFileSizeSignalHeld {
public:
    TFileSizeSignalHeld() {
        sigemptyset(&Signal);
        sigaddset(&Signal, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &Signal, &Before);
    }
    // The pending signal must be taken before the old mask returns, or unblocking would deliver it
    // and end the program. When the caller already had SIGXFSZ blocked, it is left pending.
    ~TFileSizeSignalHeld() {
        sigset_t Pending;
        if (!sigismember(&Before, SIGXFSZ) && sigpending(&Pending) == 0 &&
            sigismember(&Pending, SIGXFSZ)) {
            // A zero timeout makes the wait a poll.
            const timespec Now{0, 0};
            sigtimedwait(&Signal, nullptr, &Now);
        }
        pthread_sigmask(SIG_SETMASK, &Before, nullptr);
    }
    TFileSizeSignalHeld(const TFileSizeSignalHeld&) = delete;
    TFileSizeSignalHeld& operator=(const TFileSizeSignalHeld&) = delete;

private:
    sigset_t Signal;
    sigset_t Before;
};

[[noreturn]] void RaiseOpenError(const std::string& FileName, const std::string& Reason) {
    throw EFOpenError(FileMessage("open", FileName, Reason), Reason);
}

// Takes the stream's lock, or gives the error that kept it. A lock outlives its stream's close for
// a moment while anything else still refers to the open file (a scan of /proc, a stream closing
// in another program), so a lock held is tried again for a tenth of a second before the file
// counts as in use by another program.
int LockExclusively(int Handle) {
    using namespace std::chrono;
    const auto GiveUp = steady_clock::now() + milliseconds(100);
    while (::flock(Handle, LOCK_EX | LOCK_NB) != 0) {
        const int Error = errno;
        if (Error != EWOULDBLOCK || steady_clock::now() >= GiveUp)
            return Error;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return 0;
}

int OpenFlags(unsigned Mode) {
    // Creating wins over the access bits, and O_EXCL makes an existing name an error.
    if (Mode & fmCreateNew)
        return O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC;
    return ((Mode & fmOpenReadWrite) ? O_RDWR : O_RDONLY) | O_CLOEXEC;
}

} // namespace

std::string ExpandFileName(const std::string& FileName) {
    if (FileName.empty())
        return FileName;
    std::error_code Error;
    const auto Absolute = std::filesystem::absolute(FileName, Error);
    return Error ? FileName : Absolute.string();
}

std::string HomeFolder() {
    const char* Home = std::getenv("HOME");
    if (Home && std::filesystem::path(Home).is_absolute())
        return Home;
    const passwd* User = ::getpwuid(::getuid());
    return User && User->pw_dir ? User->pw_dir : "";
}

TFileStream::TFileStream(const std::string& FileName, unsigned Mode) : Name(FileName) {
    Handle = ::open(FileName.c_str(), OpenFlags(Mode), 0666);
    if (Handle < 0)
        RaiseOpenError(FileName, SystemErrorText(errno));

    struct stat Status {};
    if (::fstat(Handle, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        const int Error = S_ISDIR(Status.st_mode) ? EISDIR : EINVAL;
        ::close(Handle);
        RaiseOpenError(FileName, SystemErrorText(Error));
    }
    // An advisory lock: every exclusive stream of this program respects it.
    if (const int Error = (Mode & fmShareExclusive) ? LockExclusively(Handle) : 0) {
        ::close(Handle);
        RaiseOpenError(FileName, Error == EWOULDBLOCK ? "The file is in use by another program."
                                                      : SystemErrorText(Error));
    }
}

TFileStream::~TFileStream() {
    ::close(Handle);
}

std::size_t TFileStream::FillBuffer() {
    if (!Buffer)
        Buffer = std::make_unique<std::uint8_t[]>(BufferSize);
    // The window is marked empty before the read, so a failed one leaves no stale bytes to serve.
    BufferStart = CurrentPosition;
    BufferLength = 0;
    ssize_t Got;
    do {
        Got = ::pread(Handle, Buffer.get(), BufferSize, CurrentPosition);
    } while (Got < 0 && errno == EINTR);
    if (Got < 0) {
        const std::string Reason = SystemErrorText(errno);
        throw EInOutError(FileMessage("read", Name, Reason), Reason);
    }
    BufferLength = static_cast<std::size_t>(Got);
    // A short read is taken as the end of the file. When a file of 20000 bytes is read from the
    // start, the first fill gets 16384 and leaves the end unknown; the next gets 3616 and sets
    // KnownEnd to 20000.
    if (BufferLength < BufferSize)
        KnownEnd = BufferStart + Got;
    return BufferLength;
}

std::size_t TFileStream::ReadDirectly(std::uint8_t* Destination, std::size_t Count) {
    std::size_t Done = 0;
    while (Done < Count) {
        const ssize_t Got = ::pread(Handle, Destination + Done, Count - Done, CurrentPosition);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0) {
            const std::string Reason = SystemErrorText(errno);
            throw EInOutError(FileMessage("read", Name, Reason), Reason);
        }
        if (Got == 0) {
            KnownEnd = CurrentPosition;
            break;
        }
        Done += static_cast<std::size_t>(Got);
        CurrentPosition += Got;
    }
    return Done;
}

std::size_t TFileStream::ReadThroughBuffer(void* Destination, std::size_t Count) {
    auto* Out = static_cast<std::uint8_t*>(Destination);
    std::size_t Done = 0;
    while (Done < Count) {
        if (KnownEnd >= 0 && CurrentPosition >= KnownEnd)
            break;
        const std::int64_t Inside = CurrentPosition - BufferStart;
        if (Inside < 0 || Inside >= static_cast<std::int64_t>(BufferLength)) {
            // What is left of a large read goes straight to its destination, without a copy.
            if (Count - Done >= BufferSize)
                return Done + ReadDirectly(Out + Done, Count - Done);
            if (FillBuffer() == 0)
                break;
            continue;
        }
        const std::size_t Take =
            std::min(BufferLength - static_cast<std::size_t>(Inside), Count - Done);
        std::memcpy(Out + Done, Buffer.get() + Inside, Take);
        Done += Take;
        CurrentPosition += static_cast<std::int64_t>(Take);
    }
    return Done;
}

void TFileStream::Write(const void* Source, std::size_t Count) {
    const auto* In = static_cast<const std::uint8_t*>(Source);
    std::size_t Done = 0;
    // The buffered bytes and the known end no longer match the file.
    BufferLength = 0;
    KnownEnd = -1;
    const TFileSizeSignalHeld Held;
    while (Done < Count) {
        const ssize_t Put = ::pwrite(Handle, In + Done, Count - Done, CurrentPosition);
        if (Put < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as EIO, since retrying could loop for ever.
        if (Put <= 0) {
            const std::string Reason = SystemErrorText(Put < 0 ? errno : EIO) + "; " +
                                       std::to_string(Done) + " of " + std::to_string(Count) +
                                       " bytes were written.";
            throw EInOutError(FileMessage("write", Name, Reason), Reason);
        }
        Done += static_cast<std::size_t>(Put);
        // Advances with each part, so after a failure the position stands just behind the bytes
        // that were written.
        CurrentPosition += Put;
    }
}

std::int64_t TFileStream::Seek(std::int64_t Offset) {
    // Negative offsets become 0. The window is kept, so seeking back inside it costs no read.
    CurrentPosition = std::max<std::int64_t>(Offset, 0);
    return CurrentPosition;
}

std::int64_t TFileStream::Size() const {
    struct stat Status {};
    ::fstat(Handle, &Status);
    return Status.st_size;
}

void TFileStream::Flush() {
    if (::fsync(Handle) != 0) {
        const std::string Reason = SystemErrorText(errno);
        throw EInOutError(FileMessage("write", Name, Reason), Reason);
    }
}
