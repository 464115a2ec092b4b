// The Edit menu: undo and redo, each of which takes a step of the history back or makes it again,
// selects the slot it changed and shows the font; and selecting every slot, for the Glyph menu's
// commands.

#include "editor/commands/EditorCommands.h"

namespace {

void UndoClick(TEditorCommands& Commands) {
    Commands.Document.Undo();
}

void RedoClick(TEditorCommands& Commands) {
    Commands.Document.Redo();
}

void SelectAllClick(TEditorCommands& Commands) {
    if (Commands.Document.Font.GlyphCount > 0)
        Commands.Document.SelectAll();
}

} // namespace

void CreateEditMenu(TEditorCommands& Commands, TMenuItem& Edit) {
    Commands.Items.Undo = Edit.Add("&Undo", Run(Commands, UndoClick), {"Ctrl+Z"});
    Commands.Items.Redo = Edit.Add("&Redo", Run(Commands, RedoClick), {"Ctrl+Shift+Z", "Ctrl+Y"});
    Edit.Add("-");
    Commands.Items.SelectAll = Edit.Add("Select &all", Run(Commands, SelectAllClick), {"Ctrl+A"});
}
