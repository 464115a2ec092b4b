#pragma once

// The fonts that export and import must bring back unchanged, through the text form, BDF and
// FontForge.

#include "tests/support/FontBuilder.h"

#include <functional>
#include <ostream>
#include <vector>

struct TInterchangeFont {
    const char* Name;
    std::function<TBytes()> Font;
    // BDF import refuses glyphs 255 rows high, which the editor cannot show.
    bool Bdf = true;
    // FontForge drops glyphs 0 rows high.
    bool FontForge = true;
};

inline void PrintTo(const TInterchangeFont& Case, std::ostream* Out) {
    *Out << Case.Name;
}

extern const std::vector<TInterchangeFont> InterchangeFonts;
