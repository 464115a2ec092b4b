// The View menu: the text preview, which follows every change of the font.

#include "editor/EditorCommands.h"
#include "editor/PreviewForm.h"

namespace {

void PreviewClick(TEditorCommands& Commands) {
    if (!Commands.Preview)
        Commands.Preview = std::make_unique<TPreviewForm>(MainFont);
    Commands.Preview->Show();
    Commands.Preview->PaintBox->Repaint();
}

} // namespace

void CreateViewMenu(TEditorCommands& Commands, TMenuItem& View) {
    View.Add("&Text preview", Run(Commands, PreviewClick), {"Ctrl+P"});
}
