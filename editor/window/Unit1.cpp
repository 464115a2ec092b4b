#include "editor/window/Unit1.h"

#include "editor/document/FontViews.h"
#include "font/FontReader.h"
#include "font/GlyphCodeWriter.h"
#include "platform/Dialogs.h"
#include "render/OverviewDrawing.h"

TForm1* Form1 = nullptr;

void TForm1::FormCreate(TObject*) {
    MainFont.GlyphCount = 0;
    SelectedGlyph = -1;
    PaintBox->Repaint();
    PaintBox_editchar->Repaint();
}

void TForm1::btnOpenCharClick(TObject*) {
    bool CanDiscard = true;
    if (OnDiscardQuery)
        OnDiscardQuery(this, CanDiscard);
    if (!CanDiscard || !OpenDialog->Execute())
        return;
    OpenFontFile(OpenDialog->FileName);
}

void TForm1::OpenFontFile(const std::string& FileName) {
    OpenDialog->FileName = FileName;
    LoadFont(FileName, MainFont);
    // Only a font that loaded names the file, so FontFileName always matches MainFont.
    FontFileName = FileName;
    RememberFontFile();
    EditHistory.Clear();
    // The editor shows the new font's glyph at once, so a click lands on the cell under it.
    RepaintEditorAndOverview();
    FontViews.FontChanged();
}

void TForm1::RepaintEditorAndOverview() {
    PaintBox_editchar->Repaint();
    PaintBox->Repaint();
}

void TForm1::RepaintCells(const TRect& Cells) {
    if (!EditorShowsAllBut(Cells)) {
        RepaintEditorAndOverview();
        FontViews.FontChanged();
        return;
    }
    PaintBox_editchar->Repaint({Cells.Left * CellWidth, Cells.Top * CellHeight,
                                Cells.Right * CellWidth + 1, Cells.Bottom * CellHeight + 1});
    const TRect Cell = OverviewCellOf(MainFont, PaintBox->Width(), SelectedGlyph);
    PaintBox->Repaint({Cell.Left + Cells.Left, Cell.Top + Cells.Top, Cell.Left + Cells.Right,
                       Cell.Top + Cells.Bottom});
    FontViews.CellsChanged(SelectedGlyph, Cells);
}

void TForm1::btnSaveLFLClick(TObject*) {
    if (!ConfirmReadOnly(FontFileName))
        return;
    SaveGlyphRows(FontFileName, MainFont);
}
