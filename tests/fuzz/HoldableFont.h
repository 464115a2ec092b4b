#pragma once

// What every font a reader gives must be, whatever the file: one that FF_1 can hold, its tables
// agreeing with its glyphs.

#include "font/FontRecord.h"
#include "tests/fuzz/FuzzCheck.h"

inline void CheckHoldable(const Ttipofont1& Font) {
    FUZZ_CHECK(RowsOf(Font) <= TallestGlyph);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        FUZZ_CHECK(Letter.Width == Font.Widths[Slot]);
        FUZZ_CHECK(Letter.Present == (Letter.Width != 0));
        FUZZ_CHECK(!Letter.Present || Letter.Height == RowsOf(Font));
        FUZZ_CHECK(Letter.Data.size() == std::size_t{Letter.Width} * Letter.Height);
        FUZZ_CHECK(Letter.Width <= Font.MaxWidth);
        for (const std::uint8_t Code : Letter.Data)
            FUZZ_CHECK(Code < 4);
    }
}
