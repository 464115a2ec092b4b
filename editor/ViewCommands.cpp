// The View menu: the glyph window and the text preview, which follow every change of the font.

#include "editor/EditorCommands.h"
#include "editor/GlyphForm.h"
#include "editor/PreviewForm.h"
#include "editor/Unit1.h"

namespace {

void GlyphWindowClick(TEditorCommands& Commands) {
    if (!Commands.GlyphWindow)
        Commands.GlyphWindow = std::make_unique<TGlyphForm>(Commands.Form);
    Commands.GlyphWindow->Show();
    Commands.GlyphWindow->Grid->SetFocus();
}

void PreviewClick(TEditorCommands& Commands) {
    if (!Commands.Preview)
        Commands.Preview = std::make_unique<TPreviewForm>(MainFont);
    Commands.Preview->Show();
    Commands.Preview->PaintBox->Repaint();
}

} // namespace

void CreateViewMenu(TEditorCommands& Commands, TMenuItem& View) {
    View.Add("&Glyph window", Run(Commands, GlyphWindowClick), {"Ctrl+E"});
    View.Add("&Text preview", Run(Commands, PreviewClick), {"Ctrl+Shift+P"});
    // A double click on a glyph of the overview opens it in the glyph window.
    Commands.Form.PaintBox->OnDblClick = Run(Commands, GlyphWindowClick);
}
