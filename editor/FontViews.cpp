/*
 * Passes changes of the font, selection, pointer, zoom and history on to a list of listeners. Each
 * notifier packs its news into a TFontChange and hands it to Changed, which calls the listeners
 * one by one before the notifier returns. Parts a kind has no use for are filled with slot -1, an
 * empty rectangle, zoom 0 or a null sender.
 */
#include "editor/FontViews.h"

TFontViews FontViews;

TFontViews::THandle TFontViews::Add(TListener Listener) {
    Listeners.push_back(std::move(Listener));
    // A list iterator stays valid while other listeners come and go, so it can serve as the handle
    // until Remove.
    return std::prev(Listeners.end());
}

void TFontViews::Remove(THandle Handle) {
    Listeners.erase(Handle);
}

void TFontViews::Changed(const TFontChange& Change) const {
    for (const TListener& Listener : Listeners)
        Listener(Change);
}

void TFontViews::SelectionChanged(int Slot) const {
    Changed({TFontChange::TKind::Selection, Slot, {}, 0, nullptr});
}

void TFontViews::CellsChanged(int Slot, const TRect& Cells) const {
    Changed({TFontChange::TKind::Cells, Slot, Cells, 0, nullptr});
}

void TFontViews::FontChanged() const {
    Changed({TFontChange::TKind::Font, -1, {}, 0, nullptr});
}

// The cell travels as a rectangle one cell wide and high: column 3, row 5 becomes (3, 5, 4, 6).
void TFontViews::PointerMoved(const TForm* From, int Slot, TCell Cell) const {
    Changed({TFontChange::TKind::Pointer,
             Slot,
             {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1},
             0,
             From});
}

void TFontViews::ZoomChanged(int Zoom) const {
    Changed({TFontChange::TKind::Zoom, -1, {}, Zoom, nullptr});
}

void TFontViews::HistoryChanged() const {
    Changed({TFontChange::TKind::History, -1, {}, 0, nullptr});
}
