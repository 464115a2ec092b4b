#pragma once

// A font drawn in a grid of cells (SheetGrid.h) as the bytes of a PNG file, 8-bit RGBA, for the
// sheets and the pictures engines cut into a grid: each cell the glyph of its code, its pixels in
// the colours given, the rest of the cell and the cells of codes the font lacks (or past 126) the
// colour of empty pixels, the margin and the gutter in a colour of their own.

#include "interchange/kit/PictureColours.h"
#include "interchange/kit/SheetGrid.h"

#include <string>

std::string GridPictureBytes(const Ttipofont1& Font, const TSheetGrid& Grid,
                             const TPictureColours& Colours,
                             const std::array<std::uint8_t, 4>& Gutter);
