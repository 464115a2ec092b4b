// The font overview: every slot of MainFont at its real pixel size, in reading order, one cell a
// slot; a click picks the slot under the mouse.

#include "editor/window/Unit1.h"

#include "render/OverviewDrawing.h"

void TForm1::PaintBoxPaint(TObject*) {
    DrawOverview(*PaintBox->Canvas, MainFont, PaintBox->Width(), CodeColors);
}

void TForm1::PaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    const int Slot = OverviewSlotAt(MainFont, PaintBox->Width(), X, Y);
    if (Slot >= 0)
        SelectSlot(Slot);
}

void TForm1::SelectSlot(int Slot) {
    ShowSizeOf(Slot);
    SelectedGlyph = Slot;
    RepaintEditorAndOverview();
    Document.SelectionChanged(this);
}

void TForm1::ShowSizeOf(int Slot) {
    const TLetter& Letter = MainFont.Letters[Slot];
    udWidth->SetPosition(Letter.Width);
    udHeight->SetPosition(Letter.Height);
}
