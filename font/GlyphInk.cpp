/*
 * Measures the rows under the "H", counting every nonzero code as ink, silver and grey included.
 */
#include "font/GlyphInk.h"

std::optional<int> RowsBelowBaseLine(const Ttipofont1& Font) {
    const TLetter& H = Font.Letters[SlotOfCode('H')];
    const TInkBox Box = InkBoxOf(H, [](std::uint8_t Code) { return Code != 0; });
    if (!H.Present || Box.Height == 0)
        return std::nullopt;
    return H.Height - (Box.Top + Box.Height);
}
