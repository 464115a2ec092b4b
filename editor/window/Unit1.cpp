#include "editor/window/Unit1.h"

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
    Ttipofont1 Font;
    LoadFont(FileName, Font);
    // Only a font that loaded names the file, so FontFileName always matches MainFont. The editor
    // shows the new font's glyph at once, so a click lands on the cell under it; the selection and
    // the size boxes stay.
    Document.ReplaceFont(std::move(Font), FileName, false, -1);
}

void TForm1::FollowDocument(const TFontChange& Change) {
    // The window's own handlers repaint as its design says.
    if (Change.From == this)
        return;
    switch (Change.Kind) {
    case TFontChange::TKind::Selection:
    case TFontChange::TKind::Font:
        // A pick elsewhere, or a command that selects the slot it changed, shows the slot's size
        // as a pick in the overview does.
        if ((Change.Kind == TFontChange::TKind::Selection || Change.Slot >= 0) &&
            SelectedGlyph >= 0 && SelectedGlyph < GlyphSlots)
            ShowSizeOf(SelectedGlyph);
        RepaintEditorAndOverview();
        break;
    case TFontChange::TKind::Cells:
    case TFontChange::TKind::CellSelection:
        RepaintCells(Change.Cells);
        break;
    default:
        break;
    }
}

void TForm1::RepaintEditorAndOverview() {
    PaintBox_editchar->Repaint();
    PaintBox->Repaint();
}

void TForm1::RepaintCells(const TRect& Cells) {
    if (!EditorShowsAllBut(Cells)) {
        RepaintEditorAndOverview();
        return;
    }
    PaintBox_editchar->Repaint({Cells.Left * CellWidth, Cells.Top * CellHeight,
                                Cells.Right * CellWidth + 1, Cells.Bottom * CellHeight + 1});
    const TRect Cell = OverviewCellOf(MainFont, PaintBox->Width(), SelectedGlyph);
    OverviewPicture.ToldSlot = SelectedGlyph;
    PaintBox->Repaint({Cell.Left + Cells.Left, Cell.Top + Cells.Top, Cell.Left + Cells.Right,
                       Cell.Top + Cells.Bottom});
    OverviewPicture.ToldSlot = -1;
}

void TForm1::btnSaveLFLClick(TObject*) {
    if (!ConfirmReadOnly(FontFileName))
        return;
    SaveGlyphRows(FontFileName, MainFont);
}
