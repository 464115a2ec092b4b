#pragma once

// A font read from a file of any kind: how it is read (the strike or size, how deeper pixels and
// one-bit ink become FF_1's four levels) and what the reading found, so that whoever reads it can
// show what came in and what was left out before anything changes.

#include "font/FontRecord.h"

#include <array>
#include <string>
#include <vector>

// The brightness (0 to 255 of full ink) from which a pixel is grey, silver and white: by default
// each pixel takes the nearest of 0, 85, 170 and 255.
constexpr std::array<int, 3> NearestLevelBounds = {43, 128, 213};

struct TImportOptions {
    // The strike of a bitmap font or the size an outline font is drawn at, in pixels; 0: a
    // bitmap font's first strike, an outline font at DefaultOutlineSize.
    int PixelSize = 0;
    std::array<int, 3> LevelBounds = NearestLevelBounds;
    // The brightness (1 grey, 2 silver, 3 white) a pixel of one-bit ink takes.
    int InkBrightness = 3;

    bool operator==(const TImportOptions&) const = default;
};

constexpr int DefaultOutlineSize = 16;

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

// "43, 128 and 213" as ff1 import --levels takes it ("43,128,213"), and back; false for text that
// is not three rising numbers from 1 to 255.
std::string LevelBoundsText(const std::array<int, 3>& Bounds);
bool ReadLevelBounds(const std::string& Text, std::array<int, 3>& Bounds);

// A font read slot by slot, which comes in whole.
TImported WholeImport(Ttipofont1 Font);
