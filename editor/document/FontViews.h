#pragma once

// One selection, many views: whoever changes the selection or the edited font tells every view
// that shows them what changed, and each view repaints only what it shows of that. The glyph
// editor and the overview of the window repaint as its handlers say; the views beside them (the
// glyph window, the text preview, the status bars) listen here. Besides the font and the
// selection, the views share what the user points at (the cell under the mouse or the glyph
// window's cursor), the glyph window's zoom, and the state of the history.

#include "platform/Graphics.h"
#include "render/GlyphGrid.h"

#include <functional>
#include <list>

class TForm;

struct TFontChange {
    enum class TKind {
        // Another slot is selected; the font is as it was.
        Selection,
        // Cells of the selected slot changed.
        Cells,
        // Anything of the font may have changed, or the font was replaced.
        Font,
        // The cell pointed at in a window, Cells.Left and Cells.Top, moved.
        Pointer,
        // The glyph window's zoom is Zoom.
        Zoom,
        // What can be undone or made again, or whether the font is saved, changed.
        History,
        // The font table's range of selected slots holds Count slots now.
        Range,
    };
    TKind Kind = TKind::Font;
    int Slot = -1;
    // For Cells: the cells from (Left, Top) to (Right, Bottom), right and bottom left out.
    TRect Cells = {};
    int Zoom = 0;
    int Count = 0;
    // For Pointer: the window pointed in.
    const TForm* From = nullptr;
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
    void PointerMoved(const TForm* From, int Slot, TCell Cell) const;
    void ZoomChanged(int Zoom) const;
    void HistoryChanged() const;
    void RangeChanged(int Count);
    // How many slots the font table's range holds now, for a view made after it changed.
    int RangeCount() const { return Range; }

private:
    void Changed(const TFontChange& Change) const;

    std::list<TListener> Listeners;
    int Range = 1;
};

// The views of the main document.
extern TFontViews& FontViews;
