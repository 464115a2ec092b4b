#pragma once

// A glyph view's input tool over its document: what a press, a move and a release of the mouse,
// and the keys of a pixel cursor, do to the cells of the selected glyph. The Toggle pen toggles a
// pixel as the window always did; the others paint strokes in a pixel code, every cell the mouse
// crosses while the button is held, the right button painting empty, and a whole stroke is one
// step of the history. Each view that shows the glyph as cells (the glyph editor of the window, the
// glyph window) has a pen of its own, works out the cell under the mouse or the cursor and hands
// it here, so the pens draw the same wherever they are used. The kind of pen is the document's,
// which the Draw menu chooses for every view. Every change goes through the document's history,
// and the document tells every view which cells changed.

#include "platform/Events.h"
#include "render/GlyphGrid.h"

#include <cstdint>

class TFontDocument;

enum class TPenKind { Toggle, White, Grey, Silver, Empty };

// The code a painting pen sets (0 for Toggle, which sets no one code).
std::uint8_t CodeOfPen(TPenKind Kind);

// What toggling a pixel makes of its code: an empty pixel white, any other empty.
constexpr std::uint8_t ToggledCode(std::uint8_t Code) {
    return Code == 0 ? 1 : 0;
}

class TGlyphPen {
public:
    // Document must outlive the pen.
    explicit TGlyphPen(TFontDocument& Document);
    ~TGlyphPen();
    TGlyphPen(const TGlyphPen&) = delete;
    TGlyphPen& operator=(const TGlyphPen&) = delete;

    TPenKind Kind() const;

    // A button pressed on a cell: the Toggle pen toggles the pixel there, the others start a
    // stroke.
    void Press(TMouseButton Button, TCell Cell);
    // The mouse moved to a cell: while the button is held, the cells of the line from the last
    // one are painted, so that a fast move leaves no gap; a release the view never saw ends the
    // stroke.
    void Move(bool Held, TCell Cell);
    // The button or the key was let go: the stroke, or the run of keys, is one step of the
    // history.
    void Release();

    // A key sets the pixel of a cell to Code, or toggles it as the Toggle pen's click does, as one
    // step of the history; a cell outside the glyph is left alone.
    void Set(TCell Cell, std::uint8_t Code);
    void Toggle(TCell Cell);
    // A key moved the cursor onto a cell with Shift held: it is painted with the pen (toggled by
    // the Toggle pen), and a run of them is one step, until Release.
    void PaintStep(TCell Cell);

private:
    enum class TStroke { None, Mouse, Keys };

    // Starts a stroke of the mouse or a run of keys in the selected slot, ending whatever stroke of
    // the document is under way.
    void Start(TStroke Kind);
    // Sets the cells of the line from one cell to another, both included, to the stroke's code.
    void PaintLine(TCell From, TCell To);
    void CellChanged(int InSlot, TCell Cell);

    TFontDocument& Document;
    // The stroke under way: its slot, its code (for the mouse) and the cell the mouse was last in.
    TStroke Stroking = TStroke::None;
    int Slot = -1;
    std::uint8_t Code = 0;
    TCell Last{0, 0};
};
