/*
 * Starts the window with an empty font and no selection, then opens, saves and repaints fonts.
 */
#include "editor/Unit1.h"

#include "editor/EditorCommands.h"

void TForm1::FormCreate(TObject*) {
    MainFont.GlyphCount = 0;
    SelectedGlyph = -1;
    PaintBox->Repaint();
    PaintBox_editchar->Repaint();
}

void TForm1::btnOpenCharClick(TObject*) {
    if (!Commands->ConfirmDiscard() || !OpenDialog->Execute())
        return;
    OpenFontFile(OpenDialog->FileName);
}

// Asks nothing about unsaved edits, so callers confirm first, as btnOpenCharClick does.
void TForm1::OpenFontFile(const std::string& FileName) {
    OpenDialog->FileName = FileName;
    LoadFont(FileName, MainFont);
    // Only a font that loaded names the file, so FontFileName always matches MainFont.
    FontFileName = FileName;
    // The old steps belong to the font just replaced; undoing them would write its cells into the
    // new one.
    EditHistory.Clear();
    PaintBox->Repaint();
    Commands->FontChanged();
}

void TForm1::RepaintEditorAndOverview() {
    PaintBox_editchar->Repaint();
    PaintBox->Repaint();
    Commands->FontChanged();
}

void TForm1::btnSaveLFLClick(TObject*) {
    SaveGlyphRows(FontFileName, MainFont);
}
