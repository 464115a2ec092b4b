#pragma once

// A font as a target will hold it, for pictures that show the loss before the export: the glyphs
// of the target's codes alone, and at one bit each pixel white where the ink rule counts it as
// ink, else empty.

#include "font/FontRecord.h"
#include "interchange/kit/TargetGlyphs.h"

Ttipofont1 FontAsExported(const Ttipofont1& Font, int FirstCode, const TInkRule& Rule);

struct TFileFormat;

// How a line of text looks once exported: the font as Format holds it, at the bits it holds (the
// one depth a format has, else Options.Bits) by Options' ink rule, with the letter spacing it sets
// text with (Options.Spacing, or none for a format that keeps no advance of its own). Without a
// format, the font as it is with Options.Spacing.
struct TExportedLook {
    Ttipofont1 Font;
    int Spacing = 0;
};
TExportedLook LookAsExported(const Ttipofont1& Font, const TFileFormat* Format,
                             const TTargetOptions& Options);
