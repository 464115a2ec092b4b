/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the types'
 * own namespace.
 */
#pragma once

// GoogleTest prints a cell as (column, row).

#include "font/GlyphCell.h"

#include <ostream>

inline void PrintTo(const TCell& Cell, std::ostream* Out) {
    *Out << "(" << Cell.Column << ", " << Cell.Row << ")";
}

// Left 1, Top 2, Right 3, Bottom 4 gives (1, 2)-(3, 4).
inline void PrintTo(const TCellRect& Rect, std::ostream* Out) {
    *Out << "(" << Rect.Left << ", " << Rect.Top << ")-(" << Rect.Right << ", " << Rect.Bottom
         << ")";
}
