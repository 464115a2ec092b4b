// The Edit menu: undo and redo, each of which takes a step of the history back or makes it again,
// selects the slot it changed and shows the font.

#include "editor/commands/EditorCommands.h"
#include "editor/window/Unit1.h"

namespace {

void UndoClick(TEditorCommands& Commands) {
    Commands.Form.Pen.Release();
    if (EditHistory.CanUndo())
        Commands.ShowFont(EditHistory.Undo());
}

void RedoClick(TEditorCommands& Commands) {
    if (EditHistory.CanRedo())
        Commands.ShowFont(EditHistory.Redo());
}

} // namespace

void CreateEditMenu(TEditorCommands& Commands, TMenuItem& Edit) {
    Edit.Add("&Undo", Run(Commands, UndoClick), {"Ctrl+Z"});
    Edit.Add("&Redo", Run(Commands, RedoClick), {"Ctrl+Shift+Z", "Ctrl+Y"});
}
