// The glyph editor: the selected slot of MainFont as a grid of enlarged cells; a click toggles the
// pixel of its cell and the label under it follows the mouse.

#include "editor/window/Unit1.h"

#include "render/CellMarks.h"
#include "render/Palette.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void TForm1::PaintBox_editcharPaint(TObject*) {
    TCanvas& Canvas = *PaintBox_editchar->Canvas;
    Canvas.Brush.Color = clBlack;
    Canvas.FillRect(PaintBox_editchar->ClientRect());
    Label1->SetCaption(std::to_string(SelectedGlyph));
    const TLetter* Letter = SelectedLetter();
    if (Letter != nullptr) {
        CellWidth = Letter->Width == 0 ? 0 : PaintBox_editchar->Width() / Letter->Width;
        CellHeight = Letter->Height == 0 ? 0 : PaintBox_editchar->Height() / Letter->Height;
        // A glyph with no rows, or larger than the box, has no cells of a whole pixel: the box
        // stays black and the mouse handlers ignore it.
        if (CellWidth == 0 || CellHeight == 0) {
            CellWidth = 0;
            CellHeight = 0;
        }
    }
    RememberEditorPicture(Letter);
    if (Letter == nullptr || CellWidth == 0)
        return;
    DrawEditorGrid();
    DrawEditorCells(static_cast<std::uint8_t>(SelectedGlyph));
    DrawEditorMarks();
}

// What the design does not draw comes after what it does, and only while it is there: the frame of
// the cells selected, on the grid lines around them.
void TForm1::DrawEditorMarks() {
    if (!Document.CellSelection.Stands())
        return;
    const TCellRect Cells =
        Intersection(Document.CellSelection.Area(), CellsOfGlyph(*SelectedLetter()));
    DrawSelectionFrame(*PaintBox_editchar->Canvas,
                       {Cells.Left * CellWidth, Cells.Top * CellHeight, Cells.Right * CellWidth + 1,
                        Cells.Bottom * CellHeight + 1});
}

// A part is painted only over a picture that showed the rest as it stands, so after any paint the
// picture shows the selected glyph as it stands. The glyph is copied into the same array each time.
void TForm1::RememberEditorPicture(const TLetter* Letter) {
    EditorPicture.Slot = SelectedGlyph;
    EditorPicture.CellWidth = CellWidth;
    EditorPicture.CellHeight = CellHeight;
    if (Letter != nullptr)
        EditorPicture.Letter = *Letter;
    else
        EditorPicture.Letter = {};
}

bool TForm1::EditorShowsAllBut(const TRect& Cells) const {
    const TLetter* Letter = SelectedLetter();
    const TLetter& Shown = EditorPicture.Letter;
    if (Letter == nullptr || EditorPicture.Slot != SelectedGlyph ||
        EditorPicture.CellWidth != CellWidth || EditorPicture.CellHeight != CellHeight ||
        Shown.Width != Letter->Width || Shown.Height != Letter->Height)
        return false;
    const int Width = Letter->Width;
    for (int Row = 0; Row < Letter->Height; ++Row) {
        const bool Crossed = Row >= Cells.Top && Row < Cells.Bottom;
        const int Left = Crossed ? std::clamp(Cells.Left, 0, Width) : Width;
        const int Right = Crossed ? std::clamp(Cells.Right, Left, Width) : Width;
        if (std::memcmp(Shown.RowCodes(Row), Letter->RowCodes(Row), Left) != 0 ||
            std::memcmp(Shown.RowCodes(Row) + Right, Letter->RowCodes(Row) + Right,
                        Width - Right) != 0)
            return false;
    }
    return true;
}

void TForm1::DrawEditorGrid() {
    TCanvas& Canvas = *PaintBox_editchar->Canvas;
    const int Width = PaintBox_editchar->Width();
    const int Height = PaintBox_editchar->Height();
    Canvas.Pen.Color = clSilver;
    // Vertical lines run the box's full height over its black, so they are drawn across the first
    // row drawn (the top, unless only a part of the box is painted) and that row is copied down.
    const TRect Clip = Canvas.ClipRect();
    for (int Column = 0; Column <= Width / CellWidth; ++Column) {
        Canvas.MoveTo(Column * CellWidth, Clip.Top);
        Canvas.LineTo(Column * CellWidth, Clip.Top + 1);
    }
    Canvas.CopyRow(Clip.Top, Clip.Top + 1, Height);
    for (int Row = 0; Row <= Height / CellHeight; ++Row) {
        Canvas.MoveTo(0, Row * CellHeight);
        Canvas.LineTo(Width, Row * CellHeight);
    }
}

void TForm1::DrawEditorCells(std::uint8_t Slot) {
    TCanvas& Canvas = *PaintBox_editchar->Canvas;
    const TLetter& Letter = MainFont.Letters[Slot];
    const TRect Clip = Canvas.ClipRect();
    for (int Row = 0; Row < Letter.Height; ++Row) {
        // Every pixel row inside a row of cells is the same, so the first one drawn is copied
        // down; the one-pixel inset keeps the grid lines visible.
        const int Top = std::max(Row * CellHeight + 1, Clip.Top);
        const int Bottom = std::min((Row + 1) * CellHeight, Clip.Bottom);
        if (Top >= Bottom)
            continue;
        for (int Column = 0; Column < Letter.Width; ++Column) {
            const std::uint8_t Code = Letter.Code(Column, Row);
            if (Code == 0)
                continue;
            Canvas.Brush.Color = CodeColors[Code & 3];
            Canvas.FillRect({Column * CellWidth + 1, Top, (Column + 1) * CellWidth, Top + 1});
        }
        Canvas.CopyRow(Top, Top + 1, Bottom);
    }
}

void TForm1::PaintBox_editcharMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (const auto Cell = EditorCellAt(X, Y))
        Pen.Press(Button, *Cell);
}

void TForm1::PaintBox_editcharMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (SelectedGlyph == -1 || CellWidth == 0 || CellHeight == 0)
        return;
    char Text[32];
    std::snprintf(Text, sizeof Text, "%d,%d", X / CellWidth, Y / CellHeight);
    Label2->SetCaption(Text);
    if (const auto Cell = EditorCellAt(X, Y)) {
        Document.Views.PointerMoved(this, SelectedGlyph, *Cell);
        Pen.Move((Shift & (ssLeft | ssRight | ssMiddle)) != 0, *Cell);
    }
}

void TForm1::PaintBox_editcharMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    Pen.Release();
}

std::optional<TCell> TForm1::EditorCellAt(int X, int Y) const {
    if (SelectedLetter() == nullptr || CellWidth == 0 || CellHeight == 0)
        return std::nullopt;
    return CellAt(X, Y, CellWidth, CellHeight);
}
