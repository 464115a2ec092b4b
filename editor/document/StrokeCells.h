#pragma once

// What a stroke of a tool has drawn over its glyph: the glyph as it was when the stroke began, and
// the cells drawn since in their codes. A line or a rectangle shows other cells as the mouse or
// the cursor moves; the cells it leaves get their codes back, and only cells whose code changes
// go through the history, so a shape dragged far over a large glyph leaves a small step.

#include "edit/EditHistory.h"
#include "font/GlyphCell.h"

#include <cstdint>
#include <vector>

// A cell and the code a tool gives it.
struct TCellCode {
    TCell Cell;
    std::uint8_t Code;
};

class TStrokeCells {
public:
    // Starts over Glyph as it stands.
    void Begin(const TLetter& Glyph);
    // Forgets the stroke.
    void End();

    // The code a cell of the glyph had when the stroke began.
    std::uint8_t CodeBefore(TCell Cell) const { return Base.Code(Cell.Column, Cell.Row); }

    // Draws Cells (those outside the glyph are left out; of a cell given twice the last code
    // stands) into Slot of the history's font, and gives every cell drawn before that is not among
    // them its code back. Returns the cells whose code changed, as a rectangle.
    TCellRect Show(TEditHistory& History, const Ttipofont1& Font, int Slot,
                   const std::vector<TCellCode>& Cells);

private:
    TLetter Base;
    // A cell's stamp is the number of the last Show that drew it.
    std::vector<std::uint32_t> Stamps;
    std::uint32_t Shown = 0;
    std::vector<TCell> Drawn;
};
