#pragma once

// The font table: the whole font at a glance in a window of its own, 16 slots a row, each with its
// number, code and character and its glyph at a zoom of 1 to 8. Its current slot is the selection
// of the editor's window; around it the user selects a range of slots, which the Glyph menu's
// commands then act on together.

#include "editor/document/FontViews.h"
#include "editor/views/StatusLine.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/ScrollingPaintBox.h"
#include "render/FontTable.h"

#include <bitset>
#include <memory>

class TForm1;

class TFontTableForm : public TForm {
public:
    // Main is the editor's window, whose selection the table shares; it must outlive the table.
    explicit TFontTableForm(TForm1& Main);
    ~TFontTableForm() override;

    TScrollingPaintBox* Table;
    std::unique_ptr<TMainMenu> Menu;
    std::unique_ptr<TStatusLine> Status;
    // A double click on a slot: the commands open the glyph window.
    TNotifyEvent OnDblClick;

    // The selected slots: the current one, and the range around it.
    const std::bitset<GlyphSlots>& Selected() const { return Look.Selected; }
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
    void Unselect(int Slot);
    // Makes a selected slot the current one, which the editor's window selects as a pick in the
    // overview does.
    void MakeCurrent(int Slot);
    void ShowLayout();

    TForm1& Main;
    TTableLayout Layout;
    TTableLook Look;
    int Anchor = 0;
    // The table itself is selecting: the selection the views then hear of is its own.
    bool Selecting = false;
    TFontViews::THandle View;
};
