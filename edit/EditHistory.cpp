#include "edit/EditHistory.h"

#include <algorithm>
#include <utility>

// The font is held by reference and must outlive the history.
TEditHistory::TEditHistory(Ttipofont1& Font, std::size_t Limit) : Font(Font), Limit(Limit) {}

TEditHistory::TWholeChanges& TEditHistory::Whole() {
    if (!Open.Whole)
        Open.Whole = std::make_unique<TWholeChanges>();
    return *Open.Whole;
}

void TEditHistory::SetCode(int Slot, int Column, int Row, std::uint8_t Code) {
    TLetter& Letter = Font.Letters[Slot];
    std::uint8_t& Stored = Letter.Code(Column, Row);
    // The first slot changed stands in until EndStep names one, because Undo, Redo and MarkSaved
    // close the step with Open.Slot.
    if (!StepOpen)
        Open.Slot = static_cast<std::int16_t>(Slot);
    StepOpen = true;
    // A slot the step replaces whole records its pixels when the step closes.
    if (!WholeSlots[Slot]) {
        // Width and height are at most 255, so the largest index is 255 * 255 - 1 = 65024, which
        // fits 16 bits.
        const auto Index = static_cast<std::uint16_t>(Row * Letter.Width + Column);
        std::vector<TCellChange>& Cells = Open.Cells;
        // Only the last entry is merged. A pixel set 0 to 1, then 1 to 2 after another pixel, has
        // two entries, and walking them backwards ends at 0.
        if (!Cells.empty() && Cells.back().Slot == Slot && Cells.back().Index == Index)
            Cells.back().After = Code;
        else
            Cells.push_back({Index, static_cast<std::uint8_t>(Slot), Stored, Code});
    }
    // Stored is a reference into the font, so this write must come after the old code has been
    // recorded as Before.
    Stored = Code;
}

// The slot as it was when the open step began: its pixels set in this step put back.
TLetter TEditHistory::LetterBeforeStep(int Slot) const {
    TLetter Letter = Font.Letters[Slot];
    for (auto Cell = Open.Cells.rbegin(); Cell != Open.Cells.rend(); ++Cell)
        if (Cell->Slot == Slot)
            Letter.Data[Cell->Index] = Cell->Before;
    return Letter;
}

void TEditHistory::SetLetter(int Slot, TLetter Letter) {
    if (!StepOpen)
        Open.Slot = static_cast<std::int16_t>(Slot);
    StepOpen = true;
    // Only the first replacement in a step keeps a copy; later ones would save a state from the
    // middle of the step.
    if (!WholeSlots[Slot]) {
        // The copy is rebuilt from the slot's cells, so it must be taken before they are erased.
        Whole().Slots.push_back({Slot, LetterBeforeStep(Slot)});
        std::erase_if(Open.Cells, [Slot](const TCellChange& Cell) { return Cell.Slot == Slot; });
        WholeSlots[Slot] = true;
    }
    Font.Letters[Slot] = std::move(Letter);
}

void TEditHistory::SetFields(const TFontFields& Fields) {
    StepOpen = true;
    // Later calls in the same step leave this alone, so undo returns to the fields before the
    // first call.
    if (!Whole().FieldsBefore)
        Whole().FieldsBefore = FieldsOf(Font);
    SetFieldsOf(Font, Fields);
}

// A cell set more than once in a step (a shape dragged over it, a stroke that crossed it again)
// keeps one change, from the code it had before the step to the one it has after, so that a cell
// set and set back leaves no trace. Changes of different cells are independent, so their order
// may change.
void TEditHistory::MergeCellChanges(std::vector<TCellChange>& Cells) {
    if (!SetTwice(Cells))
        return;
    const auto Key = [](const TCellChange& Cell) { return Cell.Slot << 16 | Cell.Index; };
    std::stable_sort(Cells.begin(), Cells.end(),
                     [&](const TCellChange& A, const TCellChange& B) { return Key(A) < Key(B); });
    std::size_t Kept = 0;
    for (std::size_t At = 0; At < Cells.size(); ++At) {
        if (Kept > 0 && Key(Cells[Kept - 1]) == Key(Cells[At]))
            Cells[Kept - 1].After = Cells[At].After;
        else
            Cells[Kept++] = Cells[At];
    }
    Cells.resize(Kept);
}

// Whether a step set a cell more than once: most set each cell once, however many, and most set
// them in the order of the glyph's codes.
bool TEditHistory::SetTwice(const std::vector<TCellChange>& Cells) {
    const auto InOrder = [](const TCellChange& A, const TCellChange& B) {
        return A.Slot < B.Slot || (A.Slot == B.Slot && A.Index < B.Index);
    };
    if (std::adjacent_find(Cells.begin(), Cells.end(), [&](const auto& A, const auto& B) {
            return !InOrder(A, B);
        }) == Cells.end())
        return false;
    std::array<std::vector<bool>, GlyphSlots> Seen;
    for (const TCellChange& Cell : Cells) {
        std::vector<bool>& Slot = Seen[Cell.Slot];
        // Every index a cell change can hold.
        if (Slot.empty())
            Slot.resize(std::size_t{1} << 16);
        if (Slot[Cell.Index])
            return true;
        Slot[Cell.Index] = true;
    }
    return false;
}

// Completes the open step with what it made of the whole slots and fields, and drops what ended
// as it began; true when something is left.
bool TEditHistory::FinishStep() {
    MergeCellChanges(Open.Cells);
    std::erase_if(Open.Cells, [](const TCellChange& Cell) { return Cell.Before == Cell.After; });
    Open.Cells.shrink_to_fit();
    if (Open.Whole) {
        TWholeChanges& Changes = *Open.Whole;
        std::erase_if(Changes.Slots, [this](const TSlotChange& Change) {
            return Change.Other == Font.Letters[Change.Slot];
        });
        if (Changes.FieldsBefore && *Changes.FieldsBefore == FieldsOf(Font))
            Changes.FieldsBefore.reset();
        if (Changes.FieldsBefore)
            Changes.FieldsAfter = FieldsOf(Font);
        if (Changes.Slots.empty() && !Changes.FieldsBefore)
            Open.Whole.reset();
    }
    return !Open.Cells.empty() || Open.Whole;
}

void TEditHistory::EndStep(int Slot) {
    if (!StepOpen)
        return;
    Open.Slot = static_cast<std::int16_t>(Slot);
    const bool Kept = FinishStep();
    // The open state is emptied before Changed runs, so OnChange sees a closed step and a finished
    // history.
    TStep Step = std::move(Open);
    Open = {};
    StepOpen = false;
    WholeSlots.reset();
    if (Kept) {
        Push(std::move(Step));
        Changed();
    }
}

std::size_t TEditHistory::BytesOf(const TStep& Step) {
    std::size_t Bytes = sizeof(TStep) + Step.Cells.capacity() * sizeof(TCellChange);
    if (Step.Whole) {
        Bytes += sizeof(TWholeChanges) + Step.Whole->Slots.capacity() * sizeof(TSlotChange);
        for (const TSlotChange& Change : Step.Whole->Slots)
            Bytes += Change.Other.Data.capacity();
    }
    return Bytes;
}

void TEditHistory::Push(TStep Step) {
    // A new step after an undo drops the steps that could have been made again.
    while (History.size() > Applied) {
        TotalBytes -= BytesOf(History.back());
        History.pop_back();
    }
    // Must run before Applied grows. Saved at 4, undone to 3 and edited anew, the count is 4 again
    // and would pass for the saved state.
    if (Saved > Dropped + static_cast<std::int64_t>(Applied))
        Saved = -1;
    TotalBytes += BytesOf(Step);
    History.push_back(std::move(Step));
    ++Applied;
    // The oldest steps go first, never the newest.
    while (TotalBytes > Limit && History.size() > 1) {
        TotalBytes -= BytesOf(History.front());
        History.pop_front();
        // All steps in History are applied here, the newer ones having been dropped above, so
        // Applied cannot fall below 1.
        --Applied;
        ++Dropped;
    }
    // Undo now reaches back only to Dropped, so an earlier saved state is out of reach.
    if (Saved >= 0 && Saved < Dropped)
        Saved = -1;
}

// Needs Step.Whole to be set. One swap serves both directions, since Other is always the side that
// the font lacks.
void TEditHistory::SwapSlots(TStep& Step) {
    // The two sides of a slot may hold memory of different sizes.
    TotalBytes -= BytesOf(Step);
    for (TSlotChange& Change : Step.Whole->Slots)
        std::swap(Font.Letters[Change.Slot], Change.Other);
    TotalBytes += BytesOf(Step);
}

bool TEditHistory::CanUndo() const {
    return Applied > 0 || StepOpen;
}

// An open step rules out redo: closing it with a change drops the steps ahead.
bool TEditHistory::CanRedo() const {
    return Applied < History.size() && !StepOpen;
}

int TEditHistory::Undo() {
    EndStep(Open.Slot);
    if (Applied == 0)
        return -1;
    TStep& Step = History[--Applied];
    // Goes backwards so that the oldest Before of a pixel set twice is written last. Slots
    // replaced whole have no cells, so the swap below touches other glyphs.
    for (auto Cell = Step.Cells.rbegin(); Cell != Step.Cells.rend(); ++Cell)
        Font.Letters[Cell->Slot].Data[Cell->Index] = Cell->Before;
    if (Step.Whole) {
        SwapSlots(Step);
        if (Step.Whole->FieldsBefore)
            SetFieldsOf(Font, *Step.Whole->FieldsBefore);
    }
    Changed();
    return Step.Slot;
}

int TEditHistory::Redo() {
    EndStep(Open.Slot);
    if (Applied == History.size())
        return -1;
    // Applied is also the index of the next step to make again: with 3 applied, History[3] is made
    // and the count becomes 4.
    TStep& Step = History[Applied++];
    for (const TCellChange& Cell : Step.Cells)
        Font.Letters[Cell.Slot].Data[Cell.Index] = Cell.After;
    if (Step.Whole) {
        SwapSlots(Step);
        if (Step.Whole->FieldsAfter)
            SetFieldsOf(Font, *Step.Whole->FieldsAfter);
    }
    Changed();
    return Step.Slot;
}

void TEditHistory::Clear(bool Modified) {
    Open = {};
    StepOpen = false;
    WholeSlots.reset();
    History.clear();
    TotalBytes = 0;
    Applied = 0;
    Dropped = 0;
    // 0 equals Dropped + Applied just after the reset, and -1 can never equal that sum, so
    // Modified answers as asked.
    Saved = Modified ? -1 : 0;
    Changed();
}

void TEditHistory::MarkSaved() {
    // An open step is closed first, so that its changes count as part of the saved state.
    EndStep(Open.Slot);
    Saved = Dropped + static_cast<std::int64_t>(Applied);
    Changed();
}

bool TEditHistory::Modified() const {
    return StepOpen || Saved != Dropped + static_cast<std::int64_t>(Applied);
}

bool TEditHistory::AtStart() const {
    return !StepOpen && Dropped + static_cast<std::int64_t>(Applied) == 0;
}

void TEditHistory::Changed() {
    if (OnChange)
        OnChange();
}
