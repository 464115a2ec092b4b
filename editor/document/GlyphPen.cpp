/*
 * Turns mouse and keyboard input into cell changes made through the document's history, and tells
 * the views which cells to repaint. Start ends any earlier stroke, registers the pen with the
 * document and notes the slot; later moves add to the same open step until Release closes it.
 * Stroking says which kind of stroke is under way and so how Last is read: the previous cell of a
 * freehand line, the fixed corner of a shape or selection, or the cell where a move was grabbed.
 */
#include "editor/document/GlyphPen.h"

#include "edit/GlyphTools.h"
#include "editor/document/FontDocument.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <utility>

// Toggle has no code of its own and falls to 0, so callers must handle that level separately with
// ToggledCode.
std::uint8_t CodeOfPen(TPenKind Kind) {
    switch (Kind) {
    case TPenKind::White:
        return 1;
    case TPenKind::Grey:
        return 2;
    case TPenKind::Silver:
        return 3;
    default:
        return 0;
    }
}

namespace {

// The tool is read again at each redraw, which is sound because SetTool ends the stroke before it
// changes the tool.
std::vector<TCellRun> ShapeRuns(TToolKind Tool, TCell From, TCell To) {
    switch (Tool) {
    case TToolKind::Line:
        return LineRuns(From, To);
    case TToolKind::Rectangle:
        return RectangleRuns(From, To);
    default:
        return FilledRectangleRuns(From, To);
    }
}

bool DrawsShapes(TToolKind Tool) {
    return Tool == TToolKind::Line || Tool == TToolKind::Rectangle ||
           Tool == TToolKind::FilledRectangle;
}

} // namespace

TGlyphPen::TGlyphPen(TFontDocument& Document) : Document(Document) {}

// Closes the step and takes the pen out of StrokePen, which would otherwise point at a destroyed
// pen. The document must therefore outlive the pen.
TGlyphPen::~TGlyphPen() {
    Release();
}

TPenKind TGlyphPen::Kind() const {
    return Document.PenKind;
}

TToolKind TGlyphPen::Tool() const {
    return Document.Tool;
}

void TGlyphPen::Press(TMouseButton Button, TCell Cell) {
    Release();
    if (Document.SelectedLetter() == nullptr)
        return;
    if (Tool() == TToolKind::Select) {
        PressToSelect(Button, Cell);
        return;
    }
    if (DrawsShapes(Tool())) {
        StartShape(TStroke::Shape, Cell, CodeFor(Button, Cell));
        return;
    }
    if (Tool() == TToolKind::Fill) {
        FillFrom(Cell, Button);
        return;
    }
    // A toggle is a complete step of its own and leaves no stroke open, so dragging on from it
    // changes nothing.
    if (Kind() == TPenKind::Toggle) {
        Toggle(Cell);
        return;
    }
    Start(TStroke::Mouse);
    // The code is chosen once, at the press, and holds for the whole stroke.
    Code = CodeFor(Button, Cell);
    Last = Cell;
    BeginPath();
    PaintLine(Cell, Cell);
}

void TGlyphPen::Move(bool Held, TCell Cell) {
    // Strokes made by keys are left alone, so a mouse passing over the glyph doesn't end them.
    if (Stroking != TStroke::Mouse && Stroking != TStroke::Shape &&
        Stroking != TStroke::Selecting && Stroking != TStroke::Moving)
        return;
    if (!Held || Document.SelectedSlot != Slot || Document.SelectedLetter() == nullptr) {
        Release();
        return;
    }
    switch (Stroking) {
    case TStroke::Shape:
        DrawShape(Cell);
        return;
    case TStroke::Selecting:
        SelectTo(Cell);
        return;
    case TStroke::Moving:
        MoveSelectionWith(Cell);
        return;
    default:
        break;
    }
    if (Cell == Last)
        return;
    // Joins the two positions by a line, since a fast mouse skips cells between events.
    PaintLine(Last, Cell);
    Last = Cell;
}

void TGlyphPen::Release() {
    if (Stroking == TStroke::None)
        return;
    // Stroking is cleared first, so that a call coming back here while the step closes returns at
    // once.
    const TStroke Was = std::exchange(Stroking, TStroke::None);
    Drawn.End();
    Perfect = false;
    Path.clear();
    Document.StrokePen = nullptr;
    // The step closes with the slot the stroke began in, even if another one is selected by now.
    Document.History.EndStep(Slot);
    // A click of the Select tool outside the selection ends it.
    if (Was == TStroke::Selecting && !Moved)
        Document.CellSelection.End();
    // Dropped is the count of the latest move, not a sum: cells dragged past the edge and back
    // again leave it at 0.
    if (Was == TStroke::Moving || Was == TStroke::MovingByKeys)
        Document.NoteDropped(Dropped);
}

void TGlyphPen::Set(TCell Cell, std::uint8_t NewCode) {
    SetImages(Cell, [NewCode](std::uint8_t) { return NewCode; });
}

void TGlyphPen::Toggle(TCell Cell) {
    SetImages(Cell, ToggledCode);
}

// Gives each mirror image a code worked out from its own present code, all in one step. Changed
// starts empty and grows to enclose the images: cells (1, 2) and (6, 2) give {1, 2, 7, 3}.
template <class TCoded> void TGlyphPen::SetImages(TCell Cell, TCoded&& Coded) {
    Document.EndStroke();
    const TLetter* Letter = Document.SelectedLetter();
    // Cells right of or below the glyph hold no pixel of it.
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return;
    const int Selected = Document.SelectedSlot;
    TCellRect Changed;
    ForEachImage(*Letter, Cell, [&](TCell Image) {
        Document.History.SetCode(Selected, Image.Column, Image.Row,
                                 Coded(Letter->Code(Image.Column, Image.Row)));
        Changed = Bounds(Changed, {Image.Column, Image.Row, Image.Column + 1, Image.Row + 1});
    });
    Document.History.EndStep(Selected);
    CellsChanged(Selected, Changed);
}

void TGlyphPen::PaintStep(TCell Cell) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return;
    // Only the first step, or one in another slot, starts a stroke; the following ones join it and
    // are undone together.
    if (Stroking != TStroke::Keys || Slot != Document.SelectedSlot) {
        Start(TStroke::Keys);
        Code = CodeOfPen(Kind());
        // The Toggle level toggles each cell it moves onto, so it has no path to make perfect.
        if (Kind() != TPenKind::Toggle)
            BeginPath();
    }
    if (Perfect) {
        ExtendPath(Cell);
        return;
    }
    TCellRect Changed;
    ForEachImage(*Letter, Cell, [&](TCell Image) {
        const std::uint8_t Was = Letter->Code(Image.Column, Image.Row);
        Document.History.SetCode(Slot, Image.Column, Image.Row,
                                 Kind() == TPenKind::Toggle ? ToggledCode(Was) : CodeOfPen(Kind()));
        Changed = Bounds(Changed, {Image.Column, Image.Row, Image.Column + 1, Image.Row + 1});
    });
    CellsChanged(Slot, Changed);
}

void TGlyphPen::Enter(TCell Cell) {
    // A second Enter finishes the shape or selection. This has to be tested before the Release
    // below, which would clear Stroking and let a new shape start.
    if (Shaping()) {
        Release();
        return;
    }
    Release();
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return;
    // A standing selection is put down first, whatever the tool; the tool acts on the next Enter.
    if (Document.CellSelection.Stands())
        Document.CellSelection.End();
    else if (DrawsShapes(Tool()))
        StartShape(TStroke::ShapeByKeys, Cell, CodeFor(TMouseButton::mbLeft, Cell));
    else if (Tool() == TToolKind::Fill)
        FillFrom(Cell, TMouseButton::mbLeft);
    else if (Tool() == TToolKind::Select)
        StartSelecting(TStroke::SelectingByKeys, Cell);
}

void TGlyphPen::CursorAt(TCell Cell) {
    if (!Shaping())
        return;
    if (Document.SelectedSlot != Slot || Document.SelectedLetter() == nullptr) {
        Release();
        return;
    }
    if (Stroking == TStroke::ShapeByKeys)
        DrawShape(Cell);
    else
        SelectTo(Cell);
}

void TGlyphPen::Escape() {
    // The shape drawn over no cells gives every cell its code back, so the step holds nothing.
    if (Stroking == TStroke::ShapeByKeys)
        CellsChanged(Slot, Drawn.ShowRuns(Document.History, Document.Font, Slot, {}, Code));
    // Read before Release resets Stroking. Cancelling a shape leaves the selected cells alone.
    const bool Selection = Stroking != TStroke::ShapeByKeys;
    Release();
    if (Selection)
        Document.CellSelection.End();
}

bool TGlyphPen::Shaping() const {
    return Stroking == TStroke::ShapeByKeys || Stroking == TStroke::SelectingByKeys;
}

void TGlyphPen::MoveSelection(int DeltaX, int DeltaY) {
    TCellSelection& Selection = Document.CellSelection;
    if (!Selection.Stands())
        return;
    // Successive moves share one step: three moves by one column from column 4 end at column 7 and
    // are undone at once.
    const bool First = Stroking != TStroke::MovingByKeys || Slot != Document.SelectedSlot;
    if (First) {
        Start(TStroke::MovingByKeys);
        Dropped = 0;
    }
    const TCellRect& Area = Selection.Area();
    Dropped = Selection.MoveTo({Area.Left + DeltaX, Area.Top + DeltaY});
    // The run's step is open from its first move, so Undo can take it back at once.
    if (First)
        Document.Views.HistoryChanged();
    Document.NoteDropped(Dropped);
}

// Release ends this pen's own stroke, EndStroke that of another pen. Slot is set only afterwards,
// because Release closes the old step with the old slot.
void TGlyphPen::Start(TStroke Kind) {
    Release();
    Document.EndStroke();
    Document.StrokePen = this;
    Stroking = Kind;
    Slot = Document.SelectedSlot;
}

// At the Toggle level one cell decides the code for a whole shape; a cell off the glyph counts as
// code 0.
std::uint8_t TGlyphPen::CodeFor(TMouseButton Button, TCell Cell) const {
    if (Button == TMouseButton::mbRight)
        return 0;
    if (Kind() != TPenKind::Toggle)
        return CodeOfPen(Kind());
    const TLetter* Letter = Document.SelectedLetter();
    return Letter != nullptr && IsCellOf(*Letter, Cell)
               ? ToggledCode(Letter->Code(Cell.Column, Cell.Row))
               : ToggledCode(0);
}

void TGlyphPen::StartShape(TStroke Kind, TCell Cell, std::uint8_t ShapeCode) {
    Start(Kind);
    Code = ShapeCode;
    Last = Cell;
    // Drawn takes the glyph as it was before the shape, so that each redraw can give back the
    // cells the shape no longer covers.
    Drawn.Begin(Document.Font.Letters[Slot]);
    DrawShape(Cell);
}

// Draws the whole shape anew from the fixed corner Last to To, rather than adding to what the
// previous call drew.
void TGlyphPen::DrawShape(TCell To) {
    const TLetter& Letter = Document.Font.Letters[Slot];
    std::vector<TCellRun> Runs = ShapeRuns(Tool(), Last, To);
    if (Document.Mirror != TMirror{})
        Runs = MirrorImagesOf(Runs, Letter.Width, Letter.Height, Document.Mirror);
    CellsChanged(Slot,
                 Drawn.ShowRuns(Document.History, Document.Font, Slot, std::move(Runs), Code));
}

void TGlyphPen::FillFrom(TCell Seed, TMouseButton Button) {
    Start(TStroke::Shape);
    const TLetter& Letter = Document.Font.Letters[Slot];
    // Each image fills its own region, as the glyph was, with the code its own cell gives.
    TLetter Filled = Letter;
    ForEachImage(Letter, Seed, [&](TCell Image) {
        const std::uint8_t FillCode = CodeFor(Button, Image);
        for (const TCellRun& Run : FillRuns(Letter, Image)) {
            // Data is stored row by row, and a run's Right is left out: at width 8, a run in row 2
            // from 3 to 6 fills indices 19 to 21.
            const auto Row =
                Filled.Data.begin() + static_cast<std::ptrdiff_t>(Run.Row) * Letter.Width;
            std::fill(Row + Run.Left, Row + Run.Right, FillCode);
        }
    });
    // The glyph is replaced only after the loop, since Letter refers to the live one and each
    // image's region must be found in the unfilled glyph.
    CellsChanged(Slot,
                 TStrokeCells::ShowGlyph(Document.History, Document.Font, Slot, std::move(Filled)));
    Release();
}

void TGlyphPen::PressToSelect(TMouseButton Button, TCell Cell) {
    TCellSelection& Selection = Document.CellSelection;
    if (Button == TMouseButton::mbRight) {
        Selection.End();
        return;
    }
    if (!Selection.Stands() || !Selection.Area().Contains(Cell)) {
        StartSelecting(TStroke::Selecting, Cell);
        return;
    }
    Start(TStroke::Moving);
    Last = Cell;
    Origin = Selection.Area().TopLeft();
    // Set after Start, whose Release still reads the Moved and Dropped of the stroke before.
    Moved = false;
    Dropped = 0;
}

void TGlyphPen::StartSelecting(TStroke Kind, TCell Cell) {
    Start(Kind);
    const TLetter& Letter = Document.Font.Letters[Slot];
    // A press past the edge starts at the nearest cell: column 11 becomes 7 in a glyph 8 wide. The
    // clamp needs a width and height of at least 1.
    Last = {std::clamp(Cell.Column, 0, Letter.Width - 1),
            std::clamp(Cell.Row, 0, Letter.Height - 1)};
    Moved = false;
    Document.CellSelection.Select(CellRectBetween(Last, Last));
}

void TGlyphPen::SelectTo(TCell Cell) {
    // Once set, Moved stays set, so a drag out and back to the first cell keeps that one cell
    // selected, while a plain click ends the selection.
    Moved = Moved || Cell != Last;
    Document.CellSelection.Select(CellRectBetween(Last, Cell));
}

void TGlyphPen::MoveSelectionWith(TCell Cell) {
    if (!Moved && Cell == Last)
        return;
    Moved = true;
    // The target is counted from where the drag began, not from the last move: with Origin (2, 1),
    // grabbed at (4, 4) and now at (7, 3), the area goes to (5, 0).
    Dropped = Document.CellSelection.MoveTo(
        {Origin.Column + Cell.Column - Last.Column, Origin.Row + Cell.Row - Last.Row});
}

// Must follow Start, as it reads Slot. Drawn is needed only by a pixel-perfect stroke, which may
// have to give cells back.
void TGlyphPen::BeginPath() {
    Perfect = Document.PixelPerfect;
    Path.clear();
    if (Perfect)
        Drawn.Begin(Document.Font.Letters[Slot]);
}

// A new cell can turn the one before it into a corner to leave out: after (1, 1) and (2, 1),
// adding (2, 2) drops (2, 1). The whole path is therefore shown again, which gives the dropped
// cell its earlier code back.
void TGlyphPen::ExtendPath(TCell Cell) {
    AddToPixelPerfectPath(Path, Cell);
    const TLetter& Letter = Document.Font.Letters[Slot];
    std::vector<TCell> Cells;
    for (const TCell Each : Path)
        ForEachImage(Letter, Each, [&](TCell Image) { Cells.push_back(Image); });
    CellsChanged(Slot, Drawn.Show(Document.History, Document.Font, Slot, Cells, Code));
}

void TGlyphPen::PaintLine(TCell From, TCell To) {
    if (Perfect) {
        ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
            ExtendPath({Column, Row});
        });
        return;
    }
    const TLetter& Letter = Document.Font.Letters[Slot];
    // The cells changed, as a rectangle: empty until one is.
    TCellRect Cells;
    const auto Paint = [&](TCell Cell) {
        // A line may run off the glyph, and cells that already have the code need neither a
        // history entry nor a repaint.
        if (IsCellOf(Letter, Cell) && Letter.Code(Cell.Column, Cell.Row) != Code) {
            Document.History.SetCode(Slot, Cell.Column, Cell.Row, Code);
            Cells = Bounds(Cells, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
        }
    };
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        ForEachImage(Letter, {Column, Row}, Paint);
    });
    CellsChanged(Slot, Cells);
}

// Visit may be handed a cell off the glyph, so callers check either the cell beforehand or each
// image.
template <class TVisit>
void TGlyphPen::ForEachImage(const TLetter& Letter, TCell Cell, TVisit&& Visit) {
    const TMirror Mirror = Document.Mirror;
    if (!Mirror.Horizontally && !Mirror.Vertically) {
        Visit(Cell);
        return;
    }
    for (const TCell Image : MirrorImagesOf(Cell, Letter.Width, Letter.Height, Mirror))
        Visit(Image);
}

// An empty rectangle means nothing changed, and the views aren't told.
void TGlyphPen::CellsChanged(int InSlot, const TCellRect& Cells) {
    if (!Cells.Empty())
        Document.Views.CellsChanged(InSlot, {Cells.Left, Cells.Top, Cells.Right, Cells.Bottom});
}

void TGlyphPen::CellChanged(int InSlot, TCell Cell) {
    CellsChanged(InSlot, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
}
