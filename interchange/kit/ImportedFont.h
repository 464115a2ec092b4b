#pragma once

// A font read from a file of any kind, as its options say (ImportOptions.h), with what the reading
// found, so that whoever reads it can show what came in and what was left out before anything
// changes.

#include "font/FontRecord.h"
#include "interchange/kit/ImportOptions.h"

#include <string>
#include <vector>

// What reading a file found.
struct TImportReport {
    // How codes became slots: "Unicode through code page 850".
    std::string Mapping;
    // The bits a pixel of the file's glyphs; 8 for an outline font drawn in grey.
    int Bits = 2;
    // The size read, in pixels, and every strike the file holds (one size for most bitmap fonts,
    // none for an outline font, which is drawn at any size).
    int PixelSize = 0;
    std::vector<int> Strikes;
    // The glyphs placed in slots.
    int Placed = 0;
    // What did not come in whole, a sentence each: "57,011 glyphs past code 126 (U+00A0 to
    // U+FFFD)". Empty when the font came in whole.
    std::vector<std::string> LeftOut;
};

struct TImported {
    Ttipofont1 Font;
    TImportReport Report;
};

// A font read slot by slot, which comes in whole.
TImported WholeImport(Ttipofont1 Font);
