#pragma once

// The one glyph drawer: the overview, ff1's pictures and the text preview all draw glyphs with it.

#include "font/FontRecord.h"
#include "platform/Canvas.h"
#include "render/Palette.h"

// Draws a glyph with its top left corner at (Left, Top), each pixel a Scale x Scale square in its
// code's colour; pixels of code 0 and pixels outside the canvas are left as they are.
void DrawGlyph(TCanvas& Canvas, const TLetter& Letter, int Left, int Top, const TPalette& Palette,
               int Scale = 1);
