#pragma once

// A glyph drawn as a grid of square cells, Zoom screen pixels a font pixel, as the glyph window
// shows it: grid lines, a glyph to draw against under the empty cells, the font's guides, the
// glyph's inked bounds, the cells selected, a pixel cursor, and each pixel's level digit when the
// cells are large enough to hold one.

#include "font/FontRecord.h"
#include "font/GlyphCell.h"
#include "platform/Canvas.h"
#include "render/Palette.h"

#include <array>
#include <optional>

// The cell under a point of a view whose cells are CellWidth x CellHeight from its origin; a point
// left of or above the origin is in a negative cell, not in cell 0.
TCell CellAt(int X, int Y, int CellWidth, int CellHeight);

// The zooms a glyph is shown at, smallest first: each step of zooming in takes the next.
constexpr std::array<int, 11> GridZooms = {2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
// Level digits are drawn from this zoom up.
constexpr int DigitZoom = 16;

// The zoom a step in (Steps > 0) or out (Steps < 0) from Zoom, within the zooms.
int SteppedZoom(int Zoom, int Steps);
// The largest zoom at which a glyph of Width x Height fits a view of ViewWidth x ViewHeight, and
// the smallest when none does.
int FittingZoom(int Width, int Height, int ViewWidth, int ViewHeight);
// The size of the picture of a glyph of Width x Height: its cells and the grid line closing them.
int GridSpan(int Cells, int Zoom);

// Rows that a font's own glyphs show: the lowest inked row of "H" (the baseline, drawn under it)
// and the top inked row of "x" (the x-height, drawn over it), when those glyphs have ink.
struct TGuideRows {
    std::optional<int> Baseline;
    std::optional<int> XHeight;
};

TGuideRows GuideRowsOf(const Ttipofont1& Font);

// The cells that hold ink, as a rectangle of cells; empty (Left == Right) when none does.
TRect InkBounds(const TLetter& Letter);

struct TGridLook {
    int Zoom = 16;
    bool Grid = true;
    bool Guides = true;
    bool LevelDigits = false;
    TGuideRows GuideRows;
    std::optional<TCell> Cursor;
    // The cells selected, framed where they lie on the glyph.
    std::optional<TCellRect> Selection;
    // A glyph drawn faintly in the empty cells, to draw against, its top left cell at
    // ReferenceAt; none when nullptr.
    const TLetter* Reference = nullptr;
    TCell ReferenceAt{0, 0};
    // The lines that drawing mirrors across: down the middle of the columns, across the middle
    // of the rows.
    bool MiddleColumn = false;
    bool MiddleRow = false;
};

// Draws the part of the glyph's picture that Canvas shows, Canvas's pixel (0, 0) being the
// picture's (ScrollX, ScrollY); what lies past the picture is filled in the view's background.
void DrawGlyphGrid(TCanvas& Canvas, int ScrollX, int ScrollY, const TLetter& Letter,
                   const TGridLook& Look, const TPalette& Palette);
