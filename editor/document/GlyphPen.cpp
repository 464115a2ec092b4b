#include "editor/document/GlyphPen.h"

#include "edit/GlyphTools.h"
#include "editor/document/FontDocument.h"
#include "platform/Graphics.h"

#include <algorithm>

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

std::vector<TCell> ShapeCells(TToolKind Tool, TCell From, TCell To) {
    switch (Tool) {
    case TToolKind::Line:
        return LineCells(From, To);
    case TToolKind::Rectangle:
        return RectangleCells(From, To);
    default:
        return FilledRectangleCells(From, To);
    }
}

bool DrawsShapes(TToolKind Tool) {
    return Tool == TToolKind::Line || Tool == TToolKind::Rectangle ||
           Tool == TToolKind::FilledRectangle;
}

} // namespace

TGlyphPen::TGlyphPen(TFontDocument& Document) : Document(Document) {}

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
    if (DrawsShapes(Tool())) {
        StartShape(TStroke::Shape, Cell, CodeFor(Button, Cell));
        return;
    }
    if (Tool() == TToolKind::Fill) {
        FillFrom(Cell, CodeFor(Button, Cell));
        return;
    }
    if (Kind() == TPenKind::Toggle) {
        Toggle(Cell);
        return;
    }
    Start(TStroke::Mouse);
    Code = CodeFor(Button, Cell);
    Last = Cell;
    PaintLine(Cell, Cell);
}

void TGlyphPen::Move(bool Held, TCell Cell) {
    if (Stroking != TStroke::Mouse && Stroking != TStroke::Shape)
        return;
    if (!Held || Document.SelectedSlot != Slot || Document.SelectedLetter() == nullptr) {
        Release();
        return;
    }
    if (Stroking == TStroke::Shape) {
        DrawShape(Cell);
        return;
    }
    if (Cell == Last)
        return;
    PaintLine(Last, Cell);
    Last = Cell;
}

void TGlyphPen::Release() {
    if (Stroking == TStroke::None)
        return;
    Stroking = TStroke::None;
    Drawn.End();
    Document.StrokePen = nullptr;
    Document.History.EndStep(Slot);
}

void TGlyphPen::Set(TCell Cell, std::uint8_t NewCode) {
    Document.EndStroke();
    const TLetter* Letter = Document.SelectedLetter();
    // Cells right of or below the glyph hold no pixel of it.
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return;
    const int Selected = Document.SelectedSlot;
    Document.History.SetCode(Selected, Cell.Column, Cell.Row, NewCode);
    Document.History.EndStep(Selected);
    CellChanged(Selected, Cell);
}

void TGlyphPen::Toggle(TCell Cell) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter != nullptr && IsCellOf(*Letter, Cell))
        Set(Cell, ToggledCode(Letter->Code(Cell.Column, Cell.Row)));
}

void TGlyphPen::PaintStep(TCell Cell) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return;
    if (Stroking != TStroke::Keys || Slot != Document.SelectedSlot)
        Start(TStroke::Keys);
    const std::uint8_t Was = Letter->Code(Cell.Column, Cell.Row);
    Document.History.SetCode(Slot, Cell.Column, Cell.Row,
                             Kind() == TPenKind::Toggle ? ToggledCode(Was) : CodeOfPen(Kind()));
    CellChanged(Slot, Cell);
}

void TGlyphPen::Enter(TCell Cell) {
    if (Stroking == TStroke::ShapeByKeys) {
        Release();
        return;
    }
    Release();
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr || !IsCellOf(*Letter, Cell))
        return;
    if (DrawsShapes(Tool()))
        StartShape(TStroke::ShapeByKeys, Cell, CodeFor(TMouseButton::mbLeft, Cell));
    else if (Tool() == TToolKind::Fill)
        FillFrom(Cell, CodeFor(TMouseButton::mbLeft, Cell));
}

void TGlyphPen::CursorAt(TCell Cell) {
    if (Stroking != TStroke::ShapeByKeys)
        return;
    if (Document.SelectedSlot != Slot || Document.SelectedLetter() == nullptr) {
        Release();
        return;
    }
    DrawShape(Cell);
}

void TGlyphPen::Escape() {
    // The shape drawn over no cells gives every cell its code back, so the step holds nothing.
    if (Stroking == TStroke::ShapeByKeys)
        CellsChanged(Slot, Drawn.Show(Document.History, Document.Font, Slot, {}));
    Release();
}

bool TGlyphPen::Shaping() const {
    return Stroking == TStroke::ShapeByKeys;
}

void TGlyphPen::Start(TStroke Kind) {
    Release();
    Document.EndStroke();
    Document.StrokePen = this;
    Stroking = Kind;
    Slot = Document.SelectedSlot;
}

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
    Drawn.Begin(Document.Font.Letters[Slot]);
    DrawShape(Cell);
}

void TGlyphPen::DrawShape(TCell To) {
    std::vector<TCellCode> Cells;
    for (const TCell Cell : ShapeCells(Tool(), Last, To))
        Cells.push_back({Cell, Code});
    CellsChanged(Slot, Drawn.Show(Document.History, Document.Font, Slot, Cells));
}

void TGlyphPen::FillFrom(TCell Seed, std::uint8_t FillCode) {
    Start(TStroke::Shape);
    Drawn.Begin(Document.Font.Letters[Slot]);
    std::vector<TCellCode> Cells;
    for (const TCell Cell : FillCells(Document.Font.Letters[Slot], Seed))
        Cells.push_back({Cell, FillCode});
    CellsChanged(Slot, Drawn.Show(Document.History, Document.Font, Slot, Cells));
    Release();
}

void TGlyphPen::PaintLine(TCell From, TCell To) {
    const TLetter& Letter = Document.Font.Letters[Slot];
    // The cells changed, as a rectangle: empty until one is.
    TCellRect Cells;
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        if (IsCellOf(Letter, {Column, Row}) && Letter.Code(Column, Row) != Code) {
            Document.History.SetCode(Slot, Column, Row, Code);
            Cells = Bounds(Cells, {Column, Row, Column + 1, Row + 1});
        }
    });
    CellsChanged(Slot, Cells);
}

void TGlyphPen::CellsChanged(int InSlot, const TCellRect& Cells) {
    if (!Cells.Empty())
        Document.Views.CellsChanged(InSlot, {Cells.Left, Cells.Top, Cells.Right, Cells.Bottom});
}

void TGlyphPen::CellChanged(int InSlot, TCell Cell) {
    CellsChanged(InSlot, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
}
