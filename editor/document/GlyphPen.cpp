#include "editor/document/GlyphPen.h"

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

TGlyphPen::TGlyphPen(TFontDocument& Document) : Document(Document) {}

TGlyphPen::~TGlyphPen() {
    Release();
}

TPenKind TGlyphPen::Kind() const {
    return Document.PenKind;
}

void TGlyphPen::Press(TMouseButton Button, TCell Cell) {
    Release();
    if (Document.SelectedLetter() == nullptr)
        return;
    if (Kind() == TPenKind::Toggle) {
        Toggle(Cell);
        return;
    }
    Start(TStroke::Mouse);
    Code = Button == TMouseButton::mbRight ? std::uint8_t{0} : CodeOfPen(Kind());
    Last = Cell;
    PaintLine(Cell, Cell);
}

void TGlyphPen::Move(bool Held, TCell Cell) {
    if (Stroking != TStroke::Mouse)
        return;
    if (!Held || Document.SelectedSlot != Slot || Document.SelectedLetter() == nullptr) {
        Release();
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

void TGlyphPen::Start(TStroke Kind) {
    Release();
    Document.EndStroke();
    Document.StrokePen = this;
    Stroking = Kind;
    Slot = Document.SelectedSlot;
}

void TGlyphPen::PaintLine(TCell From, TCell To) {
    const TLetter& Letter = Document.Font.Letters[Slot];
    // The cells changed, as a rectangle: empty until one is.
    TRect Cells{Letter.Width, Letter.Height, 0, 0};
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        if (IsCellOf(Letter, {Column, Row}) && Letter.Code(Column, Row) != Code) {
            Document.History.SetCode(Slot, Column, Row, Code);
            Cells = {std::min(Cells.Left, Column), std::min(Cells.Top, Row),
                     std::max(Cells.Right, Column + 1), std::max(Cells.Bottom, Row + 1)};
        }
    });
    if (Cells.Left < Cells.Right)
        Document.Views.CellsChanged(Slot, Cells);
}

void TGlyphPen::CellChanged(int InSlot, TCell Cell) {
    Document.Views.CellsChanged(InSlot, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
}
