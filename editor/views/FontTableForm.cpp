/*
 * Shows the glyph slots as a scrolling table that can be zoomed, and turns clicks and arrow keys
 * into selections. The selection lives in the document: Select changes it there, and Follow
 * answers a change of selection by scrolling and repainting. Layout holds the zoom and the cell
 * geometry shared by painting, hit testing and scrolling, so it is made anew when the zoom or the
 * font changes.
 */
#include "editor/views/FontTableForm.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int StartWidth = 720;
constexpr int StartHeight = 520;
constexpr int StartZoom = 2;

} // namespace

TFontTableForm::TFontTableForm(TFontDocument& Document)
    : TViewForm(Document, "Font table", StartWidth, StartHeight),
      Layout(TableLayoutOf(Document.Font, StartZoom)) {
    CreateMenu();
    Table = MakeFillingBox("Glyph slots", {"Left", "Right", "Up", "Down", "Shift+Left",
                                           "Shift+Right", "Shift+Up", "Shift+Down"});
    Table->OnPaint = std::bind_front(&TFontTableForm::TablePaint, this);
    Table->OnMouseDown = std::bind_front(&TFontTableForm::TableMouseDown, this);
    Table->OnMouseWheel = std::bind_front(&TFontTableForm::TableMouseWheel, this);
    Table->OnKeyDown = std::bind_front(&TFontTableForm::TableKeyDown, this);
    AddStatusBar();
    ShowLayout();
}

void TFontTableForm::CreateMenu() {
    // Its zoom keys are its own: the glyph window zooms with the same keys.
    TMenuItem& ViewMenu = AddMenu("&View");
    ViewMenu.Add("Zoom &in", [this](TObject*) { SetZoom(Layout.Zoom + 1); }, {"Ctrl+=", "Ctrl++"});
    ViewMenu.Add("Zoom &out", [this](TObject*) { SetZoom(Layout.Zoom - 1); }, {"Ctrl+-"});
}

void TFontTableForm::SetZoom(int Zoom) {
    // The callers count their steps from Layout.Zoom, the zoom the layout holds, not from the
    // number last asked for.
    Layout = TableLayoutOf(Document.Font, Zoom);
    ShowLayout();
}

void TFontTableForm::ShowLayout() {
    // The size comes first, so that the scrolling below works within the new extent.
    Table->SetContentSize(Layout.Width(), Layout.Height());
    if (Document.SelectedSlot >= 0)
        Table->ScrollToShow(TableCellOf(Layout, Document.SelectedSlot));
    Table->Repaint();
}

void TFontTableForm::TablePaint(TObject*) {
    DrawFontTable(*Table->Canvas, Table->ScrollX(), Table->ScrollY(), Document.Font, Layout,
                  {Document.Range(), Document.SelectedSlot}, CodeColors);
}

void TFontTableForm::TableMouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
    const int Slot = TableSlotAt(Layout, X, Y);
    if (Slot < 0 || Document.Font.GlyphCount == 0)
        return;
    if (Shift & ssDouble) {
        // The handler gets the form, not the slot, and this press leaves the selection as it is.
        Fire(OnDblClick, static_cast<TObject*>(this));
        return;
    }
    Select(Slot, (Shift & ssShift) != 0, (Shift & ssCtrl) != 0);
}

void TFontTableForm::TableMouseWheel(TObject*, TShiftState, int Steps, int, int) {
    SetZoom(Layout.Zoom + Steps);
}

void TFontTableForm::TableKeyDown(TObject*, int Key, TShiftState Shift) {
    if (Document.Font.GlyphCount == 0)
        return;
    // With nothing selected the keys count from slot 0, so Right goes to slot 1.
    const int From = std::max(Document.SelectedSlot, 0);
    int To = From;
    switch (Key) {
    case vkLeft:
        To = From - 1;
        break;
    case vkRight:
        To = From + 1;
        break;
    case vkUp:
        To = From - TableColumns;
        break;
    case vkDown:
        To = From + TableColumns;
        break;
    default:
        return;
    }
    // A step off the table is dropped, not wrapped: Up in the first row does nothing. Left from
    // the start of a later row does go to the end of the row above.
    if (To < 0 || To >= GlyphSlots)
        return;
    Select(To, (Shift & ssShift) != 0, false);
}

void TFontTableForm::Select(int Slot, bool Extend, bool Toggle) {
    // Extending wins over toggling when Shift and Ctrl are both held.
    if (Extend)
        Document.SelectFromAnchor(Slot);
    else if (Toggle)
        Document.ToggleInRange(Slot);
    else
        Document.SelectOnly(Slot);
}

void TFontTableForm::Follow(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Font:
        Layout = TableLayoutOf(Document.Font, Layout.Zoom);
        ShowLayout();
        break;
    case TFontChange::TKind::Selection:
        ShowLayout();
        break;
    case TFontChange::TKind::Cells:
        // Only the cell of the edited slot is repainted; the layout still holds.
        if (Change.Slot >= 0)
            Table->Repaint(TableCellOf(Layout, Change.Slot));
        break;
    default:
        break;
    }
}
