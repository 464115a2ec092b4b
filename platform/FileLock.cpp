/*
 * Implements the lock with flock on a descriptor that the object owns, so closing the descriptor
 * in the destructor lets the lock go.
 */
#include "platform/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<TFileLock> TFileLock::TryLock(const std::string& FileName) {
    const int Handle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Handle < 0)
        return nullptr;
    int Result;
    // LOCK_NB makes a lock held elsewhere fail at once; only an interrupting signal repeats the
    // call.
    while ((Result = ::flock(Handle, LOCK_EX | LOCK_NB)) < 0 && errno == EINTR)
        ;
    if (Result < 0) {
        ::close(Handle);
        return nullptr;
    }
    return std::unique_ptr<TFileLock>(new TFileLock(FileName, Handle));
}

TFileLock::~TFileLock() {
    ::close(Handle);
}

void TFileLock::RemoveFile() {
    ::unlink(Name.c_str());
}
