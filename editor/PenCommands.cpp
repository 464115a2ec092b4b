// The Draw menu's pens and the strokes they paint in the glyph editor: a press sets the cell under
// the mouse to the pen's code (the right button paints empty), every cell the mouse crosses while
// the button is held is set too, and the whole stroke is one step of the history.

#include "editor/EditorCommands.h"
#include "editor/Unit1.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t CodeOf(TEditorPen Pen) {
    switch (Pen) {
    case TEditorPen::White:
        return 1;
    case TEditorPen::Grey:
        return 2;
    case TEditorPen::Silver:
        return 3;
    default:
        return 0;
    }
}

// The cell under a point; left of or above the box is a negative cell, not cell 0.
int CellOf(int Position, int CellSize) {
    return static_cast<int>(std::floor(static_cast<double>(Position) / CellSize));
}

// Whether the glyph editor shows the selected glyph as cells a stroke can paint.
bool ShowsCells() {
    return SelectedLetter() != nullptr && CellWidth != 0 && CellHeight != 0;
}

} // namespace

void TEditorCommands::ChoosePen(TEditorPen NewPen) {
    Pen = NewPen;
    DrawToggle->SetChecked(Pen == TEditorPen::Toggle);
    DrawWhite->SetChecked(Pen == TEditorPen::White);
    DrawGrey->SetChecked(Pen == TEditorPen::Grey);
    DrawSilver->SetChecked(Pen == TEditorPen::Silver);
    DrawEmpty->SetChecked(Pen == TEditorPen::Empty);
}

bool TEditorCommands::BeginStroke(TMouseButton Button, int X, int Y) {
    if (Pen == TEditorPen::Toggle)
        return false;
    EndStroke();
    if (!ShowsCells())
        return true;
    Stroke = {true, SelectedGlyph, Button == TMouseButton::mbRight ? std::uint8_t{0} : CodeOf(Pen),
              CellOf(X, CellWidth), CellOf(Y, CellHeight)};
    PaintCells(Stroke.Column, Stroke.Row, Stroke.Column, Stroke.Row);
    return true;
}

void TEditorCommands::ContinueStroke(TShiftState Shift, int X, int Y) {
    if (!Stroke.Active)
        return;
    // A release the window never saw (outside it, say) ends the stroke too.
    const bool Held = (Shift & (ssLeft | ssRight | ssMiddle)) != 0;
    if (!Held || SelectedGlyph != Stroke.Slot || !ShowsCells()) {
        EndStroke();
        return;
    }
    const int Column = CellOf(X, CellWidth);
    const int Row = CellOf(Y, CellHeight);
    if (Column == Stroke.Column && Row == Stroke.Row)
        return;
    PaintCells(Stroke.Column, Stroke.Row, Column, Row);
    Stroke.Column = Column;
    Stroke.Row = Row;
}

void TEditorCommands::EndStroke() {
    if (!Stroke.Active)
        return;
    Stroke.Active = false;
    EditHistory.EndStep(Stroke.Slot);
}

// The cells of the line from one cell to the other, both ends included (Bresenham), those inside
// the glyph set to the stroke's code; the part of both views that shows them is repainted.
void TEditorCommands::PaintCells(int FromColumn, int FromRow, int ToColumn, int ToRow) {
    const TLetter& Letter = MainFont.Letters[Stroke.Slot];
    // The cells changed, as a rectangle: empty until one is.
    TRect Changed{Letter.Width, Letter.Height, 0, 0};
    ForEachLinePoint(FromColumn, FromRow, ToColumn, ToRow, [&](int Column, int Row) {
        if (Column >= 0 && Column < Letter.Width && Row >= 0 && Row < Letter.Height &&
            Letter.Code(Column, Row) != Stroke.Code) {
            EditHistory.SetCode(Stroke.Slot, Column, Row, Stroke.Code);
            Changed = {std::min(Changed.Left, Column), std::min(Changed.Top, Row),
                       std::max(Changed.Right, Column + 1), std::max(Changed.Bottom, Row + 1)};
        }
    });
    if (Changed.Left < Changed.Right)
        Form.RepaintCells(Changed);
}
