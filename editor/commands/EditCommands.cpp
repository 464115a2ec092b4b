// The Edit menu: undo and redo, each of which takes a step of the history back or makes it again,
// selects the slot it changed and shows the font.

#include "editor/commands/EditorCommands.h"

namespace {

void UndoClick(TEditorCommands& Commands) {
    Commands.Document.Undo();
}

void RedoClick(TEditorCommands& Commands) {
    Commands.Document.Redo();
}

} // namespace

void CreateEditMenu(TEditorCommands& Commands, TMenuItem& Edit) {
    Edit.Add("&Undo", Run(Commands, UndoClick), {"Ctrl+Z"});
    Edit.Add("&Redo", Run(Commands, RedoClick), {"Ctrl+Shift+Z", "Ctrl+Y"});
}
