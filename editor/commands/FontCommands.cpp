// The Font menu: the glyph height, and glyphs imported from another font.

#include "edit/FontChanges.h"
#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ImportGlyphsForm.h"
#include "editor/window/Unit1.h"
#include "interchange/FontFiles.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"

#include <algorithm>

namespace {

void SetHeightClick(TEditorCommands& Commands) {
    if (MainFont.GlyphCount == 0)
        return;
    TQuery Query{
        "Set glyph height",
        {{"Height in pixels", std::clamp(RowsOf(MainFont), 1, TallestGlyph), 1, TallestGlyph, {}},
         {"Rows are added or removed", 0, 0, 0, {"at the bottom", "at the top"}}}};
    if (!InputQuery(Query))
        return;
    Commands.Document.Change(SelectedGlyph, [&](TEditHistory& History) {
        SetGlyphHeight(History, MainFont, Query.Fields[0].Value,
                       Query.Fields[1].Value == 1 ? TRowEdge::Top : TRowEdge::Bottom);
    });
}

Ttipofont1 ReadGlyphSource(const std::string& FileName) {
    const auto Format = FormatOfName(FileName);
    if (!Format)
        throw Exception("Cannot import glyphs from \"" + ExpandFileName(FileName) +
                        "\". Glyphs come from FF_1 (.ff1), BDF (.bdf) and text (.txt) fonts.");
    return ReadFontFile(FileName, *Format);
}

void ImportGlyphsClick(TEditorCommands& Commands) {
    if (MainFont.GlyphCount == 0 || !Commands.GlyphSourceDialog->Execute())
        return;
    TImportGlyphsForm Dialog(Commands.Form, ReadGlyphSource(Commands.GlyphSourceDialog->FileName),
                             MainFont);
    Dialog.OnDropFiles = [&Dialog](TObject*, const std::vector<std::string>& Files) {
        Dialog.SetSource(ReadGlyphSource(OneDroppedFile(Files)));
    };
    if (!Dialog.Execute())
        return;
    Commands.Document.Change(SelectedGlyph, [&](TEditHistory& History) {
        ImportGlyphs(History, MainFont, Dialog.Source(), Dialog.Import);
    });
}

} // namespace

void CreateFontMenu(TEditorCommands& Commands, TMenuItem& Font) {
    Font.Add("Set glyph &height...", Run(Commands, SetHeightClick));
    Font.Add("&Import glyphs...", Run(Commands, ImportGlyphsClick), {"Ctrl+I"});
}
