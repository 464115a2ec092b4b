#pragma once

// One document, many views: whoever changes the selection or the font tells every view that shows
// them what changed, and each view repaints only what it shows of that. Selection covers the range
// of slots as well as the selected slot. Besides the font and the
// selection, the views share what the user points at (the cell under the mouse or the glyph
// window's cursor), the glyph window's zoom, and the state of the history.

#include "platform/Graphics.h"
#include "render/GlyphGrid.h"

#include <functional>
#include <list>
#include <string>

class TForm;

struct TFontChange {
    enum class TKind {
        // Another slot or range is selected; the font is as it was.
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
        // The user chose to drop the unsaved edits; the font is as it was until it is replaced.
        Discarded,
        // The tool the views draw with, or how it draws, changed.
        Drawing,
        // The selection of cells in Slot changed: its frame was or is in Cells, or it ended.
        CellSelection,
        // Something the user is to hear of without asking, in Text.
        Note,
    };
    TKind Kind = TKind::Font;
    int Slot = -1;
    // For Cells: the cells from (Left, Top) to (Right, Bottom), right and bottom left out.
    TRect Cells = {};
    int Zoom = 0;
    // The window whose own handler made the change and showed it there already (for Pointer: the
    // window pointed in); nullptr for a change that every window is to show.
    const TForm* From = nullptr;
    std::string Text = {};
};

class TFontViews {
public:
    using TListener = std::function<void(const TFontChange& Change)>;
    using THandle = std::list<TListener>::iterator;

    // Listening changes nothing of what is listened to, so a view that only reads listens too.
    THandle Add(TListener Listener) const;
    // Adds the view that hears of every change before the others: the designed window, whose
    // editor and overview repaint first.
    THandle AddFirst(TListener Listener) const;
    void Remove(THandle Handle) const;
    // Tells every view, in order, that another slot is selected, that cells of a slot changed, or
    // that anything of the font may have changed.
    void SelectionChanged(int Slot, const TForm* From = nullptr) const;
    void CellsChanged(int Slot, const TRect& Cells) const;
    void FontChanged(int Slot = -1, const TForm* From = nullptr) const;
    void PointerMoved(const TForm* From, int Slot, TCell Cell) const;
    void ZoomChanged(int Zoom) const;
    void HistoryChanged() const;
    void EditsDiscarded() const;
    void DrawingChanged() const;
    void CellSelectionChanged(int Slot, const TRect& Cells) const;
    void Noted(const std::string& Text) const;

private:
    void Changed(const TFontChange& Change) const;

    mutable std::list<TListener> Listeners;
};
