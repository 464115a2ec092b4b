#pragma once

// The font table: a document's whole font at a glance in a window of its own, 16 slots a row, each
// with its number, code and character and its glyph at a zoom of 1 to 8. It shows the document's
// selection and sets it: the selected slot, and a range of slots around it, which the Glyph menu's
// commands then act on together.

#include "editor/views/ViewForm.h"
#include "render/FontTable.h"

class TFontTableForm : public TViewForm {
public:
    // Document is the font shown, which must outlive the table.
    explicit TFontTableForm(TFontDocument& Document);

    TScrollingPaintBox* Table;
    // A double click on a slot: the commands open the glyph window.
    TNotifyEvent OnDblClick;

    int Zoom() const { return Layout.Zoom; }
    void SetZoom(int Zoom);

    void TablePaint(TObject* Sender);
    void TableMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TableMouseWheel(TObject* Sender, TShiftState Shift, int Steps, int X, int Y);
    void TableKeyDown(TObject* Sender, int Key, TShiftState Shift);

private:
    void CreateMenu();
    // Follows what the views hear of: another selection, another font, changed cells.
    void Follow(const TFontChange& Change) override;
    // Selects Slot: alone, with the slots from the anchor to it (Extend), or besides those
    // selected (Toggle; a selected slot is then taken out instead).
    void Select(int Slot, bool Extend, bool Toggle);
    // The selected slot in view, and the table painted.
    void ShowLayout();

    TTableLayout Layout;
};
