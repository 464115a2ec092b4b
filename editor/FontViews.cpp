#include "editor/FontViews.h"

TFontViews FontViews;

TFontViews::THandle TFontViews::Add(TListener Listener) {
    Listeners.push_back(std::move(Listener));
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
    Changed({TFontChange::TKind::Selection, Slot, {}, false, 0});
}

void TFontViews::CellsChanged(int Slot, const TRect& Cells) const {
    Changed({TFontChange::TKind::Cells, Slot, Cells, false, 0});
}

void TFontViews::FontChanged() const {
    Changed({TFontChange::TKind::Font, -1, {}, false, 0});
}

void TFontViews::PointerMoved(int Slot, TCell Cell) const {
    Changed({TFontChange::TKind::Pointer,
             Slot,
             {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1},
             true,
             0});
}

void TFontViews::PointerLeft() const {
    Changed({TFontChange::TKind::Pointer, -1, {}, false, 0});
}

void TFontViews::ZoomChanged(int Zoom) const {
    Changed({TFontChange::TKind::Zoom, -1, {}, false, Zoom});
}

void TFontViews::HistoryChanged() const {
    Changed({TFontChange::TKind::History, -1, {}, false, 0});
}
