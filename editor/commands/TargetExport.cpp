#include "editor/commands/TargetExport.h"

#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ExportForm.h"
#include "editor/document/FontViews.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"

#include <filesystem>

const std::string TargetFilter = "LVGL C source (*.c)|*.c|Adafruit GFX header (*.h)|*.h|"
                                 "OpenType bitmap font (*.otb)|*.otb";

void ExportToTarget(TEditorCommands& Commands, const Ttipofont1& Font, TTargetFormat Format,
                    std::string FileName) {
    TExportForm Dialog(Commands.Form, Font, Format);
    if (!Dialog.Execute())
        return;
    // The spacing chosen is the font's: the text preview shows it from now on.
    MainDocument.SetLetterSpacing(Dialog.Options().Spacing);
    if (FileName.empty() || TargetFormatOfName(FileName) != Dialog.Format()) {
        TSaveDialog& Save = *Commands.TargetDialog;
        Save.Filter = TargetFilter;
        Save.FilterIndex = static_cast<int>(Dialog.Format()) + 1;
        Save.FileName = FontFileName.empty()
                            ? std::string()
                            : std::filesystem::path(FontFileName).replace_extension().string();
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
