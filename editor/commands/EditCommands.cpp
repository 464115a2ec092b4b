// The Edit menu: undo and redo, each of which takes a step of the history back or makes it again,
// selects the slot it changed and shows the font; selecting every slot, for the Glyph menu's
// commands; and selecting every cell of the selected glyph, or none.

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

void SelectAllCellsClick(TEditorCommands& Commands) {
    Commands.SelectedSlot(true);
    TFontDocument& Document = Commands.Document;
    Document.EndStroke();
    Document.CellSelection.Select(CellsOfGlyph(*Document.SelectedLetter()));
}

void DeselectCellsClick(TEditorCommands& Commands) {
    Commands.Document.EndStroke();
    Commands.Document.CellSelection.End();
}

} // namespace

void CreateEditMenu(TEditorCommands& Commands, TMenuItem& Edit) {
    Commands.Items.Undo = Edit.Add("&Undo", Run(Commands, UndoClick), {"Ctrl+Z"});
    Commands.Items.Redo = Edit.Add("&Redo", Run(Commands, RedoClick), {"Ctrl+Shift+Z", "Ctrl+Y"});
    Edit.Add("-");
    Commands.Items.SelectAll = Edit.Add("Select &all", Run(Commands, SelectAllClick), {"Ctrl+A"});
    Edit.Add("Select all &cells", Run(Commands, SelectAllCellsClick), {"Ctrl+Shift+A"});
    // Escape ends the selection only while one stands, and is the control's own key otherwise.
    Commands.Items.DeselectCells =
        Edit.Add("&Deselect cells", Run(Commands, DeselectCellsClick), {"Esc"});
    ShowCellSelection(Commands);
}

void ShowCellSelection(TEditorCommands& Commands) {
    const TFontDocument& Document = Commands.Document;
    Commands.Items.DeselectCells->SetEnabled(Document.CellSelection.Stands());
    const TLetter* Letter = Document.SelectedLetter();
    const bool Turns =
        Document.CellSelection.Stands() || (Letter != nullptr && Letter->Width == Letter->Height);
    for (TMenuItem* Turn : Commands.Items.Turns)
        Turn->SetEnabled(Turns);
}
