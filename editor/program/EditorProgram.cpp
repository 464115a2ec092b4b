/*
 * Settles recovery before opening the file named at start; Commands is declared before Keeper
 * because Keeper's constructor uses its document and status line.
 */
#include "editor/program/EditorProgram.h"

#include "editor/program/RecoveryOffer.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"

TEditorProgram::TEditorProgram(TForm1& Form, const std::string& Folder)
    : Commands(Form), Keeper(Folder, Commands.Document, *Commands.Status) {}

void TEditorProgram::Start(const std::string& FileName) {
    const TRecovered Recovered = OfferRecovery(Commands, Keeper, FileName);
    // ConfirmDiscard is reached only after another font was recovered, whose unsaved edits opening
    // FileName would replace.
    if (FileName.empty() || Recovered == TRecovered::FileArgument ||
        (Recovered == TRecovered::OtherFont && !Commands.ConfirmDiscard()))
        return;
    Commands.OpenFileArgument(FileName);
}
