/*
 * Saves a file by way of a temporary one in the same folder, and tells whether a file or folder
 * may be written. ReplaceFile picks the temporary name, WriteChecked writes, checks, copies
 * permissions and renames in that order, and an exception from any of these steps comes back to
 * ReplaceFile, which removes the temporary file. The name's format ties TemporaryName to
 * RemoveLeftovers, so the two must change together.
 */
#include "platform/SafeWrite.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name beside the target that no other file has yet; it names the writing process, so that
// what a process killed mid-write left can be told from a write under way.
std::string TemporaryName(const std::string& FileName) {
    std::random_device Random;
    // Process 812 saving "a.fnt" may get "a.fnt.saving-812-305419.tmp". Sharing the target's
    // folder lets the rename stay within one file system.
    return FileName + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(Random()) +
           ".tmp";
}

// Removes what writes of the same file left beside it when their process was killed midway.
void RemoveLeftovers(const std::string& FileName) {
    const std::filesystem::path Target(FileName);
    const std::string Prefix = Target.filename().string() + ".saving-";
    std::error_code Error;
    const auto Folder = Target.has_parent_path() ? Target.parent_path() : ".";
    // With the error code passed, a folder that cannot be opened gives an empty loop.
    for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error)) {
        const std::string Name = Entry.path().filename().string();
        if (!Name.starts_with(Prefix) || !Name.ends_with(".tmp"))
            continue;
        // The text up to the next dash, "812" in "a.fnt.saving-812-305419.tmp". Without a dash the
        // rest of the name is taken, and its ".tmp" fails the digit test below.
        const std::string Pid =
            Name.substr(Prefix.size(), Name.find('-', Prefix.size()) - Prefix.size());
        // Nine digits at most fit a 32-bit process number, and digits alone keep stol from
        // throwing.
        if (Pid.empty() || Pid.size() > 9 ||
            Pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Signal 0 only asks whether the process exists. A refusal for lack of rights means that
        // it does, so only ESRCH lets the file go.
        if (::kill(static_cast<pid_t>(std::stol(Pid)), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(Entry.path(), Error);
    }
}

std::string SaveMessage(const std::string& FileName, const std::string& What,
                        const std::string& Reason) {
    return "Cannot save " + What + " \"" + ExpandFileName(FileName) + "\". " + Reason;
}

// The user hears of the file they asked for, not of the one beside it.
void WriteNew(const std::string& Temporary, const void* Bytes, std::size_t Count,
              const std::string& FileName, const std::string& What) {
    try {
        // The stream is gone when this block ends, before Check opens the file by name.
        TFileStream Stream(Temporary, fmCreateNew | fmShareExclusive);
        Stream.Write(Bytes, Count);
        Stream.Flush();
    } catch (const EFOpenError& Error) {
        throw EFOpenError(SaveMessage(FileName, What, Error.Reason), Error.Reason);
    } catch (const EInOutError& Error) {
        throw EInOutError(SaveMessage(FileName, What, Error.Reason), Error.Reason);
    }
}

void WriteChecked(const std::string& Temporary, const void* Bytes, std::size_t Count,
                  const std::string& FileName, const std::string& What,
                  const std::function<void(const std::string&)>& Check) {
    WriteNew(Temporary, Bytes, Count, FileName, What);
    if (Check)
        Check(Temporary);
    // The saved file keeps the permissions of the one it replaces.
    std::error_code Error;
    // A target that does not exist yet has unknown permissions, and the new file keeps its own.
    const auto Permissions = std::filesystem::status(FileName, Error).permissions();
    if (!Error && Permissions != std::filesystem::perms::unknown)
        std::filesystem::permissions(Temporary, Permissions, Error);
    if (std::rename(Temporary.c_str(), FileName.c_str()) != 0) {
        // Read errno first, since building the message may change it.
        const std::string Reason = std::strerror(errno);
        throw EFCreateError(SaveMessage(FileName, What, Reason), Reason);
    }
}

} // namespace

void ReplaceFile(const std::string& FileName, const void* Bytes, std::size_t Count,
                 const std::string& What,
                 const std::function<void(const std::string& Written)>& Check) {
    const std::string Temporary = TemporaryName(FileName);
    try {
        WriteChecked(Temporary, Bytes, Count, FileName, What, Check);
    } catch (...) {
        // The result is ignored, as the file may never have been made; the rethrow keeps the
        // exception's type, Check's included.
        std::remove(Temporary.c_str());
        throw;
    }
    RemoveLeftovers(FileName);
}

bool IsReadOnlyFile(const std::string& FileName) {
    struct stat Status {};
    // A missing file or a folder is not read-only here.
    if (::stat(FileName.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode))
        return false;
    // For the superuser mode 0444 counts as read-only, 0644 does not.
    if (::geteuid() == 0)
        return (Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::access(FileName.c_str(), W_OK) != 0;
}

bool IsWritableFolder(const std::string& Folder) {
    struct stat Status {};
    // Making an entry in a folder takes both the write and the search right.
    if (::stat(Folder.c_str(), &Status) != 0 || !S_ISDIR(Status.st_mode) ||
        ::access(Folder.c_str(), W_OK | X_OK) != 0)
        return false;
    return ::geteuid() != 0 || (Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}
