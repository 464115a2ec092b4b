#pragma once

// Keeps a recovery file of a document's font while it has unsaved edits, so that a run that ends
// without warning loses at most the last two seconds of them. The file is written two seconds
// after the first change it does not hold yet, from the event loop, never while a change or a
// paint is under way, and removed once nothing is unsaved, or at once when the user discards the
// edits. A font that came whole from a file of another kind or a typeface is kept once edited.

#include "editor/document/FontDocument.h"
#include "platform/Timer.h"
#include "recovery/RecoveryFolder.h"

#include <cstdint>
#include <string>

class TStatusLine;

class TRecoveryKeeper {
public:
    // The longest a change waits before the recovery file holds it, in milliseconds.
    static constexpr int Delay = 2000;

    // Document and Status must outlive the keeper.
    TRecoveryKeeper(const std::string& Folder, const TFontDocument& Document, TStatusLine& Status);
    ~TRecoveryKeeper();
    TRecoveryKeeper(const TRecoveryKeeper&) = delete;
    TRecoveryKeeper& operator=(const TRecoveryKeeper&) = delete;

    // Writes the recovery file now when the font has unsaved edits, and removes it otherwise. A
    // failure is told in the status bar, never in a dialog that would interrupt the user's work.
    void KeepNow();
    const std::string& Folder() const { return FolderName; }
    const TRecoverySession& Session() const { return OwnFile; }

private:
    void Follow(const TFontChange& Change);

    std::string FolderName;
    const TFontDocument& Document;
    TStatusLine& Status;
    TRecoverySession OwnFile;
    TTimer Timer;
    TFontViews::THandle View;
    // When the font last changed, in seconds since 1970.
    std::int64_t ChangedAt = 0;
};
