// The Font menu (the glyph height, glyphs imported from another font) and the View menu's text
// preview.

#include "edit/FontChanges.h"
#include "editor/EditorCommands.h"
#include "editor/ImportGlyphsForm.h"
#include "editor/PreviewForm.h"
#include "editor/Unit1.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"

void TEditorCommands::FontSetHeightClick(TObject*) {
    if (MainFont.GlyphCount == 0)
        return;
    // RowsOf may lie outside what the field accepts, so the proposed height is clamped first: 0
    // rows would be offered as 1.
    TQuery Query{
        "Set glyph height",
        {{"Height in pixels", std::clamp(RowsOf(MainFont), 1, TallestGlyph), 1, TallestGlyph, {}},
         {"Rows are added or removed", 0, 0, 0, {"at the bottom", "at the top"}}}};
    if (!InputQuery(Query))
        return;
    // Closes a stroke still being painted as its own step; left open, its cells would join the
    // height change and be undone with it.
    EndStroke();
    // The second field's value is an index into its choices: 0 is the bottom, 1 the top.
    SetGlyphHeight(EditHistory, MainFont, Query.Fields[0].Value,
                   Query.Fields[1].Value == 1 ? TRowEdge::Top : TRowEdge::Bottom);
    EditHistory.EndStep(SelectedGlyph);
    ShowNewFont();
}

void TEditorCommands::FontImportGlyphsClick(TObject*) {
    if (MainFont.GlyphCount == 0 || !GlyphSourceDialog->Execute())
        return;
    const std::string& FileName = GlyphSourceDialog->FileName;
    // The format is judged by the name alone, before anything is read.
    const auto Format = FormatOfName(FileName);
    if (!Format)
        throw Exception("Cannot import glyphs from \"" + ExpandFileName(FileName) +
                        "\". Glyphs come from FF_1 (.ff1), BDF (.bdf) and text (.txt) fonts.");
    const Ttipofont1 Other = ReadFontFile(FileName, *Format);
    TImportGlyphsForm Dialog(Form, Other, MainFont);
    // Cancelling leaves here before the stroke, the font or the history is touched.
    if (!Dialog.Execute())
        return;
    EndStroke();
    ImportGlyphs(EditHistory, MainFont, Other, Dialog.Import);
    EditHistory.EndStep(SelectedGlyph);
    ShowNewFont();
}

void TEditorCommands::ViewPreviewClick(TObject*) {
    // The preview is made at first use and kept afterwards, so later clicks show the same form
    // again.
    if (!Preview)
        Preview = std::make_unique<TPreviewForm>(MainFont);
    Preview->Show();
    Preview->PaintBox->Repaint();
}

void TEditorCommands::FontChanged() {
    // A hidden preview is skipped; ViewPreviewClick repaints it when it is shown again.
    if (Preview && Preview->Visible())
        Preview->PaintBox->Repaint();
}
