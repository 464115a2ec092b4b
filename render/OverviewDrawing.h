#pragma once

// How the font overview lays out and draws a font: the window and ff1 show the same picture.

#include "font/FontRecord.h"
#include "platform/Canvas.h"
#include "render/Palette.h"

// The cell grid, in whole pixels from the zero-extended bytes, so no pitch is ever 0.
struct TOverviewGrid {
    int PitchX;
    int PitchY;
    int PerRow;
};

TOverviewGrid OverviewGrid(const Ttipofont1& Font, int BoxWidth);

// The cell in which the overview draws a slot, one pitch wide and high.
TRect OverviewCellOf(const Ttipofont1& Font, int BoxWidth, int Slot);

// The slot whose cell holds the point (X, Y) of the box, or -1: the strip right of a row's last
// full cell, and the place of a slot past the font's GlyphCount, belong to no slot.
int OverviewSlotAt(const Ttipofont1& Font, int BoxWidth, int X, int Y);

// Fills the canvas with the palette's background and draws every slot of Font in its cell, in
// reading order, for a box BoxWidth pixels wide.
void DrawOverview(TCanvas& Canvas, const Ttipofont1& Font, int BoxWidth, const TPalette& Palette);
