#pragma once

#include <memory>
#include <string>

// A lock that one process at a time holds on a file, for as long as the object lives. The system
// lets it go when the process ends in any way, so a process that was killed leaves nothing held.
class TFileLock {
public:
    // Takes the lock on the named file, made (readable by its owner alone) when missing, and
    // returns it; nullptr when another process holds it or the file cannot be opened.
    static std::unique_ptr<TFileLock> TryLock(const std::string& FileName);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Removes the file while the lock is still held, so that no one takes it in between.
    void RemoveFile();
    const std::string& FileName() const { return Name; }

private:
    TFileLock(std::string FileName, int Handle) : Name(std::move(FileName)), Handle(Handle) {}

    std::string Name;
    int Handle;
};
