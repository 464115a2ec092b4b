// The Glyph menu: commands on the selected slot, each one step of the history.

#include "edit/FontChanges.h"
#include "editor/EditorCommands.h"
#include "editor/Unit1.h"
#include "interchange/TextFormat.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {

// Asks for a glyph width, starting from Width; nothing when the user cancels.
std::optional<int> AskWidth(const std::string& Caption, int Width) {
    TQuery Query{Caption,
                 {{"Width in pixels", std::clamp(Width, 1, WidestGlyph), 1, WidestGlyph, {}}}};
    if (!InputQuery(Query))
        return std::nullopt;
    return Query.Fields[0].Value;
}

} // namespace

int TEditorCommands::SelectedSlot(bool MustHoldGlyph) const {
    if (MainFont.GlyphCount == 0 || SelectedGlyph < 0 || SelectedGlyph >= GlyphSlots)
        throw Exception("No slot is selected: pick one in the font overview, or type its character "
                        "into the character box.");
    if (MustHoldGlyph && !MainFont.Letters[SelectedGlyph].Present)
        throw Exception("Slot " + std::to_string(SelectedGlyph) +
                        " holds no glyph; Glyph > New glyph... makes one.");
    return SelectedGlyph;
}

void TEditorCommands::ChangeGlyph(int Slot, TLetter Letter) {
    EndStroke();
    PutGlyph(EditHistory, MainFont, Slot, std::move(Letter));
    EditHistory.EndStep(Slot);
    Form.SelectSlot(Slot);
}

void TEditorCommands::GlyphNewClick(TObject*) {
    const int Slot = SelectedSlot(false);
    if (MainFont.Letters[Slot].Present)
        throw Exception("Slot " + std::to_string(Slot) +
                        " holds a glyph already; Glyph > Delete glyph empties it first.");
    if (const auto Width = AskWidth("New glyph", MainFont.MaxWidth))
        ChangeGlyph(Slot, NewGlyph(*Width, RowsOf(MainFont)));
}

void TEditorCommands::GlyphDeleteClick(TObject*) {
    const int Slot = SelectedSlot(true);
    ChangeGlyph(Slot, TLetter{});
}

void TEditorCommands::GlyphClearClick(TObject*) {
    const int Slot = SelectedSlot(true);
    ChangeGlyph(Slot, Cleared(MainFont.Letters[Slot]));
}

void TEditorCommands::GlyphSetWidthClick(TObject*) {
    const int Slot = SelectedSlot(true);
    if (const auto Width = AskWidth("Set width", MainFont.Letters[Slot].Width))
        ChangeGlyph(Slot, WithWidth(MainFont.Letters[Slot], *Width));
}

void TEditorCommands::GlyphShiftClick(int DeltaX, int DeltaY) {
    const int Slot = SelectedSlot(true);
    ChangeGlyph(Slot, Shifted(MainFont.Letters[Slot], DeltaX, DeltaY));
}

void TEditorCommands::GlyphFlipHorizontallyClick(TObject*) {
    const int Slot = SelectedSlot(true);
    ChangeGlyph(Slot, FlippedHorizontally(MainFont.Letters[Slot]));
}

void TEditorCommands::GlyphFlipVerticallyClick(TObject*) {
    const int Slot = SelectedSlot(true);
    ChangeGlyph(Slot, FlippedVertically(MainFont.Letters[Slot]));
}

void TEditorCommands::GlyphCopyClick(TObject*) {
    const int Slot = SelectedSlot(true);
    SetClipboardText(GlyphText(Slot, MainFont.Letters[Slot]));
}

// A glyph of another height, from another font, is padded or cut at the bottom to the font's.
void TEditorCommands::GlyphPasteClick(TObject*) {
    const int Slot = SelectedSlot(false);
    const TLetter Pasted = ReadGlyphText(ClipboardText());
    ChangeGlyph(Slot, WithHeight(Pasted, RowsOf(MainFont), TRowEdge::Bottom));
}

void TEditorCommands::GlyphStepClick(int Step) {
    if (MainFont.GlyphCount == 0)
        return;
    const int From = SelectedGlyph < 0 ? (Step > 0 ? -1 : GlyphSlots) : SelectedGlyph;
    Form.SelectSlot(std::clamp(From + Step, 0, GlyphSlots - 1));
}
