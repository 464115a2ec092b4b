#pragma once

// A glyph view's input tool over its document: what a press, a move and a release of the mouse,
// and the keys of a pixel cursor, do to the cells of the selected glyph. Each view that shows the
// glyph as cells (the glyph editor of the window, the glyph window) has a pen of its own, works out
// the cell under the mouse or the cursor and hands it here, so the pens draw the same wherever
// they are used. Every change goes through the document's history, and the document tells every
// view which cells changed.
//
// Two choices of the document, which the Draw menu makes for every view, say how the pen draws:
// the level (TPenKind) says which code it sets, and the tool (TToolKind) what a press, a drag and
// a release make of it. Each use of a tool is a stroke the pen runs, and each stroke is one step
// of the history:
// - Freehand: the Toggle level toggles the pixel pressed, as the window always did; the others
//   paint every cell the mouse crosses while the button is held.
// - Line, Rectangle, Filled rectangle: the shape between the cell pressed and the cell the mouse
//   is over, drawn into the glyph as it moves, so every view shows it, and kept where the button
//   is let go.
// - Fill: the region of cells of the pressed cell's code, side by side, takes the level.
// - Select: a drag selects the rectangle of cells between the press and the release (making a
//   selection is no step); a drag inside the selection moves its cells, and a click outside it
//   ends it.
// With the document's mirror on, every drawing tool draws the mirror images of its cells too, in
// the same step. Drawing pixel-perfect, a freehand stroke of a level (by the mouse or a run of
// Shift and the arrows) leaves out the middle cell of every L of three cells where two diagonal
// cells meet. The right button draws empty with every drawing tool, and ends the selection
// with Select. With
// the keyboard's cursor, Enter starts a shape or a selection at the cursor and a second Enter ends
// it where the cursor is; Enter with Fill fills there, and Enter puts a selection down. The arrows
// move a selection that stands, a run of them one step.

#include "edit/GlyphTools.h"
#include "editor/document/StrokeCells.h"
#include "platform/Events.h"
#include "render/GlyphGrid.h"

#include <cstdint>
#include <vector>

class TFontDocument;

enum class TPenKind { Toggle, White, Grey, Silver, Empty };

enum class TToolKind { Freehand, Line, Rectangle, FilledRectangle, Fill, Select };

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
    TToolKind Tool() const;

    // A button pressed on a cell starts a stroke of the tool there (Freehand with the Toggle level
    // toggles the pixel, and Fill fills, at once).
    void Press(TMouseButton Button, TCell Cell);
    // The mouse moved to a cell: while the button is held, the stroke goes on to it (a freehand
    // stroke paints the cells of the line from the last one, so that a fast move leaves no gap);
    // a release the view never saw ends the stroke.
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
    // Enter with the cursor on a cell: ends the shape or the selection the keys are making;
    // otherwise puts a selection that stands down, or starts a shape or a selection at the cell,
    // or fills there with Fill.
    void Enter(TCell Cell);
    // The cursor moved to a cell: a shape or a selection the keys are making follows it.
    void CursorAt(TCell Cell);
    // Escape: a shape the keys have under way is taken back, leaving no step; a selection being
    // made or standing ends; any other stroke ends.
    void Escape();
    // Whether the keys are making a shape or a selection, which the cursor's moves draw.
    bool Shaping() const;
    // An arrow moved the selection that stands by a cell; a run of them is one step, until
    // Release.
    void MoveSelection(int DeltaX, int DeltaY);

private:
    enum class TStroke {
        None,
        Mouse,
        Keys,
        Shape,
        ShapeByKeys,
        Selecting,
        SelectingByKeys,
        Moving,
        MovingByKeys
    };

    // Starts a stroke in the selected slot, ending whatever stroke of the document is under way.
    void Start(TStroke Kind);
    // The code a stroke begun on Cell with Button sets: the level's, empty for the right button,
    // and for the Toggle level the toggled code of the cell.
    std::uint8_t CodeFor(TMouseButton Button, TCell Cell) const;
    void StartShape(TStroke Kind, TCell Cell, std::uint8_t ShapeCode);
    // Draws the shape from the anchor to a cell over the glyph as the stroke found it.
    void DrawShape(TCell To);
    // Fills from a cell, pressed with Button, as one step.
    void FillFrom(TCell Seed, TMouseButton Button);
    // The Select tool's press: a move of the selection pressed in, or a new selection.
    void PressToSelect(TMouseButton Button, TCell Cell);
    void StartSelecting(TStroke Kind, TCell Cell);
    // The selection from the anchor to a cell, within the glyph.
    void SelectTo(TCell Cell);
    // The selection moved by the offset of Cell from where the move began.
    void MoveSelectionWith(TCell Cell);
    // Starts the path of a freehand stroke, kept when the document draws pixel-perfect.
    void BeginPath();
    // A pixel-perfect stroke goes on to a cell: the path without its L-shaped corners is drawn
    // over the glyph as the stroke found it, so a corner taken out gets its code back.
    void ExtendPath(TCell Cell);
    // Sets the cells of the line from one cell to another, both included, to the stroke's code.
    void PaintLine(TCell From, TCell To);
    // Calls Visit with a cell of the glyph and each of its mirror images.
    template <class TVisit> void ForEachImage(const TLetter& Letter, TCell Cell, TVisit&& Visit);
    // Sets a cell of the selected glyph and its images to the code Coded makes of each one's, as
    // one step.
    template <class TCoded> void SetImages(TCell Cell, TCoded&& Coded);
    void CellsChanged(int InSlot, const TCellRect& Cells);
    void CellChanged(int InSlot, TCell Cell);

    TFontDocument& Document;
    // The stroke under way: its slot, its code and the cell the mouse was last in, or for a shape
    // or a selection the cell it started from.
    TStroke Stroking = TStroke::None;
    int Slot = -1;
    std::uint8_t Code = 0;
    TCell Last{0, 0};
    TStrokeCells Drawn;
    // A move of the selection: where its top left was when the move began, whether the mouse
    // left the cell pressed, and how many cells it dropped past the glyph's edges.
    TCell Origin{0, 0};
    bool Moved = false;
    int Dropped = 0;
    // A pixel-perfect freehand stroke's path.
    bool Perfect = false;
    std::vector<TCell> Path;
};
