#pragma once

// The cells the drawing tools draw, worked out from the cells the mouse or the keyboard's cursor
// gave them: a line, a rectangle's outline or its whole, a fill's region, and the mirror images
// of any of them. A tool's cells may lie outside the glyph (a drag can leave it); whoever draws
// them leaves those alone.

#include "font/GlyphCell.h"

#include <vector>

// The cells of one row from Left to Right, Right left out.
struct TCellRun {
    int Row;
    int Left;
    int Right;

    bool operator==(const TCellRun&) const = default;
};

// The cells of runs, run after run, each from the left.
std::vector<TCell> CellsOfRuns(const std::vector<TCellRun>& Runs);

// The cells of the straight line between two cells, both included, from the first on: the same
// line a freehand stroke fills between two places of the mouse.
std::vector<TCell> LineCells(TCell From, TCell To);

// The same line as runs, the cells of a row that follow one another in it as one run.
std::vector<TCellRun> LineRuns(TCell From, TCell To);

// The outline of the rectangle whose opposite corners are two cells, each cell once; a rectangle
// one cell wide or high is a line.
std::vector<TCell> RectangleCells(TCell Corner, TCell Opposite);
std::vector<TCellRun> RectangleRuns(TCell Corner, TCell Opposite);
// Every cell of that rectangle, row by row.
std::vector<TCell> FilledRectangleCells(TCell Corner, TCell Opposite);
std::vector<TCellRun> FilledRectangleRuns(TCell Corner, TCell Opposite);

// The cells of the glyph that a fill from Seed reaches: the region of cells that hold Seed's code
// and meet it side by side (never only corner to corner), Seed first. None when Seed lies outside
// the glyph.
std::vector<TCell> FillCells(const TLetter& Letter, TCell Seed);
// The same region as runs, the run that holds Seed first.
std::vector<TCellRun> FillRuns(const TLetter& Letter, TCell Seed);

// Which mirror images drawing adds: Horizontally, column c with column Width - 1 - c; Vertically,
// row r with row Height - 1 - r; both, the image across either and the one across the two.
struct TMirror {
    bool Horizontally = false;
    bool Vertically = false;

    bool operator==(const TMirror&) const = default;
};

// The images of a cell in a glyph of Width x Height, the cell itself first, each once: a cell on
// the middle column or row is its own image there.
std::vector<TCell> MirrorImagesOf(TCell Cell, int Width, int Height, TMirror Mirror);
// Runs and their images, the runs first; an image may cover a run or another image.
std::vector<TCellRun> MirrorImagesOf(const std::vector<TCellRun>& Runs, int Width, int Height,
                                     TMirror Mirror);

// Whether three cells one after another in a stroke make an L: the first and the last meet corner
// to corner, and the middle one meets each of them side by side.
bool IsCorner(TCell First, TCell Middle, TCell Last);
// Adds a cell to the path of a pixel-perfect freehand stroke: a cell the same as the last adds
// nothing, and the middle cell of an L it makes with the two before it is taken out, as pixel
// editors draw a stroke without its L-shaped corners.
void AddToPixelPerfectPath(std::vector<TCell>& Path, TCell Cell);
// The path of a stroke through Cells, one after another, as AddToPixelPerfectPath leaves it.
std::vector<TCell> PixelPerfectPath(const std::vector<TCell>& Cells);
