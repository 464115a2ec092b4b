#pragma once

// The font table: a document's whole font at a glance in a window of its own, 16 slots a row, each
// with its number, code and character and its glyph at a zoom of 1 to 8. It shows the document's
// selection and sets it: the selected slot, and a range of slots around it, which the Glyph menu's
// commands then act on together.

#include "editor/document/FontDocument.h"
#include "editor/views/StatusLine.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/ScrollingPaintBox.h"
#include "render/FontTable.h"

#include <memory>

class TFontTableForm : public TForm {
public:
    // Document is the font shown, which must outlive the table.
    explicit TFontTableForm(TFontDocument& Document);
    ~TFontTableForm() override;

    TScrollingPaintBox* Table;
    std::unique_ptr<TMainMenu> Menu;
    std::unique_ptr<TStatusLine> Status;
    // A double click on a slot: the commands open the glyph window.
    TNotifyEvent OnDblClick;

    int Zoom() const { return Layout.Zoom; }
    void SetZoom(int Zoom);

    void TablePaint(TObject* Sender);
    void TableMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TableMouseWheel(TObject* Sender, TShiftState Shift, int Steps, int X, int Y);
    void TableKeyDown(TObject* Sender, int Key, TShiftState Shift);
    void FormResize(TObject* Sender);

private:
    void CreateMenu();
    // Follows what the views hear of: another selection, another font, changed cells.
    void Follow(const TFontChange& Change);
    // Selects Slot: alone, with the slots from the anchor to it (Extend), or besides those
    // selected (Toggle; a selected slot is then taken out instead).
    void Select(int Slot, bool Extend, bool Toggle);
    // The selected slot in view, and the table painted.
    void ShowLayout();

    TFontDocument& Document;
    TTableLayout Layout;
    TFontViews::THandle View;
};
