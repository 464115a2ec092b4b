// The Glyph menu: commands on the selected slot, each one step of the history.

#include "edit/FontChanges.h"
#include "editor/EditorCommands.h"
#include "editor/Unit1.h"
#include "interchange/TextFormat.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <algorithm>
#include <optional>

namespace {

// Asks for a glyph width, starting from Width; nothing when the user cancels.
std::optional<int> AskWidth(const std::string& Caption, int Width) {
    TQuery Query{Caption,
                 {{"Width in pixels", std::clamp(Width, 1, WidestGlyph), 1, WidestGlyph, {}}}};
    if (!InputQuery(Query))
        return std::nullopt;
    return Query.Fields[0].Value;
}

// Puts a glyph into a slot as one step of the history, and shows it.
void ChangeGlyph(TEditorCommands& Commands, int Slot, TLetter Letter) {
    Commands.ChangeFont(
        Slot, [&](TEditHistory& History) { PutGlyph(History, MainFont, Slot, std::move(Letter)); });
}

// A command that makes the selected glyph into another.
template <TLetter (*Make)(const TLetter&)> void Reshape(TEditorCommands& Commands) {
    const int Slot = Commands.SelectedSlot(true);
    ChangeGlyph(Commands, Slot, Make(MainFont.Letters[Slot]));
}

void NewGlyphClick(TEditorCommands& Commands) {
    const int Slot = Commands.SelectedSlot(false);
    if (MainFont.Letters[Slot].Present)
        throw Exception("Slot " + std::to_string(Slot) +
                        " holds a glyph already; Glyph > Delete glyph empties it first.");
    if (const auto Width = AskWidth("New glyph", MainFont.MaxWidth))
        ChangeGlyph(Commands, Slot, NewGlyph(*Width, RowsOf(MainFont)));
}

void DeleteGlyphClick(TEditorCommands& Commands) {
    ChangeGlyph(Commands, Commands.SelectedSlot(true), TLetter{});
}

void SetWidthClick(TEditorCommands& Commands) {
    const int Slot = Commands.SelectedSlot(true);
    if (const auto Width = AskWidth("Set width", MainFont.Letters[Slot].Width))
        ChangeGlyph(Commands, Slot, WithWidth(MainFont.Letters[Slot], *Width));
}

template <int DeltaX, int DeltaY> TLetter ShiftedBy(const TLetter& Letter) {
    return Shifted(Letter, DeltaX, DeltaY);
}

void CopyClick(TEditorCommands& Commands) {
    const int Slot = Commands.SelectedSlot(true);
    SetClipboardText(GlyphText(Slot, MainFont.Letters[Slot]));
}

// A glyph of another height, from another font, is padded or cut at the bottom to the font's.
void PasteClick(TEditorCommands& Commands) {
    const int Slot = Commands.SelectedSlot(false);
    const TLetter Pasted = ReadGlyphText(ClipboardText());
    ChangeGlyph(Commands, Slot, WithHeight(Pasted, RowsOf(MainFont), TRowEdge::Bottom));
}

// Selects the slot Step slots from the selected one, the first or the last when none is.
template <int Step> void StepClick(TEditorCommands& Commands) {
    if (MainFont.GlyphCount == 0)
        return;
    const int From = SelectedGlyph < 0 ? (Step > 0 ? -1 : GlyphSlots) : SelectedGlyph;
    Commands.Form.SelectSlot(std::clamp(From + Step, 0, GlyphSlots - 1));
}

} // namespace

void CreateGlyphMenu(TEditorCommands& Commands, TMenuItem& Glyph) {
    Glyph.Add("&New glyph...", Run(Commands, NewGlyphClick), {"Ctrl+Shift+N"});
    Glyph.Add("&Delete glyph", Run(Commands, DeleteGlyphClick), {"Ctrl+Shift+Del"});
    Glyph.Add("C&lear", Run(Commands, Reshape<Cleared>), {"Ctrl+Del"});
    Glyph.Add("Set &width...", Run(Commands, SetWidthClick), {"Ctrl+Shift+W"});
    Glyph.Add("-");
    Glyph.Add("Shift le&ft", Run(Commands, Reshape<ShiftedBy<-1, 0>>), {"Ctrl+Left"});
    Glyph.Add("Shift &right", Run(Commands, Reshape<ShiftedBy<1, 0>>), {"Ctrl+Right"});
    Glyph.Add("Shift &up", Run(Commands, Reshape<ShiftedBy<0, -1>>), {"Ctrl+Up"});
    Glyph.Add("Shift d&own", Run(Commands, Reshape<ShiftedBy<0, 1>>), {"Ctrl+Down"});
    Glyph.Add("Flip &horizontally", Run(Commands, Reshape<FlippedHorizontally>), {"Ctrl+Shift+H"});
    Glyph.Add("Flip &vertically", Run(Commands, Reshape<FlippedVertically>), {"Ctrl+Shift+V"});
    Glyph.Add("-");
    Glyph.Add("&Copy", Run(Commands, CopyClick), {"Ctrl+C"});
    Glyph.Add("&Paste", Run(Commands, PasteClick), {"Ctrl+V"});
    Glyph.Add("-");
    Glyph.Add("Pre&vious slot", Run(Commands, StepClick<-1>), {"PgUp"});
    Glyph.Add("Ne&xt slot", Run(Commands, StepClick<1>), {"PgDown"});
}
