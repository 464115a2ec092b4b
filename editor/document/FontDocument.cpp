/*
 * Keeps the font, its history, the range of slots and the selected cells in step with one another.
 * A font change first ends any open stroke, then goes through the history, closes its step and
 * tells the views last, so that listeners read the finished state. SelectedSlot can be set from
 * outside, so the stored range counts only while RangeOf equals it; the methods that edit the
 * range call FollowSelectedSlot first to catch up.
 */
#include "editor/document/FontDocument.h"

#include <algorithm>

// The history's callback holds this, so it stays valid only while the document keeps its address;
// the deleted copy operations see to that.
TFontDocument::TFontDocument() : History(Font), CellSelection(*this) {
    History.OnChange = [this] { Views.HistoryChanged(); };
}

// The stroke ends before anything is cleared, since closing it still uses the history.
// SelectedSlot and RangeOf both return to -1, so Range reads the emptied RangeSlots.
void TFontDocument::Reset() {
    EndStroke();
    CellSelection.End();
    Font = {};
    History.Clear();
    FileName.clear();
    FileIdentity.reset();
    Adopted = false;
    SelectedSlot = -1;
    RangeSlots.reset();
    Anchor = 0;
    RangeOf = -1;
    LetterSpacing = 0;
    PenKind = TPenKind::Toggle;
    Tool = TToolKind::Freehand;
    Mirror = {};
    PixelPerfect = false;
}

void TFontDocument::RememberFile() {
    FileIdentity = FileName.empty() ? std::nullopt : FileIdentityOf(FileName);
}

// An adopted font starts out Modified, because AdoptFont clears the history with true; AtStart
// masks that until the first edit.
bool TFontDocument::HasUnsavedEdits() const {
    return History.Modified() && !(Adopted && History.AtStart());
}

void TFontDocument::EditsDiscarded() {
    Views.EditsDiscarded();
}

// The pointer leads into Font itself, so a write through it bypasses the history and tells no
// view.
TLetter* TFontDocument::SelectedLetter() {
    if (SelectedSlot < 0 || SelectedSlot >= GlyphSlots)
        return nullptr;
    TLetter& Letter = Font.Letters[SelectedSlot];
    return Letter.Present ? &Letter : nullptr;
}

const TLetter* TFontDocument::SelectedLetter() const {
    return const_cast<TFontDocument*>(this)->SelectedLetter();
}

// Computes the range without storing it. With slots 3 to 5 selected around 5 and SelectedSlot then
// set to 9 directly, RangeOf is still 5 and the result is slot 9 alone.
std::bitset<GlyphSlots> TFontDocument::Range() const {
    if (SelectedSlot == RangeOf)
        return RangeSlots;
    std::bitset<GlyphSlots> Alone;
    if (SelectedSlot >= 0 && SelectedSlot < GlyphSlots)
        Alone[SelectedSlot] = true;
    return Alone;
}

std::vector<int> TFontDocument::SlotsSelected() const {
    const std::bitset<GlyphSlots> Slots = Range();
    if (Slots.count() < 2)
        return {SelectedSlot};
    std::vector<int> Each;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Slots[Slot])
            Each.push_back(Slot);
    return Each;
}

void TFontDocument::Select(int Slot, const TForm* From) {
    SelectedSlot = Slot;
    SelectionChanged(From);
}

// The range and the selected cells follow before the views are told, or a listener would read
// those of the previous slot.
void TFontDocument::SelectionChanged(const TForm* From) {
    FollowSelectedSlot();
    CellSelection.FollowGlyph();
    Views.SelectionChanged(SelectedSlot, From);
}

void TFontDocument::SelectOnly(int Slot) {
    FollowSelectedSlot();
    RangeSlots.reset();
    RangeSlots[Slot] = true;
    Anchor = Slot;
    RangeSelects(Slot);
}

// Anchor stays where it is, so repeated calls pivot on it: with the anchor at 10, slot 14 selects
// 10 to 14, and slot 7 then selects 7 to 10. Slot must lie within the font, as the bitset's index
// is unchecked.
void TFontDocument::SelectFromAnchor(int Slot) {
    FollowSelectedSlot();
    RangeSlots.reset();
    for (int Each = std::min(Anchor, Slot); Each <= std::max(Anchor, Slot); ++Each)
        RangeSlots[Each] = true;
    RangeSelects(Slot);
}

void TFontDocument::ToggleInRange(int Slot) {
    FollowSelectedSlot();
    if (!RangeSlots[Slot]) {
        RangeSlots[Slot] = true;
        Anchor = Slot;
        RangeSelects(Slot);
        return;
    }
    if (RangeSlots.count() == 1)
        return;
    RangeSlots[Slot] = false;
    int Next = SelectedSlot;
    // The selected slot taken out hands the selection to the next slot of the range, or the one
    // before it at the range's end.
    if (Next == Slot) {
        // With 3, 7 and 9 in the range, taking out 7 selects 9, and taking out 9 selects 7.
        Next = Slot + 1;
        while (Next < GlyphSlots && !RangeSlots[Next])
            ++Next;
        // The search downwards needs no bound: the range held at least two slots, and none was
        // found above, so one lies below.
        if (Next == GlyphSlots)
            for (Next = Slot - 1; !RangeSlots[Next];)
                --Next;
    }
    RangeSelects(Next);
}

void TFontDocument::SelectAll() {
    FollowSelectedSlot();
    RangeSlots.set();
    RangeSelects(std::max(SelectedSlot, 0));
}

void TFontDocument::FollowSelectedSlot() {
    if (SelectedSlot == RangeOf)
        return;
    RangeSlots.reset();
    if (SelectedSlot >= 0 && SelectedSlot < GlyphSlots)
        RangeSlots[SelectedSlot] = true;
    Anchor = std::max(SelectedSlot, 0);
    RangeOf = SelectedSlot;
}

// RangeOf is set along with SelectedSlot; otherwise the next FollowSelectedSlot would throw away
// the range just made.
void TFontDocument::RangeSelects(int Slot) {
    SelectedSlot = Slot;
    RangeOf = Slot;
    // Cells are selected in one glyph alone.
    if (RangeSlots.count() > 1)
        CellSelection.End();
    CellSelection.FollowGlyph();
    Views.SelectionChanged(Slot);
}

void TFontDocument::SetLetterSpacing(int Spacing) {
    if (LetterSpacing == Spacing)
        return;
    LetterSpacing = Spacing;
    Views.FontChanged();
}

void TFontDocument::SetTool(TToolKind NewTool) {
    EndStroke();
    Tool = NewTool;
    Views.DrawingChanged();
}

void TFontDocument::SetMirror(TMirror NewMirror) {
    EndStroke();
    Mirror = NewMirror;
    Views.DrawingChanged();
}

void TFontDocument::SetPixelPerfect(bool Perfect) {
    EndStroke();
    PixelPerfect = Perfect;
    Views.DrawingChanged();
}

// A stroke left open would take Make's changes into its own step, and one undo would take back
// both.
void TFontDocument::Change(int Slot, const std::function<void(TEditHistory& History)>& Make) {
    EndStroke();
    Make(History);
    History.EndStep(Slot);
    ShowFont(Slot);
}

void TFontDocument::ReplaceFont(Ttipofont1 NewFont, const std::string& NewFileName, bool Modified,
                                int Slot) {
    EndStroke();
    CellSelection.End();
    Font = std::move(NewFont);
    FileName = NewFileName;
    // Must follow the assignment of FileName, which it reads.
    RememberFile();
    Adopted = false;
    History.Clear(Modified);
    ShowFont(Slot);
}

void TFontDocument::AdoptFont(Ttipofont1 NewFont, const std::string& NewFileName, int Slot) {
    EndStroke();
    CellSelection.End();
    Font = std::move(NewFont);
    FileName = NewFileName;
    FileIdentity.reset();
    Adopted = true;
    History.Clear(true);
    ShowFont(Slot);
}

// A Slot outside the font is passed on as -1 and leaves the selection alone. Selecting the slot
// already selected keeps its range.
void TFontDocument::ShowFont(int Slot) {
    const bool Selects = Slot >= 0 && Slot < GlyphSlots;
    if (Selects) {
        SelectedSlot = Slot;
        FollowSelectedSlot();
    }
    CellSelection.FollowGlyph();
    Views.FontChanged(Selects ? Slot : -1);
}

// An undo or a redo puts cells back where the selection did not put them, so it ends.
void TFontDocument::Undo() {
    // Closing the stroke before CanUndo is asked makes the stroke itself the step that is taken
    // back.
    EndStroke();
    CellSelection.End();
    if (History.CanUndo())
        ShowFont(History.Undo());
}

void TFontDocument::Redo() {
    EndStroke();
    CellSelection.End();
    if (History.CanRedo())
        ShowFont(History.Redo());
}

// Release clears StrokePen, so a second call does nothing.
void TFontDocument::EndStroke() {
    if (StrokePen != nullptr)
        StrokePen->Release();
}

// Replace leaves the history's step open, so it is closed here, before the views hear of dropped
// cells.
void TFontDocument::ChangeSelectedCells(const std::function<TLetter(const TLetter& Cells)>& Make) {
    EndStroke();
    if (!CellSelection.Stands())
        return;
    const int Dropped = CellSelection.Replace(Make(CellSelection.Cells()));
    History.EndStep(SelectedSlot);
    NoteDropped(Dropped);
}

void TFontDocument::MoveSelectedCells(int DeltaX, int DeltaY) {
    EndStroke();
    if (!CellSelection.Stands())
        return;
    const TCellRect& Area = CellSelection.Area();
    // Area refers to the selection's own rectangle, so the target is worked out before MoveTo
    // changes it: from column 2, row 3, a move by (1, -1) goes to column 3, row 2.
    const int Dropped = CellSelection.MoveTo({Area.Left + DeltaX, Area.Top + DeltaY});
    History.EndStep(SelectedSlot);
    NoteDropped(Dropped);
}

void TFontDocument::CarryCells(const TLetter& Block, TCell At) {
    EndStroke();
    if (SelectedLetter() == nullptr)
        return;
    const int Dropped = CellSelection.Carry(Block, At);
    History.EndStep(SelectedSlot);
    NoteDropped(Dropped);
}

void TFontDocument::NoteDropped(int Cells) {
    if (Cells > 0)
        Views.Noted(std::to_string(Cells) + (Cells == 1 ? " cell" : " cells") +
                    " past the glyph's edges dropped");
}
