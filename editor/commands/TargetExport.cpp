#include "editor/commands/TargetExport.h"

#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ExportForm.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"

#include <filesystem>

void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, const TFileFormat& Format,
                    std::string FileName) {
    TFontDocument& Document = Commands.Document;
    TExportForm Dialog(Commands.Form, Font, Format, Document.LetterSpacing);
    if (!Dialog.Execute())
        return;
    // The spacing chosen is the font's: the text preview shows it from now on.
    Document.SetLetterSpacing(Dialog.Options().Spacing);
    const TFormats Targets = TargetFormats();
    if (FileName.empty() || FormatOfFile(FileName, Targets) != &Dialog.Format()) {
        TSaveDialog& Save = *Commands.TargetDialog;
        Save.Filter = FilterOf(Targets);
        Save.FilterIndex = IndexOf(Dialog.Format(), Targets) + 1;
        Save.FileName = Document.FileName.empty()
                            ? std::string()
                            : std::filesystem::path(Document.FileName).replace_extension().string();
        if (!Save.Execute())
            return;
        FileName = Save.FileName;
    }
    const TFileFormat* Named = FormatOfFile(FileName, Targets);
    const TFileFormat& Written = Named ? *Named : Dialog.Format();
    Written.Write(FileName, Font, Dialog.Options());
    const int LeftOut = Written.FirstCode == FirstTargetCode && !Written.TakesLayout
                            ? ControlGlyphsLeftOut(Font)
                            : 0;
    Commands.Status->SetNote("Exported " + std::filesystem::path(FileName).filename().string() +
                             (LeftOut ? "; " + std::to_string(LeftOut) +
                                            (LeftOut == 1 ? " glyph" : " glyphs") +
                                            " of control characters left out"
                                      : std::string()) +
                             (Written.Note.empty() ? std::string() : ". " + Written.Note));
}
