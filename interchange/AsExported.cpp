/*
 * Builds the preview font on a copy, so the caller's font keeps its glyphs and codes.
 */
#include "interchange/AsExported.h"

#include "interchange/TargetRules.h"

Ttipofont1 FontAsExported(const Ttipofont1& Font, int FirstCode, const TInkRule& Rule) {
    Ttipofont1 Shown = Font;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        // With FirstCode 32, slots 0 to 32 are emptied and slot 33, the space, is the first one
        // kept.
        if (Slot < SlotOfCode(FirstCode)) {
            PlaceGlyph(Shown, Slot, TLetter{});
            continue;
        }
        // At one bit, ink shows white (code 1) and the rest empty.
        if (Rule.Bits == 1)
            for (std::uint8_t& Code : Shown.Letters[Slot].Data)
                Code = Rule.Inked(Code) ? 1 : 0;
    }
    return Shown;
}

TExportedLook LookAsExported(const Ttipofont1& Font, const TFileFormat* Format,
                             const TTargetOptions& Options) {
    if (!Format)
        return {Font, Options.Spacing};
    // The code range and the ink rule are both taken from the settled options, so they agree on
    // one depth.
    const TTargetOptions Settled = SettledOptions(*Format, Options);
    return {
        FontAsExported(Font, CodesHeld(*Format, Settled).First, InkRuleOf(Settled, Settled.Bits)),
        Takes(*Format, *SpacingOption()) ? Options.Spacing : 0};
}
