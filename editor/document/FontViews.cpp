/*
 * Passes each change to the listeners one after another, in list order, on the caller's stack. The
 * public methods fill in only the fields their kind of change uses and leave the rest at their
 * defaults, and all of them end in Changed.
 */
#include "editor/document/FontViews.h"

// The handle is a list iterator, so it stays valid while other listeners come and go.
TFontViews::THandle TFontViews::Add(TListener Listener) const {
    Listeners.push_back(std::move(Listener));
    return std::prev(Listeners.end());
}

TFontViews::THandle TFontViews::AddFirst(TListener Listener) const {
    Listeners.push_front(std::move(Listener));
    return Listeners.begin();
}

void TFontViews::Remove(THandle Handle) const {
    Listeners.erase(Handle);
}

// A listener must not remove itself while it is being called, since the loop still needs its place
// in the list.
void TFontViews::Changed(const TFontChange& Change) const {
    for (const TListener& Listener : Listeners)
        Listener(Change);
}

void TFontViews::SelectionChanged(int Slot, const TForm* From) const {
    Changed({.Kind = TFontChange::TKind::Selection, .Slot = Slot, .From = From});
}

void TFontViews::CellsChanged(int Slot, const TRect& Cells) const {
    Changed({.Kind = TFontChange::TKind::Cells, .Slot = Slot, .Cells = Cells});
}

void TFontViews::FontChanged(int Slot, const TForm* From) const {
    Changed({.Kind = TFontChange::TKind::Font, .Slot = Slot, .From = From});
}

void TFontViews::PointerMoved(const TForm* From, int Slot, TCell Cell) const {
    // The cell becomes a rectangle one cell wide and high: column 4, row 2 gives {4, 2, 5, 3}.
    Changed({.Kind = TFontChange::TKind::Pointer,
             .Slot = Slot,
             .Cells = {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1},
             .From = From});
}

void TFontViews::ZoomChanged(int Zoom) const {
    Changed({.Kind = TFontChange::TKind::Zoom, .Zoom = Zoom});
}

void TFontViews::HistoryChanged() const {
    Changed({.Kind = TFontChange::TKind::History});
}

void TFontViews::EditsDiscarded() const {
    Changed({.Kind = TFontChange::TKind::Discarded});
}

void TFontViews::DrawingChanged() const {
    Changed({.Kind = TFontChange::TKind::Drawing});
}

void TFontViews::CellSelectionChanged(int Slot, const TRect& Cells) const {
    Changed({.Kind = TFontChange::TKind::CellSelection, .Slot = Slot, .Cells = Cells});
}

void TFontViews::Noted(const std::string& Text) const {
    Changed({.Kind = TFontChange::TKind::Note, .Text = Text});
}
