#include "editor/views/GlyphForm.h"

#include "editor/window/ProgramState.h"
#include "editor/window/Unit1.h"
#include "render/Palette.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int StartWidth = 560;
constexpr int StartHeight = 480;

// What the window says when it has no glyph to show: how to get one.
std::string EmptyHint() {
    if (MainFont.GlyphCount == 0)
        return "No font: File > Open FF_1... or File > New...";
    if (SelectedGlyph < 0 || SelectedGlyph >= GlyphSlots)
        return "No slot selected: pick one in the font overview.";
    return "Slot " + std::to_string(SelectedGlyph) + " is empty: Glyph > New glyph... makes one.";
}

bool Inside(const TLetter& Letter, TCell Cell) {
    return Cell.Column >= 0 && Cell.Column < Letter.Width && Cell.Row >= 0 &&
           Cell.Row < Letter.Height;
}

} // namespace

TGlyphForm::TGlyphForm(TForm1& Main) : Main(Main) {
    SetCaption("Glyph window");
    SetClientSize(StartWidth, StartHeight);
    SetColor(clBtnFace);
    CreateMenu();
    Grid = Make<TScrollingPaintBox>();
    Grid->SetBounds(0, 0, StartWidth, StartHeight);
    Grid->SetAccessibleName("Glyph pixels");
    Grid->SetTabOrder(0);
    // The keys of the cursor stay the grid's, whatever shortcut may come to take them.
    Grid->ClaimedKeys = {"Left",     "Right",      "Up",   "Down", "Shift+Left", "Shift+Right",
                         "Shift+Up", "Shift+Down", "Home", "End",  "0",          "1",
                         "2",        "3",          "Del",  "Space"};
    Grid->OnPaint = std::bind_front(&TGlyphForm::GridPaint, this);
    Grid->OnMouseDown = std::bind_front(&TGlyphForm::GridMouseDown, this);
    Grid->OnMouseMove = std::bind_front(&TGlyphForm::GridMouseMove, this);
    Grid->OnMouseUp = std::bind_front(&TGlyphForm::GridMouseUp, this);
    Grid->OnMouseWheel = std::bind_front(&TGlyphForm::GridMouseWheel, this);
    Grid->OnScroll = std::bind_front(&TGlyphForm::GridScroll, this);
    Grid->OnKeyDown = std::bind_front(&TGlyphForm::GridKeyDown, this);
    Grid->OnKeyUp = std::bind_front(&TGlyphForm::GridKeyUp, this);
    Status = std::make_unique<TStatusLine>(*this);
    OnResize = std::bind_front(&TGlyphForm::FormResize, this);
    View = FontViews.Add([this](const TFontChange& Change) { Follow(Change); });
    Look.Cursor = TCell{0, 0};
    ShowGlyph();
    FitZoom();
}

TGlyphForm::~TGlyphForm() {
    FontViews.Remove(View);
}

void TGlyphForm::CreateMenu() {
    // Its zoom keys are its own: the font table zooms with the same keys.
    Menu = std::make_unique<TMainMenu>(*this, TShortCutScope::Window);
    TMenuItem& ViewMenu = *Menu->AddMenu("&View");
    ViewMenu.Add("Zoom &in", [this](TObject*) { SetZoom(SteppedZoom(Look.Zoom, 1)); },
                 {"Ctrl+=", "Ctrl++"});
    ViewMenu.Add("Zoom &out", [this](TObject*) { SetZoom(SteppedZoom(Look.Zoom, -1)); },
                 {"Ctrl+-"});
    ViewMenu.Add("&Fit to window", [this](TObject*) { FitZoom(); }, {"Ctrl+0"});
    ViewMenu.Add("-");
    const auto AddSwitch = [&](const char* Caption, bool TGridLook::*Flag) {
        TMenuItem* Item = ViewMenu.Add(Caption);
        Item->SetChecked(Look.*Flag);
        Item->OnClick = [this, Item, Flag](TObject*) {
            Look.*Flag = Item->Checked();
            Grid->Repaint();
        };
    };
    AddSwitch("&Grid", &TGridLook::Grid);
    AddSwitch("G&uides", &TGridLook::Guides);
    AddSwitch("&Level digits (from 16x)", &TGridLook::LevelDigits);
}

void TGlyphForm::SetZoom(int NewZoom) {
    const TCell Cursor = *Look.Cursor;
    ZoomAround(NewZoom, {Cursor.Column * Look.Zoom + Look.Zoom / 2 - Grid->ScrollX(),
                         Cursor.Row * Look.Zoom + Look.Zoom / 2 - Grid->ScrollY()});
    Grid->ScrollToShow(CellRect(Cursor));
    AnnounceCursor();
}

void TGlyphForm::ZoomAround(int NewZoom, TViewPoint Anchor) {
    const int Old = Look.Zoom;
    const int OldX = Grid->ScrollX();
    const int OldY = Grid->ScrollY();
    Look.Zoom = std::clamp(NewZoom, GridZooms.front(), GridZooms.back());
    const TLetter* Letter = SelectedLetter();
    Grid->SetContentSize(Letter ? GridSpan(Letter->Width, Look.Zoom) : 0,
                         Letter ? GridSpan(Letter->Height, Look.Zoom) : 0);
    const auto Kept = [&](int Scroll, int At) {
        return static_cast<int>(std::lround((Scroll + At) * static_cast<double>(Look.Zoom) / Old)) -
               At;
    };
    Grid->ScrollTo(Kept(OldX, Anchor.X), Kept(OldY, Anchor.Y));
    Grid->Repaint();
    FontViews.ZoomChanged(Look.Zoom);
}

void TGlyphForm::FitZoom() {
    const TLetter* Letter = SelectedLetter();
    SetZoom(Letter ? FittingZoom(Letter->Width, Letter->Height, Grid->Width(), Grid->Height())
                   : Look.Zoom);
}

void TGlyphForm::GridPaint(TObject*) {
    TCanvas& Canvas = *Grid->Canvas;
    if (const TLetter* Letter = SelectedLetter()) {
        DrawGlyphGrid(Canvas, Grid->ScrollX(), Grid->ScrollY(), *Letter, Look, CodeColors);
        return;
    }
    Canvas.Brush.Color = clBlack;
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    Canvas.Font = {14, false, clSilver};
    Canvas.TextOut(8, 8, EmptyHint());
}

void TGlyphForm::GridMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    EndRun();
    const TLetter* Letter = SelectedLetter();
    if (Letter == nullptr)
        return;
    const TCell Cell = CellAt(X, Y, Look.Zoom, Look.Zoom);
    if (Inside(*Letter, Cell))
        PlaceCursor(Cell);
    Main.Pen.Press(Button, Cell);
}

void TGlyphForm::GridMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    Pointer = TViewPoint{X - Grid->ScrollX(), Y - Grid->ScrollY()};
    if (SelectedLetter() == nullptr)
        return;
    const TCell Cell = CellAt(X, Y, Look.Zoom, Look.Zoom);
    FontViews.PointerMoved(this, SelectedGlyph, Cell);
    Main.Pen.Move((Shift & (ssLeft | ssRight | ssMiddle)) != 0, Cell);
}

void TGlyphForm::GridMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    Main.Pen.Release();
}

void TGlyphForm::GridMouseWheel(TObject*, TShiftState, int Steps, int X, int Y) {
    Pointer = TViewPoint{X - Grid->ScrollX(), Y - Grid->ScrollY()};
    ZoomAround(SteppedZoom(Look.Zoom, Steps), *Pointer);
    AnnouncePointer();
}

void TGlyphForm::GridScroll(TObject*) {
    AnnouncePointer();
}

void TGlyphForm::GridKeyDown(TObject*, int Key, TShiftState Shift) {
    if (Key == vkShift)
        return;
    const bool Painting = (Shift & ssShift) != 0;
    int DeltaX = 0;
    int DeltaY = 0;
    switch (Key) {
    case vkLeft:
        DeltaX = -1;
        break;
    case vkRight:
        DeltaX = 1;
        break;
    case vkUp:
        DeltaY = -1;
        break;
    case vkDown:
        DeltaY = 1;
        break;
    default:
        break;
    }
    if (DeltaX != 0 || DeltaY != 0) {
        if (Painting)
            MoveAndPaint(DeltaX, DeltaY);
        else {
            EndRun();
            MoveCursor(DeltaX, DeltaY);
        }
        return;
    }
    EndRun();
    const TLetter* Letter = SelectedLetter();
    if (Letter == nullptr || (Shift & (ssCtrl | ssAlt)) != 0)
        return;
    switch (Key) {
    case vkHome:
        PlaceCursor({0, Look.Cursor->Row});
        break;
    case vkEnd:
        PlaceCursor({Letter->Width - 1, Look.Cursor->Row});
        break;
    case '1':
    case '2':
    case '3':
        SetPixel(static_cast<std::uint8_t>(Key - '0'));
        break;
    case '0':
    case vkDelete:
        SetPixel(0);
        break;
    case vkSpace:
        SetPixel(0, true);
        break;
    default:
        break;
    }
}

void TGlyphForm::GridKeyUp(TObject*, int Key, TShiftState) {
    if (Key == vkShift)
        EndRun();
}

void TGlyphForm::FormResize(TObject*) {
    Grid->SetBounds(0, 0, std::max(ClientWidth(), 1), std::max(ClientHeight(), 1));
}

void TGlyphForm::Follow(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Selection:
    case TFontChange::TKind::Font:
        ShowGlyph();
        break;
    case TFontChange::TKind::Cells:
        if (Visible())
            Grid->Repaint({Change.Cells.Left * Look.Zoom, Change.Cells.Top * Look.Zoom,
                           Change.Cells.Right * Look.Zoom + 1,
                           Change.Cells.Bottom * Look.Zoom + 1});
        break;
    default:
        break;
    }
}

void TGlyphForm::ShowGlyph() {
    const TLetter* Letter = SelectedLetter();
    if (SelectedGlyph != ShownSlot) {
        EndRun();
        ShownSlot = SelectedGlyph;
        Look.Cursor = TCell{0, 0};
    }
    // A glyph made narrower or lower keeps the cursor on it.
    if (Letter != nullptr)
        Look.Cursor = TCell{std::clamp(Look.Cursor->Column, 0, std::max(Letter->Width - 1, 0)),
                            std::clamp(Look.Cursor->Row, 0, std::max(Letter->Height - 1, 0))};
    Look.GuideRows = GuideRowsOf(MainFont);
    SetCaption(SelectedGlyph < 0 ? "Glyph window"
                                 : "Glyph window: slot " + std::to_string(SelectedGlyph));
    Grid->SetContentSize(Letter ? GridSpan(Letter->Width, Look.Zoom) : 0,
                         Letter ? GridSpan(Letter->Height, Look.Zoom) : 0);
    Grid->Repaint();
    AnnounceCursor();
}

bool TGlyphForm::MoveCursor(int DeltaX, int DeltaY) {
    const TLetter* Letter = SelectedLetter();
    if (Letter == nullptr)
        return false;
    const TCell To{Look.Cursor->Column + DeltaX, Look.Cursor->Row + DeltaY};
    if (!Inside(*Letter, To))
        return false;
    PlaceCursor(To);
    return true;
}

void TGlyphForm::PlaceCursor(TCell Cell) {
    const TCell From = *Look.Cursor;
    Look.Cursor = Cell;
    Grid->ScrollToShow(CellRect(Cell));
    Grid->Repaint(CellRect(From));
    Grid->Repaint(CellRect(Cell));
    AnnounceCursor();
}

void TGlyphForm::SetPixel(std::uint8_t Code, bool Toggle) {
    Main.Pen.Release();
    const TLetter* Letter = SelectedLetter();
    const TCell Cell = *Look.Cursor;
    if (Letter == nullptr || !Inside(*Letter, Cell))
        return;
    const std::uint8_t Was = Letter->Code(Cell.Column, Cell.Row);
    EditHistory.SetCode(SelectedGlyph, Cell.Column, Cell.Row, Toggle ? (Was == 0 ? 1 : 0) : Code);
    EditHistory.EndStep(SelectedGlyph);
    FontViews.CellsChanged(SelectedGlyph, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
    AnnounceCursor();
}

void TGlyphForm::MoveAndPaint(int DeltaX, int DeltaY) {
    Main.Pen.Release();
    if (!MoveCursor(DeltaX, DeltaY))
        return;
    const TLetter& Letter = *SelectedLetter();
    const TCell Cell = *Look.Cursor;
    const std::uint8_t Was = Letter.Code(Cell.Column, Cell.Row);
    const std::uint8_t Code =
        Main.Pen.Kind == TPenKind::Toggle ? (Was == 0 ? 1 : 0) : CodeOfPen(Main.Pen.Kind);
    RunOpen = true;
    EditHistory.SetCode(SelectedGlyph, Cell.Column, Cell.Row, Code);
    FontViews.CellsChanged(SelectedGlyph, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
    AnnounceCursor();
}

void TGlyphForm::EndRun() {
    if (!RunOpen)
        return;
    RunOpen = false;
    EditHistory.EndStep(ShownSlot);
}

TRect TGlyphForm::CellRect(TCell Cell) const {
    return {Cell.Column * Look.Zoom, Cell.Row * Look.Zoom, (Cell.Column + 1) * Look.Zoom + 1,
            (Cell.Row + 1) * Look.Zoom + 1};
}

void TGlyphForm::AnnounceCursor() {
    const TLetter* Letter = SelectedLetter();
    const TCell Cell = *Look.Cursor;
    if (Letter == nullptr || !Inside(*Letter, Cell)) {
        Grid->SetAccessibleDescription(EmptyHint());
        return;
    }
    Grid->SetAccessibleDescription("row " + std::to_string(Cell.Row) + ", column " +
                                   std::to_string(Cell.Column) + ", " +
                                   LevelNames[Letter->Code(Cell.Column, Cell.Row) & 3]);
    FontViews.PointerMoved(this, SelectedGlyph, Cell);
}

void TGlyphForm::AnnouncePointer() {
    if (!Pointer || SelectedLetter() == nullptr)
        return;
    FontViews.PointerMoved(
        this, SelectedGlyph,
        CellAt(Pointer->X + Grid->ScrollX(), Pointer->Y + Grid->ScrollY(), Look.Zoom, Look.Zoom));
}
