#pragma once

// How the font overview lays out and draws a font: shared by the window and by the ff1 tool, so
// both show the same picture.

#include "font/FontFile.h"
#include "platform/Canvas.h"

#include <array>

// The colour of each pixel code on screen; code 0 is never drawn.
extern const std::array<TColor, 4> CodeColors;

// The cell grid, in whole pixels from the zero-extended bytes, so no pitch is ever 0.
struct TOverviewGrid {
    int PitchX;
    int PitchY;
    int PerRow;
};

TOverviewGrid OverviewGrid(const Ttipofont1& Font, int BoxWidth);

// Draws a glyph with its top left corner at (Left, Top).
void DrawGlyph(TCanvas& Canvas, const TLetter& Letter, int Left, int Top);

// Fills the box black and draws every slot of Font in its cell, in reading order.
void DrawOverview(TCanvas& Canvas, const Ttipofont1& Font, int BoxWidth);
