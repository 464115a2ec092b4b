/*
 * Shows the selected glyph as a grid of zoomed cells and turns mouse and keys into edits. Each
 * input handler finds a cell, from a position and the zoom or from the cursor, and hands the edit
 * to Pen; changes come back through Follow, which repaints. Look holds the zoom, the cursor and
 * the display switches that painting and hit testing share. Look.Cursor is dereferenced without a
 * check throughout, so it must hold a cell from the constructor on. Ending a stroke with
 * Pen.Release before unrelated input is what keeps separate edits apart.
 */
#include "editor/views/GlyphForm.h"

#include "edit/GlyphShapes.h"
#include "font/SlotCharacter.h"
#include "interchange/FileFormats.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Typeface.h"
#include "render/Palette.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Wide enough that the status bar says what the reference shows beside everything else.
constexpr int StartWidth = 720;
constexpr int StartHeight = 480;

// What the window says when it has no glyph to show: how to get one.
std::string EmptyHint(const TFontDocument& Document) {
    const int Slot = Document.SelectedSlot;
    // The font is tested first, so that a document without glyphs asks for a font rather than a
    // slot. The range test then guards the number printed in the last message.
    if (Document.Font.GlyphCount == 0)
        return "No font: File > Open FF_1... or File > New...";
    if (Slot < 0 || Slot >= GlyphSlots)
        return "No slot selected: pick one in the font overview.";
    return "Slot " + std::to_string(Slot) + " is empty: Glyph > New glyph... makes one.";
}

} // namespace

TGlyphForm::TGlyphForm(TFontDocument& Document)
    : TViewForm(Document, "Glyph window", StartWidth, StartHeight), Pen(Document) {
    CreateMenu();
    // The keys of the cursor stay the grid's, whatever shortcut may come to take them.
    Grid = MakeFillingBox("Glyph pixels",
                          {"Left",        "Right",    "Up",         "Down", "Shift+Left",
                           "Shift+Right", "Shift+Up", "Shift+Down", "Home", "End",
                           "0",           "1",        "2",          "3",    "Del",
                           "Space",       "Return",   "Enter",      "Esc",  "Alt+Left",
                           "Alt+Right",   "Alt+Up",   "Alt+Down"});
    Grid->OnPaint = std::bind_front(&TGlyphForm::GridPaint, this);
    Grid->OnMouseDown = std::bind_front(&TGlyphForm::GridMouseDown, this);
    Grid->OnMouseMove = std::bind_front(&TGlyphForm::GridMouseMove, this);
    Grid->OnMouseUp = std::bind_front(&TGlyphForm::GridMouseUp, this);
    Grid->OnMouseWheel = std::bind_front(&TGlyphForm::GridMouseWheel, this);
    Grid->OnScroll = std::bind_front(&TGlyphForm::GridScroll, this);
    Grid->OnKeyDown = std::bind_front(&TGlyphForm::GridKeyDown, this);
    Grid->OnKeyUp = std::bind_front(&TGlyphForm::GridKeyUp, this);
    AddStatusBar();
    ReferenceDialog = std::make_unique<TOpenDialog>(*this);
    ReferenceDialog->Filter = JointFilterOf(ReadFormats()) + "|" + FilterOf(ReadFormats());
    // Set before ShowGlyph, which resets the cursor only when the slot differs from ShownSlot.
    // With no slot selected both can be -1, and AnnounceCursor and FitZoom would then dereference
    // an empty cursor.
    Look.Cursor = TCell{0, 0};
    ShowGlyph();
    FitZoom();
}

TGlyphForm::~TGlyphForm() {
    // A stroke under way ends while the window still follows what it tells the views.
    Pen.Release();
}

void TGlyphForm::CreateMenu() {
    // Its zoom keys are its own: the font table zooms with the same keys.
    TMenuItem& ViewMenu = AddMenu("&View");
    ViewMenu.Add("Zoom &in", [this](TObject*) { SetZoom(SteppedZoom(Look.Zoom, 1)); },
                 {"Ctrl+=", "Ctrl++"});
    ViewMenu.Add("Zoom &out", [this](TObject*) { SetZoom(SteppedZoom(Look.Zoom, -1)); },
                 {"Ctrl+-"});
    ViewMenu.Add("&Fit to window", [this](TObject*) { FitZoom(); }, {"Ctrl+0"});
    ViewMenu.Add("-");
    // Flag picks the member of Look that the item switches. The click handler outlives this
    // function, so it copies Item and Flag instead of referring to them.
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
    ViewMenu.Add("-");
    ViewMenu.Add("&Reference...", [this](TObject*) { ChooseReference(); });
}

void TGlyphForm::ChooseReference() {
    std::vector<std::string> Slots;
    // One entry for each slot, in order, so that the index chosen in the list is the slot number
    // itself.
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        Slots.push_back(std::to_string(Slot) + "  " + SlotCharacter(Slot));
    const std::vector<std::string> Families = InstalledTypefaces();
    // DejaVu Sans is preselected where it is installed, otherwise the first family. An empty list
    // also gives 0, which then selects the "(none installed)" entry.
    const auto DejaVu = std::find(Families.begin(), Families.end(), "DejaVu Sans");
    const int Family = DejaVu == Families.end() ? 0 : static_cast<int>(DejaVu - Families.begin());
    TQuery Query{"Reference",
                 {{"Draw under the cells",
                   0,
                   0,
                   0,
                   {"Nothing", "A slot of this font", "The same slot of a font file...",
                    "The character from a typeface"}},
                  {"Slot of this font", std::max(Document.SelectedSlot, 0), 0, 0, Slots},
                  {"Typeface", Family, 0, 0,
                   Families.empty() ? std::vector<std::string>{"(none installed)"} : Families}}};
    if (!InputQuery(Query))
        return;
    switch (Query.Fields[0].Value) {
    case 1:
        Reference.ShowSlot(Query.Fields[1].Value);
        break;
    case 2:
        // Cancelling the file dialog returns before anything is changed, so the earlier reference
        // stays.
        if (!ReferenceDialog->Execute())
            return;
        Reference.ShowFontFile(ReferenceDialog->FileName);
        break;
    case 3:
        // The "(none installed)" entry has index 0 too, which would read past the end of the empty
        // Families.
        if (Families.empty())
            throw Exception("No typeface is installed to draw the reference from.");
        Reference.ShowTypeface(Families[Query.Fields[2].Value], RowsOf(Document.Font));
        break;
    default:
        Reference.Hide();
        break;
    }
    // A typeface's character is drawn only in Follow. Without this call the new reference would
    // stay blank until the selection or the font next changed.
    Reference.Follow(Document);
    Grid->Repaint();
    ShowReference();
    // The keys draw over it at once, whichever window the dialogs gave the focus back to.
    Grid->SetFocus();
}

// Does nothing while no reference glyph shows, so the offset cannot drift unseen. The offset has
// no limit: the reference may be pushed wholly off the glyph.
void TGlyphForm::MoveReference(int DeltaX, int DeltaY) {
    if (Reference.GlyphFor(Document) == nullptr)
        return;
    Reference.Offset = {Reference.Offset.Column + DeltaX, Reference.Offset.Row + DeltaY};
    Grid->Repaint();
    ShowReference();
}

void TGlyphForm::ShowReference() {
    Status->SetReference(Reference.Description(Document));
}

// The anchor is the middle of the cursor's cell, in view coordinates. At zoom 16, with the cursor
// in column 3 and a scroll of 10, that is 3 * 16 + 8 - 10 = 46. A cursor outside the view gives an
// anchor outside it as well, hence the ScrollToShow afterwards.
void TGlyphForm::SetZoom(int NewZoom) {
    const TCell Cursor = *Look.Cursor;
    ZoomAround(NewZoom, {Cursor.Column * Look.Zoom + Look.Zoom / 2 - Grid->ScrollX(),
                         Cursor.Row * Look.Zoom + Look.Zoom / 2 - Grid->ScrollY()});
    Grid->ScrollToShow(CellRect(Cursor));
    AnnounceCursor();
}

// The old zoom and scroll are read before anything changes, as the new scroll is computed from
// them. The content size is set before ScrollTo, so that the position asked for belongs to the
// picture at its new size.
void TGlyphForm::ZoomAround(int NewZoom, TViewPoint Anchor) {
    const int Old = Look.Zoom;
    const int OldX = Grid->ScrollX();
    const int OldY = Grid->ScrollY();
    Look.Zoom = std::clamp(NewZoom, GridZooms.front(), GridZooms.back());
    const TLetter* Letter = Document.SelectedLetter();
    Grid->SetContentSize(Letter ? GridSpan(Letter->Width, Look.Zoom) : 0,
                         Letter ? GridSpan(Letter->Height, Look.Zoom) : 0);
    // Scales the anchored point of the picture and takes the anchor off again. From zoom 16 to 32
    // with scroll 10 and anchor 46: (10 + 46) * 32 / 16 - 46 = 66, and the point, now at 112, is
    // still 46 from the view's edge. Working in double and rounding keeps the error within half a
    // pixel per zoom.
    const auto Kept = [&](int Scroll, int At) {
        return static_cast<int>(std::lround((Scroll + At) * static_cast<double>(Look.Zoom) / Old)) -
               At;
    };
    Grid->ScrollTo(Kept(OldX, Anchor.X), Kept(OldY, Anchor.Y));
    Grid->Repaint();
    Document.Views.ZoomChanged(Look.Zoom);
}

// Without a glyph the zoom stays as it is, but SetZoom still runs and so repaints and announces.
void TGlyphForm::FitZoom() {
    const TLetter* Letter = Document.SelectedLetter();
    SetZoom(Letter ? FittingZoom(Letter->Width, Letter->Height, Grid->Width(), Grid->Height())
                   : Look.Zoom);
}

void TGlyphForm::GridPaint(TObject*) {
    TCanvas& Canvas = *Grid->Canvas;
    if (const TLetter* Letter = Document.SelectedLetter()) {
        // A copy, so that the selection, the reference and the mirror lines, which belong to the
        // document or to Reference, are taken afresh at each painting and never linger in Look.
        TGridLook Shown = Look;
        if (Document.CellSelection.Stands())
            Shown.Selection = Document.CellSelection.Area();
        Shown.Reference = Reference.GlyphFor(Document);
        Shown.ReferenceAt = Reference.Offset;
        Shown.MiddleColumn = Document.Mirror.Horizontally;
        Shown.MiddleRow = Document.Mirror.Vertically;
        DrawGlyphGrid(Canvas, Grid->ScrollX(), Grid->ScrollY(), *Letter, Shown, CodeColors);
        return;
    }
    Canvas.Brush.Color = clBlack;
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    Canvas.Font = {14, false, clSilver};
    Canvas.TextOut(8, 8, EmptyHint(Document));
}

// X and Y are positions in the whole picture, scroll included. The cursor moves only for a cell of
// the glyph, but the pen hears of a press outside it too.
void TGlyphForm::GridMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    Pen.Release();
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr)
        return;
    const TCell Cell = CellAt(X, Y, Look.Zoom, Look.Zoom);
    if (IsCellOf(*Letter, Cell))
        PlaceCursor(Cell);
    Pen.Press(Button, Cell);
}

void TGlyphForm::GridMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    // Kept relative to the view, so that it stays true when the picture scrolls under a resting
    // pointer. It is noted even without a glyph.
    Pointer = TViewPoint{X - Grid->ScrollX(), Y - Grid->ScrollY()};
    if (Document.SelectedLetter() == nullptr)
        return;
    const TCell Cell = CellAt(X, Y, Look.Zoom, Look.Zoom);
    Document.Views.PointerMoved(this, Document.SelectedSlot, Cell);
    Pen.Move((Shift & (ssLeft | ssRight | ssMiddle)) != 0, Cell);
}

void TGlyphForm::GridMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    Pen.Release();
}

// Unlike SetZoom, this does not bring the cursor into view, as that would pull the picture away
// from under the pointer.
void TGlyphForm::GridMouseWheel(TObject*, TShiftState, int Steps, int X, int Y) {
    Pointer = TViewPoint{X - Grid->ScrollX(), Y - Grid->ScrollY()};
    ZoomAround(SteppedZoom(Look.Zoom, Steps), *Pointer);
    AnnouncePointer();
}

// The pointer has not moved, but another cell may now lie under it.
void TGlyphForm::GridScroll(TObject*) {
    AnnouncePointer();
}

// The order of the tests matters. Shift's own key press returns at once, since it would otherwise
// reach the Pen.Release below and could break up a run of painted pixels. Arrows, Home, End,
// Return and Escape are dealt with before that release because the pen may still be in the middle
// of something they continue or end.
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
    // Alt is tested before Shift, so Alt+Shift with an arrow moves the reference and paints
    // nothing. The pen is left alone.
    if ((DeltaX != 0 || DeltaY != 0) && (Shift & ssAlt) != 0) {
        MoveReference(DeltaX, DeltaY);
        return;
    }
    // Shift paints first of all, then a shape being made takes the arrow, then a standing
    // selection. Only the plain move releases the pen, so that pixels painted after it start a new
    // step.
    if (DeltaX != 0 || DeltaY != 0) {
        if (Painting)
            MoveAndPaint(DeltaX, DeltaY);
        else if (Pen.Shaping())
            // A shape or a selection the keys are making follows the cursor.
            MoveCursor(DeltaX, DeltaY);
        else if (Document.CellSelection.Stands())
            MoveSelection(DeltaX, DeltaY);
        else {
            Pen.Release();
            MoveCursor(DeltaX, DeltaY);
        }
        return;
    }
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter != nullptr && (Shift & (ssCtrl | ssAlt | ssShift)) == 0 &&
        (Key == vkHome || Key == vkEnd)) {
        // While a shape is being made the pen is kept, and PlaceCursor carries the shape to the
        // new cell.
        if (!Pen.Shaping())
            Pen.Release();
        PlaceCursor({Key == vkHome ? 0 : Letter->Width - 1, Look.Cursor->Row});
        return;
    }
    // Return and Escape must reach the pen before the release below, which would end what they are
    // meant to finish or abandon.
    if (Key == vkReturn) {
        Pen.Enter(*Look.Cursor);
        return;
    }
    if (Key == vkEscape) {
        Pen.Escape();
        return;
    }
    Pen.Release();
    // Tools can be chosen without a glyph, so this comes before the test for one. Ctrl and Alt
    // combinations are left out of both the tools and the cell keys.
    if ((Shift & (ssCtrl | ssAlt)) == 0 && ChooseTool(Key, Shift))
        return;
    if (Letter == nullptr || (Shift & (ssCtrl | ssAlt)) != 0)
        return;
    switch (Key) {
    case '1':
    case '2':
    case '3':
        // The digit is the cell's code: '2' - '0' gives 2. The cursor has not moved but its cell's
        // level may have changed, so it is announced again.
        Pen.Set(*Look.Cursor, static_cast<std::uint8_t>(Key - '0'));
        AnnounceCursor();
        break;
    // With a selection standing, Delete clears all its cells; otherwise it falls through and sets
    // the cursor's cell to 0, as the 0 key does.
    case vkDelete:
        if (Document.CellSelection.Stands()) {
            Document.ChangeSelectedCells(Cleared);
            break;
        }
        [[fallthrough]];
    case '0':
        Pen.Set(*Look.Cursor, 0);
        AnnounceCursor();
        break;
    case vkSpace:
        Pen.Toggle(*Look.Cursor);
        AnnounceCursor();
        break;
    default:
        break;
    }
}

// A false result lets GridKeyDown go on to the keys that edit cells. The tool is set on the
// document, not on this window's pen.
bool TGlyphForm::ChooseTool(int Key, TShiftState Shift) {
    const bool Shifted = (Shift & ssShift) != 0;
    std::optional<TToolKind> Tool;
    switch (Key) {
    case 'B':
        Tool = TToolKind::Freehand;
        break;
    case 'L':
        Tool = TToolKind::Line;
        break;
    case 'U':
        Tool = Shifted ? TToolKind::FilledRectangle : TToolKind::Rectangle;
        break;
    case 'G':
        Tool = TToolKind::Fill;
        break;
    case 'M':
        Tool = TToolKind::Select;
        break;
    default:
        break;
    }
    // Shift chooses only the filled rectangle, so that a letter typed in capitals is no other key.
    if (!Tool || (Shifted && Key != 'U'))
        return false;
    Document.SetTool(*Tool);
    return true;
}

// Letting go of Shift closes the run that MoveAndPaint built up.
void TGlyphForm::GridKeyUp(TObject*, int Key, TShiftState) {
    if (Key == vkShift)
        Pen.Release();
}

// The reference is updated before ShowGlyph, so that the repaint and the status text already find
// the glyph for the new slot.
void TGlyphForm::Follow(const TFontChange& Change) {
    switch (Change.Kind) {
    case TFontChange::TKind::Selection:
    case TFontChange::TKind::Font:
        // The reference follows the selection.
        Reference.Follow(Document);
        ShowGlyph();
        ShowReference();
        break;
    case TFontChange::TKind::Drawing:
        // The mirror's middle lines show while it is on.
        Grid->Repaint();
        break;
    case TFontChange::TKind::Cells:
    case TFontChange::TKind::CellSelection:
        // Right and Bottom are taken as the edge past the last cell, and the extra pixel covers
        // the closing grid line. A lone cell in column 2 at zoom 16 gives 32 to 49, just as
        // CellRect does.
        if (Visible())
            Grid->Repaint({Change.Cells.Left * Look.Zoom, Change.Cells.Top * Look.Zoom,
                           Change.Cells.Right * Look.Zoom + 1,
                           Change.Cells.Bottom * Look.Zoom + 1});
        break;
    default:
        break;
    }
}

// Another slot ends the stroke and puts the cursor back at the top left; the same slot with a
// changed font keeps its cursor, clamped to the new size. The inner std::max matters for a glyph
// of width or height 0, because std::clamp requires that its upper bound is not below its lower
// one.
void TGlyphForm::ShowGlyph() {
    const TLetter* Letter = Document.SelectedLetter();
    const int Slot = Document.SelectedSlot;
    if (Slot != ShownSlot) {
        Pen.Release();
        ShownSlot = Slot;
        Look.Cursor = TCell{0, 0};
    }
    // A glyph made narrower or lower keeps the cursor on it.
    if (Letter != nullptr)
        Look.Cursor = TCell{std::clamp(Look.Cursor->Column, 0, std::max(Letter->Width - 1, 0)),
                            std::clamp(Look.Cursor->Row, 0, std::max(Letter->Height - 1, 0))};
    Look.GuideRows = GuideRowsOf(Document.Font);
    SetCaption(Slot < 0 ? "Glyph window" : "Glyph window: slot " + std::to_string(Slot));
    Grid->SetContentSize(Letter ? GridSpan(Letter->Width, Look.Zoom) : 0,
                         Letter ? GridSpan(Letter->Height, Look.Zoom) : 0);
    Grid->Repaint();
    AnnounceCursor();
}

void TGlyphForm::SetCursor(TCell Cell) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter != nullptr && IsCellOf(*Letter, Cell))
        PlaceCursor(Cell);
}

// A step off the glyph is refused, not clamped, and the false result keeps MoveAndPaint from
// painting the edge pixel again.
bool TGlyphForm::MoveCursor(int DeltaX, int DeltaY) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr)
        return false;
    const TCell To{Look.Cursor->Column + DeltaX, Look.Cursor->Row + DeltaY};
    if (!IsCellOf(*Letter, To))
        return false;
    PlaceCursor(To);
    return true;
}

// Nothing here checks Cell against the glyph; that is left to the callers. The pen is told of each
// move, which is how a shape follows the cursor. Both the cell left and the cell reached are
// repainted, or the old cursor mark would remain.
void TGlyphForm::PlaceCursor(TCell Cell) {
    const TCell From = *Look.Cursor;
    Look.Cursor = Cell;
    Pen.CursorAt(Cell);
    Grid->ScrollToShow(CellRect(Cell));
    Grid->Repaint(CellRect(From));
    Grid->Repaint(CellRect(Cell));
    AnnounceCursor();
}

// The pen moves the selection even when the cursor has to stay behind at the glyph's edge.
void TGlyphForm::MoveSelection(int DeltaX, int DeltaY) {
    Pen.MoveSelection(DeltaX, DeltaY);
    // The cursor goes along, as far as the glyph lets it.
    const TLetter* Letter = Document.SelectedLetter();
    const TCell To{Look.Cursor->Column + DeltaX, Look.Cursor->Row + DeltaY};
    if (Letter != nullptr && IsCellOf(*Letter, To))
        PlaceCursor(To);
}

void TGlyphForm::MoveAndPaint(int DeltaX, int DeltaY) {
    if (!MoveCursor(DeltaX, DeltaY))
        return;
    // Painting follows the move, so the cell entered is painted and not the one left. PlaceCursor
    // announced that cell with its old level, hence the second announcement.
    Pen.PaintStep(*Look.Cursor);
    AnnounceCursor();
}

// At zoom 16, column 3 spans 48 to 65: the cell's 16 pixels and the grid line it shares with
// column 4.
TRect TGlyphForm::CellRect(TCell Cell) const {
    return {Cell.Column * Look.Zoom, Cell.Row * Look.Zoom, (Cell.Column + 1) * Look.Zoom + 1,
            (Cell.Row + 1) * Look.Zoom + 1};
}

void TGlyphForm::AnnounceCursor() {
    const TLetter* Letter = Document.SelectedLetter();
    const TCell Cell = *Look.Cursor;
    if (Letter == nullptr || !IsCellOf(*Letter, Cell)) {
        Grid->SetAccessibleDescription(EmptyHint(Document));
        return;
    }
    // The mask keeps the index into LevelNames from 0 to 3, whatever the cell holds.
    Grid->SetAccessibleDescription("row " + std::to_string(Cell.Row) + ", column " +
                                   std::to_string(Cell.Column) + ", " +
                                   LevelNames[Letter->Code(Cell.Column, Cell.Row) & 3]);
    // The cursor is reported through the same call as the mouse pointer, so the views show
    // whichever moved last.
    Document.Views.PointerMoved(this, Document.SelectedSlot, Cell);
}

// Adds the present scroll to the kept view position. A pointer 30 from the view's edge is at 178
// once the scroll is 148, which at zoom 16 is column 11. Nothing is told before the pointer has
// been over the grid.
void TGlyphForm::AnnouncePointer() {
    if (!Pointer || Document.SelectedLetter() == nullptr)
        return;
    Document.Views.PointerMoved(
        this, Document.SelectedSlot,
        CellAt(Pointer->X + Grid->ScrollX(), Pointer->Y + Grid->ScrollY(), Look.Zoom, Look.Zoom));
}
