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

// The box around the pixels whose codes IsInk (called with a code, 0 to 3) counts as ink. The top
// and bottom rows of ink are found from each end, and in the rows between only the columns
// outside the box found so far are looked at, so a glyph inked to its edges costs a few pixels
// a row.
template <class TIsInk> TInkBox InkBoxOf(const TLetter& Letter, const TIsInk& IsInk) {
    const int Width = Letter.Width;
    const auto InkedRow = [&](int Row) {
        const std::uint8_t* Codes = Letter.RowCodes(Row);
        return std::any_of(Codes, Codes + Width, IsInk);
    };
    int Top = 0;
    while (Top < Letter.Height && !InkedRow(Top))
        ++Top;
    if (Top == Letter.Height)
        return {};
    int Bottom = Letter.Height - 1;
    while (!InkedRow(Bottom))
        --Bottom;
    int Left = Width, Right = -1;
    for (int Row = Top; Row <= Bottom; ++Row) {
        const std::uint8_t* Codes = Letter.RowCodes(Row);
        for (int Column = 0; Column < Left; ++Column)
            if (IsInk(Codes[Column])) {
                Left = Column;
                break;
            }
        for (int Column = Width - 1; Column > Right; --Column)
            if (IsInk(Codes[Column])) {
                Right = Column;
                break;
            }
    }
    return {Left, Top, Right - Left + 1, Bottom - Top + 1};
}

// The rows of Font below its base line: those below the lowest inked row of its "H"; nothing when
// the font has no "H" or its "H" has no ink, to be taken as a base line under the bottom row.
std::optional<int> RowsBelowBaseLine(const Ttipofont1& Font);
