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
    Changed({TFontChange::TKind::Selection, Slot, {}});
}

void TFontViews::CellsChanged(int Slot, const TRect& Cells) const {
    Changed({TFontChange::TKind::Cells, Slot, Cells});
}

void TFontViews::FontChanged() const {
    Changed({TFontChange::TKind::Font, -1, {}});
}
