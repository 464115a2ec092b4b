/*
 * Offers the user the unsaved fonts that earlier runs left in the keeper's folder. OfferRecovery
 * finds them, puts the one for the file argument first and asks about each in turn; damaged ones
 * are only reported. At most one is recovered per call, because it becomes the edited font and a
 * second would replace it. The result tells the caller whether that font was the file argument,
 * another one or none.
 */
#include "editor/RecoveryOffer.h"

#include "editor/EditorCommands.h"
#include "editor/RecoveryKeeper.h"
#include "platform/Dialogs.h"
#include "platform/FileStream.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace {

std::string LocalTime(std::int64_t Seconds) {
    const std::time_t Time = static_cast<std::time_t>(Seconds);
    std::tm Local{};
    localtime_r(&Time, &Local);
    // The text takes 19 characters and its closing zero, well within 32.
    char Text[32];
    std::strftime(Text, sizeof Text, "%Y-%m-%d %H:%M:%S", &Local);
    return Text;
}

// Makes two spellings of one path comparable, through links and dots too. The file need not exist
// any more, and an error falls back to the expanded name instead of throwing.
std::string SameFileName(const std::string& FileName) {
    std::error_code Error;
    const auto Canonical = std::filesystem::weakly_canonical(ExpandFileName(FileName), Error);
    return Error ? ExpandFileName(FileName) : Canonical.string();
}

std::string Describe(const TRecoveryRecord& Record) {
    return (Record.FontFileName.empty() ? std::string("an untitled font")
                                        : "\"" + Record.FontFileName + "\"") +
           " (last changed " + LocalTime(Record.ChangedAt) + ")";
}

void ReportDamaged(const TLeftRecovery& Left) {
    MessageDlg("A recovery file could not be read" +
                   (Left.MovedTo.empty() ? std::string(".")
                                         : " and was moved aside to \"" + Left.MovedTo + "\".") +
                   "\n\n" + Left.Damage,
               TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

void Recover(TEditorCommands& Commands, TRecoveryKeeper& Keeper, TLeftRecovery& Left) {
    // A record must be present: the caller has already skipped the damaged ones.
    TRecoveryRecord& Record = *Left.Record;
    Commands.ReplaceFont(std::move(Record.Font), Record.FontFileName, true);
    // The edits were made over the file as it was then; Save asks if it changed since.
    FontFileIdentity = Record.FontFileIdentity;
    // This run's own file holds the edits before the left one goes, so no moment is without one.
    Keeper.KeepNow();
    // When this run keeps no recovery file, the left one stays, as it is still the only copy on
    // disk.
    if (Keeper.Session().Keeps())
        DiscardLeftRecovery(Left);
}

} // namespace

TRecovered OfferRecovery(TEditorCommands& Commands, TRecoveryKeeper& Keeper,
                         const std::string& FileArgument) {
    std::vector<TLeftRecovery> Left = FindLeftRecoveries(Keeper.Folder());
    // Damaged records, untitled fonts and an empty argument match nothing; without these checks an
    // empty name would be expanded and compared like a path.
    const auto IsArgument = [&](const TLeftRecovery& Each) {
        return !FileArgument.empty() && Each.Record && !Each.Record->FontFileName.empty() &&
               SameFileName(Each.Record->FontFileName) == SameFileName(FileArgument);
    };
    // The file the user asked to open is asked about first.
    std::stable_partition(Left.begin(), Left.end(), IsArgument);
    TRecovered Recovered = TRecovered::Nothing;
    for (TLeftRecovery& Each : Left) {
        if (!Each.Record) {
            ReportDamaged(Each);
            continue;
        }
        const std::string About =
            "Tessolvane ended without saving the changes to " + Describe(*Each.Record) + ".";
        // Once a font is recovered, the Recover button is no longer offered, which keeps the loop
        // to a single Recover.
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
        // Any answer but Recover moves on to the next; Later leaves the file where it is.
        if (Answer != TMsgDlgBtn::mbRecover)
            continue;
        // Decided before Recover, which moves the font out of the record and may discard the file.
        Recovered = IsArgument(Each) ? TRecovered::FileArgument : TRecovered::OtherFont;
        Recover(Commands, Keeper, Each);
    }
    return Recovered;
}
