#pragma once

// One document, many views: whoever changes the selection or the font tells every view that shows
// them what changed, and each view repaints only what it shows of that. Besides the font and the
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
        // Cells of Slot changed.
        Cells,
        // Anything of the font may have changed, or the font was replaced; Slot, unless -1, was
        // selected with it.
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
    // The window whose own handler made the change and showed it there already (for Pointer: the
    // window pointed in); nullptr for a change that every window is to show.
    const TForm* From = nullptr;
};

class TFontViews {
public:
    using TListener = std::function<void(const TFontChange& Change)>;
    using THandle = std::list<TListener>::iterator;

    THandle Add(TListener Listener);
    // Adds the view that hears of every change before the others: the designed window, whose
    // editor and overview repaint first.
    THandle AddFirst(TListener Listener);
    void Remove(THandle Handle);
    // Tells every view, in order, that another slot is selected, that cells of a slot changed, or
    // that anything of the font may have changed.
    void SelectionChanged(int Slot, const TForm* From = nullptr) const;
    void CellsChanged(int Slot, const TRect& Cells) const;
    void FontChanged(int Slot = -1, const TForm* From = nullptr) const;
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
