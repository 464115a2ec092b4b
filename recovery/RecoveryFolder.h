#pragma once

// The folder of recovery files that every run of the editor shares. A run keeps at most one file
// there, with a lock file beside it that the run holds while it lives: a recovery file whose lock
// no one holds was left by a run that did not end normally.

#include "platform/FileLock.h"
#include "recovery/RecoveryFile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// $XDG_STATE_HOME/tessolvane, or ~/.local/state/tessolvane when that is unset (or not an absolute
// path, which the variable must be); empty when neither names a folder.
std::string RecoveryFolder();

// This run's recovery file.
class TRecoverySession {
public:
    explicit TRecoverySession(std::string Folder);
    // The run ends normally: its file and lock go.
    ~TRecoverySession();
    TRecoverySession(const TRecoverySession&) = delete;
    TRecoverySession& operator=(const TRecoverySession&) = delete;

    // Writes the record as this run's file, making the folder (for its owner alone) and taking
    // the lock first. Raises EFCreateError when the folder cannot be made or locked, and as
    // WriteRecoveryFile does.
    void Keep(const TRecoveryRecord& Record);
    // Removes this run's file; the lock stays held.
    void Forget();
    // Whether this run has a file in the folder.
    bool Keeps() const { return Kept; }
    std::string FileName() const { return Stem + ".recovery"; }

private:
    std::string Folder;
    std::string Stem;
    std::unique_ptr<TFileLock> Lock;
    bool Kept = false;
};

// A recovery file left by a run that did not end normally, locked by this run until dropped.
struct TLeftRecovery {
    std::string FileName;
    std::unique_ptr<TFileLock> Lock;
    // What it holds; empty for a damaged file.
    std::optional<TRecoveryRecord> Record;
    // Why a damaged file could not be read, and where it was moved aside to.
    std::string Damage;
    std::string MovedTo;
};

// The recovery files that no running editor holds, those that can be read newest first, then
// the damaged ones, which are moved aside (NAME.damaged) so that they are reported once. Files of
// other names are left alone.
std::vector<TLeftRecovery> FindLeftRecoveries(const std::string& Folder);

// Removes a left recovery file and its lock file.
void DiscardLeftRecovery(TLeftRecovery& Left);
