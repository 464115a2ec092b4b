// The font overview: every slot of MainFont at its real pixel size, in reading order, one cell a
// slot; a click picks the slot under the mouse.

#include "editor/Unit1.h"
#include "render/OverviewDrawing.h"

void TForm1::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, MainFont, PaintBox->Width(), CodeColors);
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
    SelectSlot(Slot);
}

void TForm1::SelectSlot(int Slot) {
    const TLetter& Letter = MainFont.Letters[Slot];
    udWidth->SetPosition(Letter.Width);
    udHeight->SetPosition(Letter.Height);
    SelectedGlyph = Slot;
    RepaintEditorAndOverview();
}
