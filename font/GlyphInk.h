#pragma once

// Where a glyph's ink lies: the box around the pixels that count as ink, for the glyph window's
// guides and for the exports that cut each glyph to its ink, and the base line a font's "H"
// stands on.

#include "font/FontRecord.h"

#include <algorithm>
#include <cstdint>
#include <optional>

// A box of a glyph's cells; 0 x 0 for none.
struct TInkBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TInkBox&) const = default;
};

// The box around the pixels whose codes IsInk (called with a code, 0 to 3) counts as ink.
template <class TIsInk> TInkBox InkBoxOf(const TLetter& Letter, const TIsInk& IsInk) {
    int Left = Letter.Width, Right = -1, Top = Letter.Height, Bottom = -1;
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            if (IsInk(Letter.Code(Column, Row))) {
                Left = std::min(Left, Column);
                Right = std::max(Right, Column);
                Top = std::min(Top, Row);
                Bottom = std::max(Bottom, Row);
            }
    if (Right < 0)
        return {};
    return {Left, Top, Right - Left + 1, Bottom - Top + 1};
}

// The rows of Font below its base line: those below the lowest inked row of its "H"; nothing when
// the font has no "H" or its "H" has no ink, to be taken as a base line under the bottom row.
std::optional<int> RowsBelowBaseLine(const Ttipofont1& Font);
