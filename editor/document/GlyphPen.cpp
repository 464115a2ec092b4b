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

namespace {

bool Inside(const TLetter& Letter, TCell Cell) {
    return Cell.Column >= 0 && Cell.Column < Letter.Width && Cell.Row >= 0 &&
           Cell.Row < Letter.Height;
}

} // namespace

TGlyphPen::TGlyphPen(TFontDocument& Document) : Document(Document) {}

TGlyphPen::~TGlyphPen() {
    Release();
}

void TGlyphPen::Press(TMouseButton Button, TCell Cell) {
    Release();
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr)
        return;
    if (Kind != TPenKind::Toggle) {
        StartStroke(Button == TMouseButton::mbRight ? std::uint8_t{0} : CodeOfPen(Kind), Cell);
        return;
    }
    // Cells right of or below the glyph hold no pixel of it.
    if (!Inside(*Letter, Cell))
        return;
    Document.EndStroke();
    const int Selected = Document.SelectedSlot;
    Document.History.SetCode(Selected, Cell.Column, Cell.Row,
                             Letter->Code(Cell.Column, Cell.Row) == 0 ? 1 : 0);
    Document.History.EndStep(Selected);
    Document.Views.CellsChanged(Selected, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
}

void TGlyphPen::Move(bool Held, TCell Cell) {
    if (!Stroking)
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
    if (!Stroking)
        return;
    Stroking = false;
    Document.StrokePen = nullptr;
    Document.History.EndStep(Slot);
}

void TGlyphPen::StartStroke(std::uint8_t StrokeCode, TCell Cell) {
    Document.EndStroke();
    Document.StrokePen = this;
    Stroking = true;
    Slot = Document.SelectedSlot;
    Code = StrokeCode;
    Last = Cell;
    PaintLine(Cell, Cell);
}

void TGlyphPen::PaintLine(TCell From, TCell To) {
    const TLetter& Letter = Document.Font.Letters[Slot];
    // The cells changed, as a rectangle: empty until one is.
    TRect Cells{Letter.Width, Letter.Height, 0, 0};
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        if (Inside(Letter, {Column, Row}) && Letter.Code(Column, Row) != Code) {
            Document.History.SetCode(Slot, Column, Row, Code);
            Cells = {std::min(Cells.Left, Column), std::min(Cells.Top, Row),
                     std::max(Cells.Right, Column + 1), std::max(Cells.Bottom, Row + 1)};
        }
    });
    if (Cells.Left < Cells.Right)
        Document.Views.CellsChanged(Slot, Cells);
}
