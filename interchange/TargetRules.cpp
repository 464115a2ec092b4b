/*
 * Works out what an export will really hold from a format's row and the user's options.
 * SettledOptions comes first, because CodesHeld and the counts of omitted glyphs built on it take
 * the options as they are given.
 */
#include "interchange/TargetRules.h"

#include "interchange/kit/TargetGlyphs.h"

TTargetOptions SettledOptions(const TFileFormat& Format, TTargetOptions Options,
                              std::vector<const TExportOption*>* Fixed) {
    // Set before Settle runs, so the format's own choices see the depth it stores.
    if (Format.Bits.size() == 1)
        Options.Bits = Format.Bits.front();
    std::vector<const TExportOption*> Decided;
    if (Format.Settle)
        Format.Settle(Options, Decided);
    if (Fixed)
        Fixed->insert(Fixed->end(), Decided.begin(), Decided.end());
    return Options;
}

TCodeRange CodesHeld(const TFileFormat& Format, const TTargetOptions& Options) {
    if (Takes(Format, *FirstOption()))
        return {Options.SheetFirstCode, LastTargetCode};
    // A negative code means none was chosen; each end falls back on its own, so a range may give
    // just one.
    return {Options.FirstCode >= 0 ? Options.FirstCode : Format.FirstCode,
            Options.LastCode >= 0 ? Options.LastCode : LastTargetCode};
}

int ControlGlyphsLeftOut(const Ttipofont1& Font, const TCodeRange& Codes) {
    return Codes.First == FirstTargetCode ? ControlGlyphsLeftOut(Font) : 0;
}

int ControlGlyphsToldOf(const Ttipofont1& Font, const TFileFormat& Format,
                        const TTargetOptions& Options) {
    if (Format.Use != TFormatUse::Target || Takes(Format, *RangeOption()))
        return 0;
    return ControlGlyphsLeftOut(Font, CodesHeld(Format, Options));
}
