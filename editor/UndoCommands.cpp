// The Edit menu's undo and redo: each takes a step of the history back or makes it again, selects
// the slot it changed and repaints both views.

#include "editor/EditorCommands.h"
#include "editor/Unit1.h"

void TEditorCommands::ShowSlot(int Slot) {
    if (Slot >= 0 && Slot < GlyphSlots)
        Form.SelectSlot(Slot);
    else
        Form.RepaintEditorAndOverview();
}

void TEditorCommands::EditUndoClick(TObject*) {
    if (EditHistory.CanUndo())
        ShowSlot(EditHistory.Undo());
}

void TEditorCommands::EditRedoClick(TObject*) {
    if (EditHistory.CanRedo())
        ShowSlot(EditHistory.Redo());
}
