#pragma once

// The fonts the benchmarks load and draw, written once into a folder of their own.

#include "tests/support/FontBuilder.h"

#include <map>
#include <string>
#include <utility>

struct TBenchFonts {
    TBenchFonts();

    TTempFolder Folder;
    std::string Sample;   // the DejaVu Sans sample of this repository
    std::string Heaviest; // all 128 slots 255 x 255 sharing one bitmap
    std::string Wide;     // slot 0 of 100 x 12, half its pixels set
    std::string Narrow;   // slot 0 of 8 x 12, half its pixels set
    std::string Square;   // slot 0 of 100 x 100, half its pixels set
    std::string Largest;  // slot 0 of 255 x 254, the largest glyph a font may have, empty

    // The font of 128 all-different glyphs Width x Rows (AllDifferentFont), written once.
    const std::string& AllDifferent(int Width, int Rows) const;

private:
    mutable std::map<std::pair<int, int>, std::string> AllDifferentFonts;
};

const TBenchFonts& BenchFonts();
