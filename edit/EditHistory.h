#pragma once

// The edit history of a font. Every change the window makes to the edited font goes through it:
// a change is made on the font at once and recorded in the open step, and a closed step can be
// taken back and made again. It keeps only what a step changed: the codes of the pixels it set,
// or the whole slots and header fields that a command replaced.

#include "font/FontRecord.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TEditHistory {
public:
    // The memory the history may hold; past it, the oldest steps go first.
    static constexpr std::size_t DefaultLimit = std::size_t{64} << 20;

    explicit TEditHistory(Ttipofont1& Font, std::size_t Limit = DefaultLimit);

    // Changes to the font, made at once and recorded in the open step.
    void SetCode(int Slot, int Column, int Row, std::uint8_t Code);
    void SetLetter(int Slot, TLetter Letter);
    void SetFields(const TFontFields& Fields);

    // Closes the open step. Slot is the slot to select when the step is taken back or made again
    // (-1 for none). A step that changed nothing leaves no trace.
    void EndStep(int Slot);

    bool CanUndo() const;
    bool CanRedo() const;
    // Takes the last step back, or makes the next one again, and returns the step's slot. Either
    // closes an open step first; with no step to take back or make again, either changes nothing
    // and returns -1.
    int Undo();
    int Redo();

    // Forgets every step: the font as it stands starts a new history. Modified says whether it
    // differs from its file.
    void Clear(bool Modified = false);
    // The font as it stands is what its file holds.
    void MarkSaved();
    // The font differs from what was last saved, or was never saved.
    bool Modified() const;
    // No step is applied or under way: the font stands as it did when the history started, or
    // was last cleared (steps taken back to there count).
    bool AtStart() const;

    // The memory the steps hold, in bytes.
    std::size_t Bytes() const { return TotalBytes; }
    std::size_t Steps() const { return History.size(); }

    // Runs after every change of what the history can undo or redo, or of Modified.
    std::function<void()> OnChange;

private:
    struct TCellChange {
        std::uint16_t Index;
        std::uint8_t Slot;
        std::uint8_t Before;
        std::uint8_t After;
    };
    // A slot replaced whole keeps one copy of its glyph: the one the font does not hold, before
    // the step while it is applied and after it once taken back; undo and redo swap the two.
    struct TSlotChange {
        int Slot;
        TLetter Other;
    };
    // What a command changed beyond single pixels; most steps have none.
    struct TWholeChanges {
        std::vector<TSlotChange> Slots;
        std::optional<TFontFields> FieldsBefore;
        std::optional<TFontFields> FieldsAfter;
    };
    // Within a step, a slot's change is either its pixels one by one or the whole slot.
    struct TStep {
        std::vector<TCellChange> Cells;
        std::unique_ptr<TWholeChanges> Whole;
        std::int16_t Slot = -1;
    };

    static bool SetTwice(const std::vector<TCellChange>& Cells);
    static void MergeCellChanges(std::vector<TCellChange>& Cells);
    TWholeChanges& Whole();
    TLetter LetterBeforeStep(int Slot) const;
    bool FinishStep();
    void Push(TStep Step);
    void Changed();
    static std::size_t BytesOf(const TStep& Step);
    // Puts the other side of a step's whole slots into the font, keeping the font's glyphs.
    void SwapSlots(TStep& Step);

    Ttipofont1& Font;
    std::size_t Limit;
    std::deque<TStep> History;
    // Steps of History that are applied; those after them can be made again.
    std::size_t Applied = 0;
    // Steps dropped from the front, so that Dropped + Applied counts every step ever applied.
    std::int64_t Dropped = 0;
    // Where the font was saved, counted as Dropped + Applied; -1 when no step leads back there.
    std::int64_t Saved = 0;
    std::size_t TotalBytes = 0;

    TStep Open;
    bool StepOpen = false;
    std::bitset<GlyphSlots> WholeSlots;
};
