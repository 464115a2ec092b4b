#include "editor/program/RecoveryKeeper.h"

#include "editor/views/StatusLine.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"

#include <chrono>

namespace {

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TRecoveryKeeper::TRecoveryKeeper(const std::string& Folder, const TFontDocument& Document,
                                 TStatusLine& Status)
    : FolderName(Folder), Document(Document), Status(Status), OwnFile(Folder) {
    Timer.Interval = Delay;
    Timer.OnTimer = [this](TObject*) { KeepNow(); };
    View = Document.Views.Add([this](const TFontChange& Change) { Follow(Change); });
    Follow({});
}

TRecoveryKeeper::~TRecoveryKeeper() {
    Document.Views.Remove(View);
}

void TRecoveryKeeper::Follow(const TFontChange& Change) {
    using TKind = TFontChange::TKind;
    // Edits the user dropped lose their file before anything else can happen, a file dialog
    // that runs the event loop for as long as the user likes included; the next edit or font
    // starts keeping again.
    if (Change.Kind == TKind::Discarded) {
        Timer.Stop();
        OwnFile.Forget();
        return;
    }
    if (Change.Kind != TKind::Cells && Change.Kind != TKind::Font && Change.Kind != TKind::History)
        return;
    if (Change.Kind != TKind::History)
        ChangedAt = SecondsNow();
    if (Document.HasUnsavedEdits()) {
        Timer.Start();
        return;
    }
    Timer.Stop();
    OwnFile.Forget();
}

void TRecoveryKeeper::KeepNow() {
    Timer.Stop();
    if (!Document.HasUnsavedEdits()) {
        OwnFile.Forget();
        return;
    }
    try {
        OwnFile.Keep({Document.Font,
                      Document.FileName.empty() ? "" : ExpandFileName(Document.FileName),
                      Document.FileIdentity, ChangedAt});
    } catch (const Exception& Failure) {
        Status.SetNote(Failure.Message);
    }
}
