// The second font and the import of its glyphs into MainFont: the selected slot, or the missing
// slots of the range that starts at slot 126.

#include "editor/window/Unit1.h"

#include "font/FontReader.h"

namespace {

constexpr int FirstRangeSlot = 126;

// MainFont gets its own copy of the slot's pixels; the font's pitches and header stay as they are.
void CopySlot(int Slot) {
    TLetter& Destination = MainFont.Letters[Slot];
    const TLetter& Source = SecondFont.Letters[Slot];
    Destination.Present = true;
    Destination.Width = Source.Width;
    Destination.Height = Source.Height;
    Destination.Data = Source.Data;
}

} // namespace

void TForm1::btnLoadSecondCharClick(TObject*) {
    if (!OpenDialog->Execute())
        return;
    SecondFontLoaded = true;
    LoadFont(OpenDialog->FileName, SecondFont);
}

void TForm1::btnImportClick(TObject*) {
    if (!SecondFontLoaded || SelectedGlyph < 0 || SelectedGlyph >= GlyphSlots ||
        !SecondFont.Letters[SelectedGlyph].Present)
        return;
    CopySlot(SelectedGlyph);
    RepaintEditorAndOverview();
    Document.Views.FontChanged(-1, this);
}

void TForm1::btnImportRangeClick(TObject*) {
    if (!SecondFontLoaded)
        return;
    for (int Slot = FirstRangeSlot; Slot < GlyphSlots; ++Slot)
        if (!MainFont.Letters[Slot].Present && SecondFont.Letters[Slot].Present)
            CopySlot(Slot);
    RepaintEditorAndOverview();
    Document.Views.FontChanged(-1, this);
}
