#pragma once

// Where the cells of a grid of glyphs lie in a picture, for the sheets written and those read:
// cells of CellWidth x CellHeight picture pixels, each font pixel Zoom x Zoom of them, Margin
// pixels around the grid and Gutter between its cells (neither zoomed), taken left to right and top
// to bottom from code FirstCode.

#include "font/FontRecord.h"

struct TSheetGrid {
    int CellWidth = 1;
    int CellHeight = 1;
    int Zoom = 1;
    int Gutter = 0;
    int Margin = 0;
    int Columns = 1;
    int Rows = 1;
    int FirstCode = 32;

    int CellLeft(int Column) const { return Margin + Column * (CellWidth + Gutter); }
    int CellTop(int Row) const { return Margin + Row * (CellHeight + Gutter); }
    long long PictureWidth() const {
        return 2LL * Margin + Columns * (CellWidth + Gutter) - Gutter;
    }
    long long PictureHeight() const { return 2LL * Margin + Rows * (CellHeight + Gutter) - Gutter; }
    // The glyph's size in font pixels.
    int GlyphWidth() const { return CellWidth / Zoom; }
    int GlyphHeight() const { return CellHeight / Zoom; }
};

// The grid of Columns columns that shows codes First to 126 of Font, each cell the widest of their
// glyphs (at least a pixel) by the glyphs' height, at Zoom.
TSheetGrid SheetGridOf(const Ttipofont1& Font, int Columns, int First, int Zoom, int Gutter,
                       int Margin);
