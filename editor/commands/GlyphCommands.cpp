// The Glyph menu: commands on the selected slot, or on each slot of the range selected, each
// command one step of the history. While cells are selected, the flips, the turns, Clear, the
// shifts, Copy, Cut and Paste act on them instead.

#include "edit/FontChanges.h"
#include "edit/GlyphEffects.h"
#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/EffectsForm.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/StatusLine.h"
#include "editor/window/Unit1.h"
#include "interchange/formats/text/TextFormat.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <algorithm>
#include <functional>
#include <iterator>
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

std::string Glyphs(std::size_t Count) {
    return std::to_string(Count) + (Count == 1 ? " glyph" : " glyphs");
}

// The slots to change that hold a glyph: the range's, or the selected slot, which must hold one.
std::vector<int> GlyphsToChange(const TEditorCommands& Commands) {
    const std::vector<int> Slots = Commands.SlotsToChange();
    if (Slots.size() == 1)
        return {Commands.SelectedSlot(true)};
    const Ttipofont1& Font = Commands.Document.Font;
    std::vector<int> Present;
    std::copy_if(Slots.begin(), Slots.end(), std::back_inserter(Present),
                 [&](int Slot) { return Font.Letters[Slot].Present; });
    if (Present.empty())
        throw Exception("None of the " + std::to_string(Slots.size()) +
                        " slots selected holds a glyph.");
    return Present;
}

// Puts a glyph made for each slot into it, all as one step of the history; undoing it selects the
// selected slot again, and a range stays selected.
void ChangeGlyphs(TEditorCommands& Commands, const std::vector<int>& Slots,
                  const std::function<TLetter(int Slot)>& Make) {
    TFontDocument& Document = Commands.Document;
    Document.Change(Document.SelectedSlot,
                    [&](TEditHistory& History) { PutGlyphs(History, Document.Font, Slots, Make); });
}

// A command that makes each glyph selected into another.
template <TLetter (*Make)(const TLetter&)> void Reshape(TEditorCommands& Commands) {
    const Ttipofont1& Font = Commands.Document.Font;
    ChangeGlyphs(Commands, GlyphsToChange(Commands),
                 [&](int Slot) { return Make(Font.Letters[Slot]); });
}

void NewGlyphClick(TEditorCommands& Commands) {
    const Ttipofont1& Font = Commands.Document.Font;
    const std::vector<int> Slots = Commands.SlotsToChange();
    std::vector<int> Empty;
    std::copy_if(Slots.begin(), Slots.end(), std::back_inserter(Empty),
                 [&](int Slot) { return !Font.Letters[Slot].Present; });
    if (Slots.size() == 1 && Empty.empty())
        throw Exception("Slot " + std::to_string(Slots.front()) +
                        " holds a glyph already; Glyph > Delete glyph empties it first.");
    if (Empty.empty())
        throw Exception("None of the " + std::to_string(Slots.size()) +
                        " slots selected is empty; Glyph > Delete glyph empties them first.");
    const std::string Caption =
        Empty.size() == 1 ? "New glyph" : "New glyph in " + std::to_string(Empty.size()) + " slots";
    if (const auto Width = AskWidth(Caption, Font.MaxWidth))
        ChangeGlyphs(Commands, Empty, [&](int) { return NewGlyph(*Width, RowsOf(Font)); });
}

void DeleteGlyphClick(TEditorCommands& Commands) {
    ChangeGlyphs(Commands, GlyphsToChange(Commands), [](int) { return TLetter{}; });
}

void SetWidthClick(TEditorCommands& Commands) {
    const Ttipofont1& Font = Commands.Document.Font;
    const std::vector<int> Slots = GlyphsToChange(Commands);
    const std::string Caption =
        Slots.size() == 1 ? "Set width" : "Set width of " + Glyphs(Slots.size());
    if (const auto Width = AskWidth(Caption, Font.Letters[Slots.front()].Width))
        ChangeGlyphs(Commands, Slots,
                     [&](int Slot) { return WithWidth(Font.Letters[Slot], *Width); });
}

// A command that makes the cells selected, or else each glyph selected, into others.
template <TLetter (*Make)(const TLetter&)> void ReshapeCells(TEditorCommands& Commands) {
    if (Commands.Document.CellSelection.Stands())
        Commands.Document.ChangeSelectedCells(Make);
    else
        Reshape<Make>(Commands);
}

template <int DeltaX, int DeltaY> TLetter ShiftedBy(const TLetter& Letter) {
    return Shifted(Letter, DeltaX, DeltaY);
}

// One effect over the glyphs to change, chosen and previewed in its dialog, applied as one step:
// the glyphs it changes and, when the font gains rows, every other glyph too.
void EffectsClick(TEditorCommands& Commands) {
    TFontDocument& Document = Commands.Document;
    std::bitset<GlyphSlots> Slots;
    for (const int Slot : GlyphsToChange(Commands))
        Slots[Slot] = true;
    TEffectsForm Dialog(Commands.Form, Document.Font, Slots);
    if (!Dialog.Execute())
        return;
    const TEffect Effect = Dialog.Effect();
    Document.Change(Document.SelectedSlot, [&](TEditHistory& History) {
        ApplyEffect(History, Document.Font, Effect, Slots);
    });
}

// Moves the cells selected by a cell, or else shifts each glyph selected.
template <int DeltaX, int DeltaY> void ShiftClick(TEditorCommands& Commands) {
    if (Commands.Document.CellSelection.Stands())
        Commands.Document.MoveSelectedCells(DeltaX, DeltaY);
    else
        Reshape<ShiftedBy<DeltaX, DeltaY>>(Commands);
}

// The cells selected as a glyph of their size, or every glyph selected, in the text form, one
// after another.
void CopyClick(TEditorCommands& Commands) {
    const TFontDocument& Document = Commands.Document;
    if (Document.CellSelection.Stands()) {
        SetClipboardText(GlyphText(Document.SelectedSlot, Document.CellSelection.Cells()));
        return;
    }
    std::string Text;
    for (const int Slot : GlyphsToChange(Commands))
        Text += (Text.empty() ? "" : "\n") + GlyphText(Slot, Document.Font.Letters[Slot]);
    SetClipboardText(Text);
}

void CutClick(TEditorCommands& Commands) {
    CopyClick(Commands);
    ReshapeCells<Cleared>(Commands);
}

// Whether a paste puts cells into the selected glyph rather than glyphs into slots: while cells
// are selected, or into the glyph window.
bool PastesCells(const TEditorCommands& Commands) {
    return Commands.Document.CellSelection.Stands() ||
           (Commands.GlyphWindow && Commands.GlyphWindow->Active());
}

// The clipboard's glyph carried over the selected glyph from the selection's top left, or the
// glyph window's cursor, with the Select tool chosen to move it.
void PasteCells(TEditorCommands& Commands) {
    Commands.SelectedSlot(true);
    TFontDocument& Document = Commands.Document;
    const std::vector<TNamedGlyph> Pasted = ReadGlyphTexts(ClipboardText());
    if (Pasted.size() > 1)
        throw Exception("The clipboard holds " + Glyphs(Pasted.size()) +
                        ", and cells are pasted from one glyph: copy one, or paste them into "
                        "their slots from the main window with no cells selected.");
    const TLetter& Block = Pasted.front().Letter;
    const TCell At = Document.CellSelection.Stands() ? Document.CellSelection.Area().TopLeft()
                                                     : Commands.GlyphWindow->Cursor();
    Document.CarryCells(Block, At);
    Document.SetTool(TToolKind::Select);
    // A note of cells dropped past the glyph's edges comes first.
    if (Commands.Status->Text(TStatusLine::Note).empty())
        Document.Views.Noted("Pasted " + std::to_string(Block.Width) + " x " +
                             std::to_string(Block.Height) + " cells; Enter puts them down");
}

// One glyph goes into the selected slot; several go into the slots they name, or, when one names
// none, into the slots from the selected one on. A glyph of another height, from another font, is
// padded or cut at the bottom to the font's.
// Pastes the glyphs from the selected slot on: one after another, or, when their texts name
// slots, as far apart as those slots are, the first named at the selected one.
void PasteClick(TEditorCommands& Commands) {
    if (PastesCells(Commands)) {
        PasteCells(Commands);
        return;
    }
    const int Slot = Commands.SelectedSlot(false);
    std::vector<TNamedGlyph> Pasted = ReadGlyphTexts(ClipboardText());
    const bool Named =
        Pasted.size() > 1 && std::all_of(Pasted.begin(), Pasted.end(),
                                         [](const auto& Glyph) { return Glyph.Slot >= 0; });
    const int First =
        Named ? std::min_element(Pasted.begin(), Pasted.end(),
                                 [](const auto& A, const auto& B) { return A.Slot < B.Slot; })
                    ->Slot
              : 0;
    std::vector<int> Slots;
    for (std::size_t Index = 0; Index < Pasted.size(); ++Index)
        Slots.push_back(Slot + (Named ? Pasted[Index].Slot - First : static_cast<int>(Index)));
    const int Last = *std::max_element(Slots.begin(), Slots.end());
    if (Last >= GlyphSlots)
        throw Exception("The clipboard holds " + Glyphs(Pasted.size()) + " over " +
                        std::to_string(Last - Slot + 1) + " slots, more than the " +
                        std::to_string(GlyphSlots - Slot) + " from slot " + std::to_string(Slot) +
                        " on.");
    std::size_t Next = 0;
    ChangeGlyphs(Commands, Slots, [&](int) {
        return WithHeight(Pasted[Next++].Letter, RowsOf(Commands.Document.Font), TRowEdge::Bottom);
    });
    if (Slots.size() > 1)
        Commands.Status->SetNote("Pasted " + Glyphs(Slots.size()) + " at slots " +
                                 std::to_string(Slot) + " to " + std::to_string(Last));
}

// The turned cells must stand where the selection does, from its top left.
void CheckTurnFits(const TEditorCommands& Commands, const TLetter& Turned) {
    const TFontDocument& Document = Commands.Document;
    const TLetter& Letter = *Document.SelectedLetter();
    const TCellRect& Area = Document.CellSelection.Area();
    const TCellRect At{Area.Left, Area.Top, Area.Left + Turned.Width, Area.Top + Turned.Height};
    if (Intersection(At, CellsOfGlyph(Letter)) == At)
        return;
    throw Exception("The selection turned would be " + std::to_string(Turned.Width) + " x " +
                    std::to_string(Turned.Height) + " cells from cell " +
                    std::to_string(Area.Left) + "," + std::to_string(Area.Top) +
                    ", past the edges of the " + std::to_string(Letter.Width) + " x " +
                    std::to_string(Letter.Height) +
                    " glyph: move it away from them first. Nothing was turned.");
}

// Turns the cells selected, or every glyph selected that is as wide as it is high: the others,
// as high as the font, would have to change width to turn.
template <TLetter (*Turn)(const TLetter&)> void TurnClick(TEditorCommands& Commands) {
    TFontDocument& Document = Commands.Document;
    if (Document.CellSelection.Stands()) {
        CheckTurnFits(Commands, Turn(Document.CellSelection.Cells()));
        Document.ChangeSelectedCells(Turn);
        return;
    }
    const Ttipofont1& Font = Document.Font;
    std::vector<int> Square;
    for (const int Slot : GlyphsToChange(Commands))
        if (Font.Letters[Slot].Width == Font.Letters[Slot].Height)
            Square.push_back(Slot);
    if (Square.empty())
        throw Exception("A glyph turns whole only when it is as wide as it is high; select the "
                        "cells to turn with Draw > Select.");
    ChangeGlyphs(Commands, Square, [&](int Slot) { return Turn(Font.Letters[Slot]); });
}

// Selects the slot Step slots from the selected one, the first or the last when none is.
template <int Step> void StepClick(TEditorCommands& Commands) {
    TFontDocument& Document = Commands.Document;
    if (Document.Font.GlyphCount == 0)
        return;
    const int Selected = Document.SelectedSlot;
    const int From = Selected < 0 ? (Step > 0 ? -1 : GlyphSlots) : Selected;
    Document.Select(std::clamp(From + Step, 0, GlyphSlots - 1));
}

} // namespace

void CreateGlyphMenu(TEditorCommands& Commands, TMenuItem& Glyph) {
    // Every command but Paste, which changes as many glyphs as the clipboard holds, and the steps
    // through the slots acts on the range.
    const auto OnRange = [&](const std::string& Caption, TNotifyEvent OnClick, const char* Key) {
        Commands.AddRangeCommand(Glyph, Caption, std::move(OnClick), {Key});
    };
    Commands.AddRangeCommand(Glyph, "&New glyph...", Run(Commands, NewGlyphClick), {"Ctrl+Shift+N"},
                             TEditorCommands::TCounted::EmptySlots);
    OnRange("&Delete glyph", Run(Commands, DeleteGlyphClick), "Ctrl+Shift+Del");
    OnRange("C&lear", Run(Commands, ReshapeCells<Cleared>), "Ctrl+Del");
    OnRange("Set &width...", Run(Commands, SetWidthClick), "Ctrl+Shift+W");
    Glyph.Add("-");
    OnRange("Shift le&ft", Run(Commands, ShiftClick<-1, 0>), "Ctrl+Left");
    OnRange("Shift &right", Run(Commands, ShiftClick<1, 0>), "Ctrl+Right");
    OnRange("Shift &up", Run(Commands, ShiftClick<0, -1>), "Ctrl+Up");
    OnRange("Shift d&own", Run(Commands, ShiftClick<0, 1>), "Ctrl+Down");
    OnRange("Flip &horizontally", Run(Commands, ReshapeCells<FlippedHorizontally>), "Ctrl+Shift+H");
    OnRange("Flip &vertically", Run(Commands, ReshapeCells<FlippedVertically>), "Ctrl+Shift+V");
    // The turns are enabled by ShowCellSelection: they need cells selected or a square glyph.
    Commands.Items.Turns = {Glyph.Add("Rotate 90\xB0 cloc&kwise",
                                      Run(Commands, TurnClick<TurnedClockwise>), {"Ctrl+]"}),
                            Glyph.Add("Rotate 90\xB0 counter-clockwi&se",
                                      Run(Commands, TurnClick<TurnedCounterClockwise>), {"Ctrl+["}),
                            Glyph.Add("Rotate 1&80\xB0", Run(Commands, TurnClick<TurnedHalfway>))};
    Glyph.Add("-");
    Commands.AddRangeCommand(Glyph, "&Effects...", Run(Commands, EffectsClick), {});
    Glyph.Add("-");
    OnRange("&Copy", Run(Commands, CopyClick), "Ctrl+C");
    OnRange("Cu&t", Run(Commands, CutClick), "Ctrl+X");
    Glyph.Add("&Paste", Run(Commands, PasteClick), {"Ctrl+V"});
    Glyph.Add("-");
    Glyph.Add("Pre&vious slot", Run(Commands, StepClick<-1>), {"PgUp"});
    Glyph.Add("Ne&xt slot", Run(Commands, StepClick<1>), {"PgDown"});
}
