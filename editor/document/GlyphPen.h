#pragma once

// A glyph view's input tool over its document: what a press, a move and a release on the cells of
// the selected glyph do. The Toggle pen toggles a pixel as the window always did; the others paint
// strokes in a pixel code, every cell the mouse crosses while the button is held, the right button
// painting empty, and a whole stroke is one step of the history. Each view that shows the glyph as
// cells (the glyph editor of the window, the glyph window) has a pen of its own, works out the cell
// under the mouse and hands it here, so the pens draw the same wherever they are used. Every change
// goes through the document's history, and the document tells every view which cells changed.

#include "platform/Events.h"
#include "render/GlyphGrid.h"

#include <cstdint>

class TFontDocument;

enum class TPenKind { Toggle, White, Grey, Silver, Empty };

// The code a painting pen sets (0 for Toggle, which sets no one code).
std::uint8_t CodeOfPen(TPenKind Kind);

class TGlyphPen {
public:
    // Document must outlive the pen.
    explicit TGlyphPen(TFontDocument& Document);
    ~TGlyphPen();
    TGlyphPen(const TGlyphPen&) = delete;
    TGlyphPen& operator=(const TGlyphPen&) = delete;

    TPenKind Kind = TPenKind::Toggle;

    // A button pressed on a cell: the Toggle pen toggles the pixel there, the others start a
    // stroke.
    void Press(TMouseButton Button, TCell Cell);
    // The mouse moved to a cell: while the button is held, the cells of the line from the last
    // one are painted, so that a fast move leaves no gap; a release the view never saw ends the
    // stroke.
    void Move(bool Held, TCell Cell);
    // The button was let go: the stroke is one step of the history.
    void Release();

private:
    // Starts a stroke in the selected slot, ending whatever stroke of the document is under way.
    void StartStroke(std::uint8_t StrokeCode, TCell Cell);
    // Sets the cells of the line from one cell to another, both included, to the stroke's code.
    void PaintLine(TCell From, TCell To);

    TFontDocument& Document;
    // The stroke under way: its slot, its code and the cell the mouse was last in.
    bool Stroking = false;
    int Slot = -1;
    std::uint8_t Code = 0;
    TCell Last{0, 0};
};
