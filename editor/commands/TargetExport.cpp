#include "editor/commands/TargetExport.h"

#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ExportForm.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"

#include <filesystem>

const std::string TargetFilter = "LVGL C source (*.c)|*.c|Adafruit GFX header (*.h)|*.h|"
                                 "OpenType bitmap font (*.otb)|*.otb";

void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, TTargetFormat Format,
                    std::string FileName) {
    TFontDocument& Document = Commands.Document;
    TExportForm Dialog(Commands.Form, Font, Format, Document.LetterSpacing);
    if (!Dialog.Execute())
        return;
    // The spacing chosen is the font's: the text preview shows it from now on.
    Document.SetLetterSpacing(Dialog.Options().Spacing);
    if (FileName.empty() || TargetFormatOfName(FileName) != Dialog.Format()) {
        TSaveDialog& Save = *Commands.TargetDialog;
        Save.Filter = TargetFilter;
        Save.FilterIndex = static_cast<int>(Dialog.Format()) + 1;
        Save.FileName = Document.FileName.empty()
                            ? std::string()
                            : std::filesystem::path(Document.FileName).replace_extension().string();
        if (!Save.Execute())
            return;
        FileName = Save.FileName;
    }
    const auto Written = TargetFormatOfName(FileName).value_or(Dialog.Format());
    const int LeftOut = WriteTargetFile(FileName, Font, Written, Dialog.Options());
    Commands.Status->SetNote("Exported " + std::filesystem::path(FileName).filename().string() +
                             (LeftOut ? "; " + std::to_string(LeftOut) +
                                            (LeftOut == 1 ? " glyph" : " glyphs") +
                                            " of control characters left out"
                                      : std::string()));
}
