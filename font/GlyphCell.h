#pragma once

// The cells of a glyph, one a pixel, and rectangles of them: what the glyph views point at and
// what the drawing tools draw and select.

#include "font/FontRecord.h"

#include <algorithm>

// A cell of a glyph; left of or above the glyph are negative cells.
struct TCell {
    int Column;
    int Row;

    bool operator==(const TCell&) const = default;
};

// Whether a cell is one of the glyph's pixels: cells right of, below, left of or above it are not.
inline bool IsCellOf(const TLetter& Letter, TCell Cell) {
    return Cell.Column >= 0 && Cell.Column < Letter.Width && Cell.Row >= 0 &&
           Cell.Row < Letter.Height;
}

// The cells from (Left, Top) to (Right, Bottom), right and bottom left out; none when either side
// is not longer than 0.
struct TCellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TCell Cell) const {
        return Cell.Column >= Left && Cell.Column < Right && Cell.Row >= Top && Cell.Row < Bottom;
    }
    TCell TopLeft() const { return {Left, Top}; }

    bool operator==(const TCellRect&) const = default;
};

// The rectangle whose opposite corners are two cells, both of them in it.
inline TCellRect CellRectBetween(TCell A, TCell B) {
    return {std::min(A.Column, B.Column), std::min(A.Row, B.Row), std::max(A.Column, B.Column) + 1,
            std::max(A.Row, B.Row) + 1};
}

// Every cell of a glyph.
inline TCellRect CellsOfGlyph(const TLetter& Letter) {
    return {0, 0, Letter.Width, Letter.Height};
}

// The cells in both rectangles; empty when they do not meet.
inline TCellRect Intersection(const TCellRect& A, const TCellRect& B) {
    const TCellRect Both{std::max(A.Left, B.Left), std::max(A.Top, B.Top),
                         std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
    return Both.Empty() ? TCellRect{} : Both;
}

// The smallest rectangle that holds both; an empty one adds nothing.
inline TCellRect Bounds(const TCellRect& A, const TCellRect& B) {
    if (A.Empty())
        return B;
    if (B.Empty())
        return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}
