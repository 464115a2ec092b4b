#pragma once

// What the glyph commands make of a glyph. Each returns the new glyph and leaves its argument as it
// was, so that the window puts the result into the font through the edit history.

#include "font/FontRecord.h"

// A present glyph of Width x Height empty pixels.
TLetter NewGlyph(int Width, int Height);

// The glyph with every pixel empty.
TLetter Cleared(const TLetter& Letter);

// The glyph Width pixels wide: its left columns kept, new columns empty.
TLetter WithWidth(const TLetter& Letter, int Width);

// Which edge of a glyph gains or loses rows.
enum class TRowEdge { Bottom, Top };

// The glyph Rows high: empty rows added, or rows removed, at Edge.
TLetter WithHeight(const TLetter& Letter, int Rows, TRowEdge Edge);

// The glyph Rows high whose top row is the glyph's row FromRow (negative: empty rows above it):
// rows past the glyph's own come in empty, and its rows past the new ones are dropped.
TLetter WithRowsFrom(const TLetter& Letter, int Rows, int FromRow);

// The glyph moved by one pixel or none in each direction (DeltaX right, DeltaY down): pixels
// pushed out are dropped, and the pixels that come in are empty.
TLetter Shifted(const TLetter& Letter, int DeltaX, int DeltaY);

// The glyph mirrored left to right, or top to bottom.
TLetter FlippedHorizontally(const TLetter& Letter);
TLetter FlippedVertically(const TLetter& Letter);

// The glyph turned a quarter clockwise or counter-clockwise, Height wide and Width high, or turned
// halfway.
TLetter TurnedClockwise(const TLetter& Letter);
TLetter TurnedCounterClockwise(const TLetter& Letter);
TLetter TurnedHalfway(const TLetter& Letter);
