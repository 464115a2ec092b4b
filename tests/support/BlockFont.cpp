/*
 * Gives each slot a default glyph, then lets the caller's changes replace it.
 */
#include "tests/support/BlockFont.h"

TFontBuilder BlockFont(const TChanges& Changes) {
    TFontBuilder Font;
    Font.Height(6);
    for (int Slot = SlotOfCode(32); Slot <= SlotOfCode(126); ++Slot) {
        TRows Rows(6, std::vector<std::uint8_t>(4, 0));
        for (int Row = 1; Row <= 4 && Slot != SlotOfCode(32); ++Row)
            Rows[Row][1] = Rows[Row][2] = 1;
        // The last change to a slot wins; one outside codes 32 to 126 is ignored.
        for (const auto& [Changed, Glyph] : Changes)
            if (Changed == Slot)
                Rows = Glyph;
        Font.Glyph(Slot, Rows);
    }
    return Font;
}
