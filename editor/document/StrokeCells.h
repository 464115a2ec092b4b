#pragma once

// What a stroke of a tool has drawn over its glyph: the glyph as it was when the stroke began, and
// the cells drawn since in their codes. A line or a rectangle shows other cells as the mouse or
// the cursor moves; the cells it leaves get their codes back, and only cells whose code changes
// go through the history, so a shape dragged far over a large glyph leaves a small step.

#include "edit/EditHistory.h"
#include "edit/GlyphTools.h"
#include "font/GlyphCell.h"

#include <cstdint>
#include <utility>
#include <vector>

class TStrokeCells {
public:
    // Starts over Glyph as it stands.
    void Begin(const TLetter& Glyph);
    // Forgets the stroke.
    void End();

    // Draws Cells in Code (those outside the glyph are left out) into Slot of the history's font,
    // and gives every cell drawn before that is not among them its code back. Returns the cells
    // whose code changed, as a rectangle.
    TCellRect Show(TEditHistory& History, const Ttipofont1& Font, int Slot,
                   const std::vector<TCell>& Cells, std::uint8_t Code);

    // The same for a shape of one code given as runs, which may overlap and pass the glyph's
    // edges: only the cells it no longer covers and those it newly covers are looked at, so a
    // large shape that moves a little costs little.
    TCellRect ShowRuns(TEditHistory& History, const Ttipofont1& Font, int Slot,
                       std::vector<TCellRun> Runs, std::uint8_t Code);

    // Makes Slot of the history's font the glyph Made, recording only the cells that differ.
    // Returns where they are.
    static TCellRect ShowGlyph(TEditHistory& History, const Ttipofont1& Font, int Slot,
                               TLetter Made);

private:
    // The rectangle of the changes of the Show under way.
    TCellRect ChangedCells(int Width) const;
    // Makes the changes of the Show under way, which lie in Changed, through the history; returns
    // Changed.
    TCellRect Apply(TEditHistory& History, const TLetter& Letter, int Slot,
                    const TCellRect& Changed);

    TLetter Base;
    // A cell's stamp is the number of the last Show that drew it; cells are counted row by row,
    // as the glyph's codes are.
    std::vector<std::uint32_t> Stamps;
    std::uint32_t Shown = 0;
    // The cells drawn, and those the Show under way draws.
    std::vector<std::size_t> Drawn;
    std::vector<std::size_t> Now;
    // The runs ShowRuns drew last, within the glyph, in order and apart, and their code.
    std::vector<TCellRun> DrawnRuns;
    std::uint8_t RunsCode = 0;
    // The cells whose code the Show under way changes, with their new codes.
    std::vector<std::pair<std::size_t, std::uint8_t>> Changes;
};
