// The glyph editor: the selected slot of MainFont as a grid of enlarged cells; a click toggles the
// pixel of its cell and the label under it follows the mouse.

#include "editor/window/Unit1.h"

#include "render/CellMarks.h"
#include "render/Palette.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void TForm1::PaintBox_editcharPaint(TObject*) {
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
    if (Letter == nullptr || CellWidth == 0) {
        TCanvas& Canvas = *PaintBox_editchar->Canvas;
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect(PaintBox_editchar->ClientRect());
        return;
    }
    // The rows of cells cover the whole box, so it needs no black first.
    DrawEditorCells(static_cast<std::uint8_t>(SelectedGlyph));
    DrawEditorGrid();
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
    Canvas.Pen.Color = clSilver;
    for (int Row = 0; Row <= PaintBox_editchar->Height() / CellHeight; ++Row) {
        Canvas.MoveTo(0, Row * CellHeight);
        Canvas.LineTo(Width, Row * CellHeight);
    }
}

void TForm1::DrawEditorCells(std::uint8_t Slot) {
    const TLetter& Letter = MainFont.Letters[Slot];
    MakeEditorRows(Letter);
    TCanvas& Canvas = *PaintBox_editchar->Canvas;
    const TCanvas& Rows = *EditorRows.Picture->Canvas;
    const int Width = PaintBox_editchar->Width();
    const int GlyphBottom = Letter.Height * CellHeight;
    Canvas.CopyRect({0, 0, Width, GlyphBottom}, Rows, {0, 0, Width, Letter.Height});
    Canvas.CopyRect({0, GlyphBottom, Width, PaintBox_editchar->Height()}, Rows,
                    {0, Letter.Height, Width, Letter.Height + 1});
}

namespace {

// The row under the glyph: black, with the grid's lines down at every multiple of the cell width
// up to the box's width.
void DrawEmptyRow(TCanvas& Rows, int Y, int CellWidth) {
    Rows.Brush.Color = clBlack;
    Rows.FillRect({0, Y, Rows.Width(), Y + 1});
    Rows.Pen.Color = clSilver;
    for (int Column = 0; Column <= Rows.Width() / CellWidth; ++Column) {
        Rows.MoveTo(Column * CellWidth, Y);
        Rows.LineTo(Column * CellWidth, Y + 1);
    }
}

// A row of the glyph: the empty row with the inside of each cell of a code other than 0 in its
// colour.
void DrawGlyphRow(TCanvas& Rows, int Y, int EmptyY, const std::uint8_t* Codes, int Count,
                  int CellWidth) {
    Rows.CopyRect({0, Y, Rows.Width(), Y + 1}, Rows, {0, EmptyY, Rows.Width(), EmptyY + 1});
    // Cells one pixel wide are all grid line.
    for (int Column = 0; CellWidth > 1 && Column < Count; ++Column) {
        if (const std::uint8_t Code = Codes[Column]; Code != 0) {
            Rows.Brush.Color = CodeColors[Code & 3];
            Rows.FillRect({Column * CellWidth + 1, Y, (Column + 1) * CellWidth, Y + 1});
        }
    }
}

} // namespace

void TForm1::MakeEditorRows(const TLetter& Letter) {
    TEditorRows& Rows = EditorRows;
    const int Width = PaintBox_editchar->Width();
    if (Rows.Picture == nullptr || Rows.Picture->Width() != Width || Rows.CellWidth != CellWidth ||
        Rows.Letter.Width != Letter.Width || Rows.Letter.Height != Letter.Height ||
        Rows.Letter.Data.size() != Letter.Data.size()) {
        Rows.Picture = std::make_unique<TBitmap>(Width, Letter.Height + 1);
        DrawEmptyRow(*Rows.Picture->Canvas, Letter.Height, CellWidth);
        for (int Row = 0; Row < Letter.Height; ++Row)
            DrawGlyphRow(*Rows.Picture->Canvas, Row, Letter.Height, Letter.RowCodes(Row),
                         Letter.Width, CellWidth);
        Rows.Letter = Letter;
        Rows.CellWidth = CellWidth;
        return;
    }
    // Only the rows that changed are drawn again, and their codes kept.
    for (int Row = 0; Row < Letter.Height; ++Row) {
        std::uint8_t* Shown = Rows.Letter.RowCodes(Row);
        if (std::memcmp(Shown, Letter.RowCodes(Row), Letter.Width) == 0)
            continue;
        DrawGlyphRow(*Rows.Picture->Canvas, Row, Letter.Height, Letter.RowCodes(Row), Letter.Width,
                     CellWidth);
        std::memcpy(Shown, Letter.RowCodes(Row), Letter.Width);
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
