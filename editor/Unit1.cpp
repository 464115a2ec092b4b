#include "editor/Unit1.h"

void TForm1::FormCreate(TObject*) {
    MainFont.GlyphCount = 0;
    SelectedGlyph = -1;
    PaintBox->Repaint();
    PaintBox_editchar->Repaint();
}

void TForm1::btnOpenCharClick(TObject*) {
    if (!OpenDialog->Execute())
        return;
    LoadFont(OpenDialog->FileName, MainFont);
    // Only a font that loaded names the file, so FontFileName always matches MainFont.
    FontFileName = OpenDialog->FileName;
    PaintBox->Repaint();
}

void TForm1::RepaintEditorAndOverview() {
    PaintBox_editchar->Repaint();
    PaintBox->Repaint();
}

void TForm1::btnSaveLFLClick(TObject*) {
    SaveGlyphRows(FontFileName, MainFont);
}
