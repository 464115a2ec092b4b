#pragma once

// The rules every target shares, in one place each, read by ff1 and the window alike: a format's
// options as its own choices settle them, the codes it holds with them, and the glyphs of control
// characters it leaves out. Which options a format takes (the base line, the letter spacing, ...)
// its row says (FileFormat.h); where the base line lies, BaseLineOf (TargetGlyphs.h).

#include "interchange/kit/FileFormat.h"

#include <vector>

// Options as Format settles them: at the one depth it stores, where it stores one, and with what
// its own choices decide (a C array's preset its layout); the options the user cannot then choose
// are added to Fixed, when given.
TTargetOptions SettledOptions(const TFileFormat& Format, TTargetOptions Options,
                              std::vector<const TExportOption*>* Fixed = nullptr);

// The codes Format holds with Options (as settled): a range or a preset's, a sheet's from its
// first, else from its row's first code to 126.
struct TCodeRange {
    int First;
    int Last;
};
TCodeRange CodesHeld(const TFileFormat& Format, const TTargetOptions& Options);

// The present glyphs of control characters (slots 0 to 32) that a target holding Codes leaves out:
// those of every target from code 32, none of one from code 0.
int ControlGlyphsLeftOut(const Ttipofont1& Font, const TCodeRange& Codes);

// Those that ff1 export and the window's Export say they left out once a target is written: none
// for a format whose codes are the user's to choose (--range), which holds what it was given.
int ControlGlyphsToldOf(const Ttipofont1& Font, const TFileFormat& Format,
                        const TTargetOptions& Options);
