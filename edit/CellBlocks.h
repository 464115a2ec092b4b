#pragma once

// Blocks of cells taken out of a glyph and put down on one: what a selection of cells lifts,
// carries and puts down. A block is a glyph of the rectangle's size.

#include "font/GlyphCell.h"

// The cells of Area as a block of Area's size; those outside the glyph are empty.
TLetter CellsIn(const TLetter& Letter, const TCellRect& Area);

// The glyph with the cells of Area empty.
TLetter WithCellsEmptied(const TLetter& Letter, const TCellRect& Area);

// A glyph with a block put down on it, and how many of the block's inked cells fell past the
// glyph's edges and were dropped.
struct TPutDown {
    TLetter Glyph;
    int Dropped = 0;
};

// Block put down on Under with its top left cell at At: its inked cells cover the cells under them,
// its empty cells leave them as they are.
TPutDown PutDown(const TLetter& Under, const TLetter& Block, TCell At);
