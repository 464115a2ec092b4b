#pragma once

// A font as C arrays for any display library (CArrayLayout.h): the glyphs of a range of codes as
// bytes by the layout's scan, bit order and padding, at 1 bit by the ink rule or, where rows are
// scanned, 2 by brightness; with a width table, an offset table and a fixed cell as asked; or in a
// preset library's own declarations.

#include "interchange/kit/FileFormat.h"

const TFileFormat& CArrayFileFormat();
