#pragma once

// The glyph window: the selected glyph of a document in a window of its own, resizable, as square
// cells at a zoom of 2 to 64, with grid lines, the font's guides, a glyph to draw against under the
// cells, and a pixel cursor that the keyboard drives. The mouse and the keys edit through the
// window's own pen, and the window follows the selection whatever changes it.

#include "editor/document/GlyphPen.h"
#include "editor/views/GlyphReference.h"
#include "editor/views/ViewForm.h"
#include "platform/OpenDialog.h"
#include "render/GlyphGrid.h"

#include <optional>

class TGlyphForm : public TViewForm {
public:
    // Document is the font shown, which must outlive the window.
    explicit TGlyphForm(TFontDocument& Document);
    ~TGlyphForm() override;

    TScrollingPaintBox* Grid;
    // What View > Reference... draws under the cells, and the file dialog it reads a font with.
    TGlyphReference Reference;
    std::unique_ptr<TOpenDialog> ReferenceDialog;

    int Zoom() const { return Look.Zoom; }
    TCell Cursor() const { return *Look.Cursor; }
    // Puts the cursor on a cell of the glyph shown, and brings it into view.
    void SetCursor(TCell Cell);
    // Zooms around the cursor, which stays where it was in view, or is brought into view.
    void SetZoom(int Zoom);
    // The largest zoom at which the whole glyph is in view.
    void FitZoom();

    void GridPaint(TObject* Sender);
    void GridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void GridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void GridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Zooms around the point under the pointer, which stays under it.
    void GridMouseWheel(TObject* Sender, TShiftState Shift, int Steps, int X, int Y);
    void GridScroll(TObject* Sender);
    void GridKeyDown(TObject* Sender, int Key, TShiftState Shift);
    void GridKeyUp(TObject* Sender, int Key, TShiftState Shift);

private:
    // A point of the part in view, from its top-left corner.
    struct TViewPoint {
        int X;
        int Y;
    };

    void CreateMenu();
    // View > Reference...: asks what to draw under the cells.
    void ChooseReference();
    // Alt and an arrow move the reference by a cell.
    void MoveReference(int DeltaX, int DeltaY);
    // The status bar says what the reference shows.
    void ShowReference();
    // Sets the zoom so that the glyph's point under Anchor stays under it.
    void ZoomAround(int NewZoom, TViewPoint Anchor);
    // Follows what the views hear of: another slot, changed cells, another font.
    void Follow(const TFontChange& Change) override;
    // The picture's size and its cursor for the selected glyph, painted whole.
    void ShowGlyph();
    // Moves the cursor by a cell, within the glyph; false when it is at the glyph's edge already.
    bool MoveCursor(int DeltaX, int DeltaY);
    void PlaceCursor(TCell Cell);
    // Shift with an arrow: moves, and paints the pixel moved onto with the Draw menu's pen; a run
    // of them is one step, which ends when Shift is let go or another key comes.
    void MoveAndPaint(int DeltaX, int DeltaY);
    // An arrow moves the selection that stands, and the cursor with it.
    void MoveSelection(int DeltaX, int DeltaY);
    // The single keys of the tools, as pixel editors have them: B, L, U, Shift+U, G and M; false
    // for any other key.
    bool ChooseTool(int Key, TShiftState Shift);
    // The picture's rectangle of a cell, grid lines on both sides included.
    TRect CellRect(TCell Cell) const;
    // Tells assistive technology and the status bars where the cursor is.
    void AnnounceCursor();
    // Tells the status bars of the cell now under the pointer, once the view moved under it.
    void AnnouncePointer();

    TGlyphPen Pen;
    TGridLook Look;
    // The slot the picture and the cursor belong to.
    int ShownSlot = -1;
    // Where the pointer last moved over the grid.
    std::optional<TViewPoint> Pointer;
};
