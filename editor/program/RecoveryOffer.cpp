#include "editor/program/RecoveryOffer.h"

#include "editor/commands/EditorCommands.h"
#include "editor/program/RecoveryKeeper.h"
#include "font/FontReader.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>

namespace {

std::string LocalTime(std::int64_t Seconds) {
    const std::time_t Time = static_cast<std::time_t>(Seconds);
    std::tm Local{};
    localtime_r(&Time, &Local);
    char Text[32];
    std::strftime(Text, sizeof Text, "%Y-%m-%d %H:%M:%S", &Local);
    return Text;
}

std::string SameFileName(const std::string& FileName) {
    std::error_code Error;
    const auto Canonical = std::filesystem::weakly_canonical(ExpandFileName(FileName), Error);
    return Error ? ExpandFileName(FileName) : Canonical.string();
}

std::string Describe(const TRecoveryRecord& Record) {
    return (Record.FileName.empty() ? std::string("an untitled font")
                                    : "\"" + Record.FileName + "\"") +
           " (last changed " + LocalTime(Record.ChangedAt) + ")";
}

void ReportDamaged(const TLeftRecovery& Left) {
    MessageDlg("A recovery file could not be read" +
                   (Left.MovedTo.empty() ? std::string(".")
                                         : " and was moved aside to \"" + Left.MovedTo + "\".") +
                   "\n\n" + Left.Damage,
               TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

// The font as its file holds it now; nothing for an untitled font or a file that cannot be read.
std::optional<Ttipofont1> FontOnDisk(const TRecoveryRecord& Record) {
    if (Record.FileName.empty())
        return std::nullopt;
    try {
        Ttipofont1 Font;
        LoadFont(Record.FileName, Font);
        return Font;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// The first slot whose glyph the edits changed, so that the user sees where they are; the first
// glyph of an untitled font.
int FirstEditedSlot(const Ttipofont1& Edited, const std::optional<Ttipofont1>& OnDisk) {
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (OnDisk ? !(Edited.Letters[Slot] == OnDisk->Letters[Slot])
                   : Edited.Letters[Slot].Present)
            return Slot;
    return -1;
}

void Recover(TEditorCommands& Commands, TRecoveryKeeper& Keeper, TLeftRecovery& Left,
             const std::optional<Ttipofont1>& OnDisk) {
    TRecoveryRecord& Record = *Left.Record;
    const int Edited = FirstEditedSlot(Record.Font, OnDisk);
    TFontDocument& Document = Commands.Document;
    Document.ReplaceFont(std::move(Record.Font), Record.FileName, true, Document.SelectedSlot);
    // The edits were made over the file as it was then; Save asks if it changed since.
    Document.FileIdentity = Record.FileIdentity;
    Document.ShowFont(Edited);
    // This run's own file holds the edits before the left one goes, so no moment is without one.
    Keeper.KeepNow();
    if (Keeper.Session().Keeps())
        DiscardLeftRecovery(Left);
}

} // namespace

TRecovered OfferRecovery(TEditorCommands& Commands, TRecoveryKeeper& Keeper,
                         const std::string& FileArgument) {
    std::vector<TLeftRecovery> Left = FindLeftRecoveries(Keeper.Folder());
    const auto IsArgument = [&](const TLeftRecovery& Each) {
        return !FileArgument.empty() && Each.Record && !Each.Record->FileName.empty() &&
               SameFileName(Each.Record->FileName) == SameFileName(FileArgument);
    };
    // The file the user asked to open is asked about first.
    std::stable_partition(Left.begin(), Left.end(), IsArgument);
    TRecovered Recovered = TRecovered::Nothing;
    for (TLeftRecovery& Each : Left) {
        if (!Each.Record) {
            ReportDamaged(Each);
            continue;
        }
        // A save killed between writing the file and removing the recovery file left edits the
        // file already holds: there is nothing to offer.
        const std::optional<Ttipofont1> OnDisk = FontOnDisk(*Each.Record);
        if (OnDisk && *OnDisk == Each.Record->Font) {
            DiscardLeftRecovery(Each);
            continue;
        }
        const std::string About =
            "Tessolvane ended without saving the changes to " + Describe(*Each.Record) + ".";
        const TMsgDlgBtn Answer =
            Recovered != TRecovered::Nothing
                ? MessageDlg(About + " Another font was recovered already; Later offers this one "
                                     "again at the next start.",
                             TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbLater})
                : MessageDlg(About + " Recover them?", TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbLater});
        if (Answer == TMsgDlgBtn::mbDiscard)
            DiscardLeftRecovery(Each);
        if (Answer != TMsgDlgBtn::mbRecover)
            continue;
        Recovered = IsArgument(Each) ? TRecovered::FileArgument : TRecovered::OtherFont;
        Recover(Commands, Keeper, Each, OnDisk);
    }
    return Recovered;
}
