#pragma once

// The font table: all 128 slots in a grid of 16 columns by 8 rows. Each cell shows the slot's
// number and character, its character code in decimal and hexadecimal, and its glyph Zoom times its
// size in the editor's colours; an empty slot is marked "empty". The selected slots are lit, and
// the current one framed.

#include "font/FontRecord.h"
#include "platform/Canvas.h"
#include "render/Palette.h"

#include <bitset>

constexpr int TableColumns = 16;
constexpr int TableRows = GlyphSlots / TableColumns;
// The zooms the table's glyphs are drawn at.
constexpr int SmallestTableZoom = 1;
constexpr int LargestTableZoom = 8;

// The size of the table's cells, from the font's widest and tallest glyphs at a zoom.
struct TTableLayout {
    int Zoom;
    int CellWidth;
    int CellHeight;

    int Width() const { return TableColumns * CellWidth + 1; }
    int Height() const { return TableRows * CellHeight + 1; }
};

TTableLayout TableLayoutOf(const Ttipofont1& Font, int Zoom);

// The cell of a slot, grid line on its left and top included; the slot at a point, or -1 past the
// table.
TRect TableCellOf(const TTableLayout& Layout, int Slot);
int TableSlotAt(const TTableLayout& Layout, int X, int Y);
// Where a slot's glyph is drawn in its cell.
TRect TableGlyphOf(const TTableLayout& Layout, int Slot, const TLetter& Letter);

struct TTableLook {
    std::bitset<GlyphSlots> Selected;
    // The slot framed, or -1.
    int Current = -1;
};

// Draws the part of the table that Canvas shows, Canvas's pixel (0, 0) being the table's
// (ScrollX, ScrollY). Text needs a canvas with a text writer.
void DrawFontTable(TCanvas& Canvas, int ScrollX, int ScrollY, const Ttipofont1& Font,
                   const TTableLayout& Layout, const TTableLook& Look, const TPalette& Palette);
