#include "editor/views/FontTableForm.h"

#include "editor/window/ProgramState.h"
#include "editor/window/Unit1.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int StartWidth = 720;
constexpr int StartHeight = 520;
constexpr int StartZoom = 2;

} // namespace

TFontTableForm::TFontTableForm(TForm1& Main)
    : Main(Main), Layout(TableLayoutOf(MainFont, StartZoom)) {
    SetCaption("Font table");
    SetClientSize(StartWidth, StartHeight);
    SetColor(clBtnFace);
    CreateMenu();
    Table = Make<TScrollingPaintBox>();
    Table->SetBounds(0, 0, StartWidth, StartHeight);
    Table->SetAccessibleName("Glyph slots");
    Table->SetTabOrder(0);
    Table->ClaimedKeys = {"Left",       "Right",       "Up",       "Down",
                          "Shift+Left", "Shift+Right", "Shift+Up", "Shift+Down"};
    Table->OnPaint = std::bind_front(&TFontTableForm::TablePaint, this);
    Table->OnMouseDown = std::bind_front(&TFontTableForm::TableMouseDown, this);
    Table->OnMouseWheel = std::bind_front(&TFontTableForm::TableMouseWheel, this);
    Table->OnKeyDown = std::bind_front(&TFontTableForm::TableKeyDown, this);
    Status = std::make_unique<TStatusLine>(*this);
    OnResize = std::bind_front(&TFontTableForm::FormResize, this);
    View = FontViews.Add([this](const TFontChange& Change) { Follow(Change); });
    Look.Current = SelectedGlyph;
    if (SelectedGlyph >= 0)
        Look.Selected[SelectedGlyph] = true;
    Anchor = std::max(SelectedGlyph, 0);
    ShowLayout();
}

TFontTableForm::~TFontTableForm() {
    FontViews.Remove(View);
    // Without the table there is no range.
    FontViews.RangeChanged(1);
}

void TFontTableForm::CreateMenu() {
    // Its zoom keys are its own: the glyph window zooms with the same keys.
    Menu = std::make_unique<TMainMenu>(*this, TShortCutScope::Window);
    TMenuItem& ViewMenu = *Menu->AddMenu("&View");
    ViewMenu.Add("Zoom &in", [this](TObject*) { SetZoom(Layout.Zoom + 1); }, {"Ctrl+=", "Ctrl++"});
    ViewMenu.Add("Zoom &out", [this](TObject*) { SetZoom(Layout.Zoom - 1); }, {"Ctrl+-"});
}

void TFontTableForm::SetZoom(int Zoom) {
    Layout = TableLayoutOf(MainFont, Zoom);
    ShowLayout();
}

void TFontTableForm::ShowLayout() {
    Table->SetContentSize(Layout.Width(), Layout.Height());
    if (Look.Current >= 0)
        Table->ScrollToShow(TableCellOf(Layout, Look.Current));
    Table->Repaint();
}

void TFontTableForm::TablePaint(TObject*) {
    DrawFontTable(*Table->Canvas, Table->ScrollX(), Table->ScrollY(), MainFont, Layout, Look,
                  CodeColors);
}

void TFontTableForm::TableMouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
    const int Slot = TableSlotAt(Layout, X, Y);
    if (Slot < 0 || MainFont.GlyphCount == 0)
        return;
    if (Shift & ssDouble) {
        Fire(OnDblClick, static_cast<TObject*>(this));
        return;
    }
    Select(Slot, (Shift & ssShift) != 0, (Shift & ssCtrl) != 0);
}

void TFontTableForm::TableMouseWheel(TObject*, TShiftState, int Steps, int, int) {
    SetZoom(Layout.Zoom + Steps);
}

void TFontTableForm::TableKeyDown(TObject*, int Key, TShiftState Shift) {
    if (MainFont.GlyphCount == 0)
        return;
    const int From = std::max(Look.Current, 0);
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
    if (To < 0 || To >= GlyphSlots)
        return;
    Select(To, (Shift & ssShift) != 0, false);
}

void TFontTableForm::FormResize(TObject*) {
    Table->SetBounds(0, 0, std::max(ClientWidth(), 1), std::max(ClientHeight(), 1));
}

void TFontTableForm::Select(int Slot, bool Extend, bool Toggle) {
    if (Toggle && !Extend && Look.Selected[Slot]) {
        Unselect(Slot);
        return;
    }
    if (Extend) {
        Look.Selected.reset();
        for (int Each = std::min(Anchor, Slot); Each <= std::max(Anchor, Slot); ++Each)
            Look.Selected[Each] = true;
    } else {
        if (!Toggle)
            Look.Selected.reset();
        Look.Selected[Slot] = true;
        Anchor = Slot;
    }
    MakeCurrent(Slot);
}

void TFontTableForm::Unselect(int Slot) {
    // One slot stays selected: the editor always shows one.
    if (Look.Selected.count() == 1)
        return;
    Look.Selected[Slot] = false;
    int Next = Look.Current;
    if (Next == Slot) {
        Next = Slot + 1;
        while (Next < GlyphSlots && !Look.Selected[Next])
            ++Next;
        if (Next == GlyphSlots)
            for (Next = Slot - 1; !Look.Selected[Next];)
                --Next;
    }
    MakeCurrent(Next);
}

void TFontTableForm::MakeCurrent(int Slot) {
    Look.Current = Slot;
    Selecting = true;
    Main.SelectSlot(Slot);
    Selecting = false;
    Table->ScrollToShow(TableCellOf(Layout, Slot));
    Table->Repaint();
    FontViews.RangeChanged(static_cast<int>(Look.Selected.count()));
}

void TFontTableForm::Follow(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Font:
        Layout = TableLayoutOf(MainFont, Layout.Zoom);
        [[fallthrough]];
    case TFontChange::TKind::Selection:
        // Any other way of selecting another slot selects it alone; a command that changed the
        // range shows its current slot again, and the range stays for the next command.
        if (!Selecting && SelectedGlyph != Look.Current) {
            Look.Selected.reset();
            if (SelectedGlyph >= 0)
                Look.Selected[SelectedGlyph] = true;
            Look.Current = SelectedGlyph;
            Anchor = std::max(SelectedGlyph, 0);
            FontViews.RangeChanged(static_cast<int>(Look.Selected.count()));
        }
        ShowLayout();
        break;
    case TFontChange::TKind::Cells:
        if (Change.Slot >= 0)
            Table->Repaint(TableCellOf(Layout, Change.Slot));
        break;
    default:
        break;
    }
}
