// The Font menu: the glyph height, and glyphs imported from another font.

#include "edit/FontChanges.h"
#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ImportGlyphsForm.h"
#include "editor/window/Unit1.h"
#include "interchange/FileFormats.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"

#include <algorithm>

namespace {

void SetHeightClick(TEditorCommands& Commands) {
    TFontDocument& Document = Commands.Document;
    if (Document.Font.GlyphCount == 0)
        return;
    // The current height is clamped so the field starts within its own limits, even for a font
    // whose rows lie outside 1 to TallestGlyph.
    TQuery Query{"Set glyph height",
                 {{"Height in pixels",
                   std::clamp(RowsOf(Document.Font), 1, TallestGlyph),
                   1,
                   TallestGlyph,
                   {}},
                  {"Rows are added or removed", 0, 0, 0, {"at the bottom", "at the top"}}}};
    if (!InputQuery(Query))
        return;
    // The second field is an index into its two choices: 0 is the bottom, 1 the top. The whole
    // change is one step of the history.
    Document.Change(Document.SelectedSlot, [&](TEditHistory& History) {
        SetGlyphHeight(History, Document.Font, Query.Fields[0].Value,
                       Query.Fields[1].Value == 1 ? TRowEdge::Top : TRowEdge::Bottom);
    });
}

// The font glyphs are imported from, after its preview where it is of another kind; nothing when
// the user cancelled it.
std::optional<Ttipofont1> ReadGlyphSource(TEditorCommands& Commands, const std::string& FileName) {
    // The format is looked up from the file name, so an unsupported kind is refused here before
    // any preview opens.
    const TFileFormat* Format = FormatOfFile(FileName, ReadFormats());
    if (!Format)
        throw Exception("Cannot import glyphs from \"" + ExpandFileName(FileName) +
                        "\". Glyphs come from " + KindsWithExtensionsOf(ReadFormats(), "and") +
                        " fonts.");
    // An empty result means the user cancelled, and it is passed on as such. Otherwise only the
    // font is taken from what was read.
    auto Read = Commands.ReadThroughPreview(FileName, *Format, "Take glyphs");
    return Read ? std::optional(std::move(Read->Font)) : std::nullopt;
}

void ImportGlyphsClick(TEditorCommands& Commands) {
    TFontDocument& Document = Commands.Document;
    // Without a font there are no slots to import into, so the file dialog is not even shown.
    if (Document.Font.GlyphCount == 0 || !Commands.GlyphSourceDialog->Execute())
        return;
    const auto Source = ReadGlyphSource(Commands, Commands.GlyphSourceDialog->FileName);
    if (!Source)
        return;
    TImportGlyphsForm Dialog(Commands.Form, *Source, Document.Font);
    // A font dropped on the open dialog becomes its new source. Cancelling that font's preview
    // keeps the previous source, and dropping several files raises in OneDroppedFile.
    Dialog.OnDropFiles = [&Dialog, &Commands](TObject*, const std::vector<std::string>& Files) {
        if (const auto Dropped = ReadGlyphSource(Commands, OneDroppedFile(Files)))
            Dialog.SetSource(*Dropped);
    };
    if (!Dialog.Execute())
        return;
    // The glyphs come from Dialog.Source() and not from Source, because a drop may have replaced
    // the font first opened. Nothing in the document changes until the dialog is accepted.
    Document.Change(Document.SelectedSlot, [&](TEditHistory& History) {
        ImportGlyphs(History, Document.Font, Dialog.Source(), Dialog.Import);
    });
}

} // namespace

// These items are added plainly, not as range commands, so UpdateCommands enables them whenever
// there is a font, whatever slots are selected.
void CreateFontMenu(TEditorCommands& Commands, TMenuItem& Font) {
    Font.Add("Set glyph &height...", Run(Commands, SetHeightClick));
    Font.Add("&Import glyphs...", Run(Commands, ImportGlyphsClick), {"Ctrl+I"});
}
