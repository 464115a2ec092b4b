// The font overview: every slot of MainFont at its real pixel size, in reading order, one cell a
// slot; a click picks the slot under the mouse.

#include "editor/Unit1.h"

#include <algorithm>

const std::array<TColor, 4> CodeColors = {clBlack, clWhite, clGray, clSilver};

namespace {

// The cell grid, in whole pixels from the zero-extended bytes, so no pitch is ever 0.
struct TOverviewGrid {
    int PitchX;
    int PitchY;
    int PerRow;
};

TOverviewGrid OverviewGrid(const Ttipofont1& Font, int BoxWidth) {
    const int PitchX = Font.MaxWidth + 1;
    return {PitchX, Font.Height + 1, std::max(BoxWidth / PitchX, 1)};
}

// Draws a glyph with its top left corner at (Left, Top); rows below the box are not visited.
void DrawGlyph(TCanvas& Canvas, const TLetter& Letter, int Left, int Top) {
    const int Rows = std::min<int>(Letter.Height, Canvas.Height() - Top);
    for (int Row = 0; Row < Rows; ++Row)
        Canvas.DrawIndexedRow(Left, Top + Row, Letter.Data.data() + Row * Letter.Width,
                              Letter.Width, CodeColors);
}

} // namespace

void TForm1::PaintBoxPaint(TObject*) {
    TCanvas& Canvas = *PaintBox->Canvas;
    Canvas.Brush.Color = clBlack;
    Canvas.FillRect(PaintBox->ClientRect());
    if (MainFont.GlyphCount == 0)
        return;
    const TOverviewGrid Grid = OverviewGrid(MainFont, PaintBox->Width());
    int X = 0;
    int Y = 0;
    for (int Slot = 0; Slot < MainFont.GlyphCount && Y < Canvas.Height(); ++Slot) {
        const TLetter& Letter = MainFont.Letters[Slot];
        if (Letter.Present)
            DrawGlyph(Canvas, Letter, X, Y);
        X += Grid.PitchX;
        if (X + Grid.PitchX > PaintBox->Width()) {
            Y += Grid.PitchY;
            X = 0;
        }
    }
}

void TForm1::PaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    const TOverviewGrid Grid = OverviewGrid(MainFont, PaintBox->Width());
    const int Column = X / Grid.PitchX;
    // The strip right of a row's last full cell belongs to no slot.
    if (X < 0 || Y < 0 || Column >= Grid.PerRow)
        return;
    const int Slot = Column + (Y / Grid.PitchY) * Grid.PerRow;
    if (Slot >= MainFont.GlyphCount)
        return;
    const TLetter& Letter = MainFont.Letters[Slot];
    udWidth->SetPosition(Letter.Width);
    udHeight->SetPosition(Letter.Height);
    SelectedGlyph = Slot;
    PaintBox_editchar->Repaint();
    PaintBox->Repaint();
}
