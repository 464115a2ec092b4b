#include "editor/commands/TargetExport.h"

#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ExportForm.h"
#include "editor/views/DesignWatch.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "interchange/TargetRules.h"

#include <filesystem>

namespace {

// Asks the file when FileName is empty or names another format than the one chosen, writes the
// font there and says so in the status bar; false when the user cancelled the file dialog.
bool WriteChosen(TEditorCommands& Commands, const Ttipofont1& Font, const TExportForm& Dialog,
                 std::string FileName) {
    TFontDocument& Document = Commands.Document;
    const TFormats Targets = TargetFormats();
    if (FileName.empty() || FormatOfFile(FileName, Targets) != &Dialog.Format()) {
        TSaveDialog& Save = *Commands.TargetDialog;
        Save.Filter = FilterOf(Targets);
        Save.FilterIndex = IndexOf(Dialog.Format(), Targets) + 1;
        Save.FileName = Document.FileName.empty()
                            ? std::string()
                            : std::filesystem::path(Document.FileName).replace_extension().string();
        if (!Save.Execute())
            return false;
        FileName = Save.FileName;
    }
    const TFileFormat* Named = FormatOfFile(FileName, Targets);
    const TFileFormat& Written = Named ? *Named : Dialog.Format();
    TTargetOptions Options = Dialog.Options();
    // A font is named after the font, as ff1 export names it: its own file's name.
    if (!Document.FileName.empty())
        Options.Family = std::filesystem::path(Document.FileName).stem().string();
    Written.Write(FileName, Font, Options);
    // The spacing chosen is the font's: the text preview shows it from now on.
    Document.SetLetterSpacing(Dialog.Options().Spacing);
    const int LeftOut = ControlGlyphsToldOf(Font, Written, Options);
    Commands.Status->SetNote("Exported " + std::filesystem::path(FileName).filename().string() +
                             (LeftOut ? "; " + std::to_string(LeftOut) +
                                            (LeftOut == 1 ? " glyph" : " glyphs") +
                                            " of control characters left out"
                                      : std::string()) +
                             (Written.Note.empty() ? std::string() : ". " + Written.Note));
    return true;
}

} // namespace

void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, const TFileFormat* Format,
                    const std::string& FileName) {
    TExportForm Dialog(Commands.Form, Font, Format ? *Format : *TargetFormats().front(),
                       Commands.Document.LetterSpacing);
    if (!Commands.ExportChoices.empty()) {
        Dialog.SetChoices(Commands.ExportChoices);
        // The letter spacing is the font's, which the text preview may have changed since, and a
        // file named already names its format.
        Dialog.Box(*SpacingOption())->SetItemIndex(Commands.Document.LetterSpacing);
        if (Format)
            Dialog.cbFormat->SetItemIndex(IndexOf(*Format, TargetFormats()));
    }
    Dialog.OnExport = [&] { return WriteChosen(Commands, Font, Dialog, FileName); };
    Dialog.Execute();
    Commands.ExportChoices = Dialog.Choices();
    // The design check looks at the font for the target chosen last.
    Commands.DesignWatch->SetTarget({&Dialog.Format(), Dialog.Options(), nullptr});
}
