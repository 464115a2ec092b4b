#pragma once

// One selection, many views: whoever changes the selection or the edited font tells every view
// that shows them what changed, and each view repaints only what it shows of that. The glyph
// editor and the overview of the window repaint as its handlers say; the views beside them (the
// text preview, and windows to come) listen here.

#include "platform/Graphics.h"

#include <functional>
#include <list>

struct TFontChange {
    enum class TKind {
        // Another slot is selected; the font is as it was.
        Selection,
        // Cells of the selected slot changed.
        Cells,
        // Anything of the font may have changed, or the font was replaced.
        Font,
    };
    TKind Kind;
    int Slot = -1;
    // For Cells: the cells from (Left, Top) to (Right, Bottom), right and bottom left out.
    TRect Cells;
};

class TFontViews {
public:
    using TListener = std::function<void(const TFontChange& Change)>;
    using THandle = std::list<TListener>::iterator;

    THandle Add(TListener Listener);
    void Remove(THandle Handle);
    // Tells every view, in the order they were added, that another slot is selected, that cells
    // of the selected slot changed, or that anything of the font may have changed.
    void SelectionChanged(int Slot) const;
    void CellsChanged(int Slot, const TRect& Cells) const;
    void FontChanged() const;

private:
    void Changed(const TFontChange& Change) const;

    std::list<TListener> Listeners;
};

// The views of the edited font and the selection.
extern TFontViews FontViews;
