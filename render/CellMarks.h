#pragma once

// Marks drawn over a glyph's cells in either glyph view, after the cells themselves: the dashed
// frame of the cells selected.

#include "platform/Canvas.h"

// A frame one pixel wide just inside Pixels, in dashes of two colours that show on every level
// and on the grid lines alike.
void DrawSelectionFrame(TCanvas& Canvas, const TRect& Pixels);
