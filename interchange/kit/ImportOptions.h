#pragma once

// The table of the options a font of another kind is read with, each declared once, in the order
// of ff1 import's usage lines: how it is read (the strike or size, how deeper pixels and one-bit
// ink become FF_1's four levels), the kind and range or words of each value, its words in the
// usage line, its sentence of ff1's help and its refusal for a format it does not apply to, and
// the field of TImportOptions its value goes into, whose initial value is its default. A format's
// row names the options its reader takes (FileFormat.h); ff1 import and info read, check and
// refuse them, and write their usage lines and help, from here.

#include "interchange/kit/OptionKinds.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The brightness (0 to 255 of full ink) from which a pixel is grey, silver and white: by default
// each pixel takes the nearest of 0, 85, 170 and 255.
constexpr std::array<int, 3> NearestLevelBounds = {43, 128, 213};

constexpr int DefaultOutlineSize = 16;

struct TImportOptions {
    // The strike of a bitmap font or the size an outline font is drawn at, in pixels; 0: a
    // bitmap font's first strike, an outline font at DefaultOutlineSize.
    int PixelSize = 0;
    std::array<int, 3> LevelBounds = NearestLevelBounds;
    // The brightness (1 grey, 2 silver, 3 white) a pixel of one-bit ink takes.
    int InkBrightness = 3;
    // How a picture of glyphs is cut: into a grid of cells of GridWidth x GridHeight picture
    // pixels (0: no grid given), each font pixel Zoom x Zoom of them, Margin pixels around the grid
    // and Gutter between its cells, from code FirstCode; each glyph its whole cell (Fixed) or up to
    // its rightmost ink; or as a LÖVE strip (Strip).
    int GridWidth = 0;
    int GridHeight = 0;
    int Gutter = 0;
    int Margin = 0;
    int Zoom = 1;
    int FirstCode = 32;
    bool Fixed = false;
    bool Strip = false;

    bool operator==(const TImportOptions&) const = default;
};

struct TImportOption {
    std::string Flag;
    TOptionKind Kind;
    // The word that stands for the value in the usage line: "N"; none for a flag.
    std::string Value = {};
    // A number's range and what it counts, as "a whole number of pixels".
    int Least = 0;
    int Most = 0;
    std::string Unit = {};
    std::vector<TOptionWord> Words = {};
    // What a refusal of a value says the option takes, where its kind does not say it; for words,
    // what comes before them ("one level: ").
    std::string Takes = {};
    // What ff1's help says of it, and where (OptionKinds.h).
    THelpPlace HelpPlace = THelpPlace::WithItsFormats;
    std::string Help = {};
    // Its refusal for a format it does not apply to: "--size is for fonts of several strikes or
    // outlines; a PCF font has one size".
    std::string For = {};
    std::string Lacks = {};
    // Where the value goes: a number, or the value of a word, and for a size its height; the
    // bounds; a flag.
    int TImportOptions::*Number = nullptr;
    int TImportOptions::*Height = nullptr;
    std::array<int, 3> TImportOptions::*Bounds = nullptr;
    bool TImportOptions::*Switch = nullptr;
};

// The table, in the order of the usage lines.
const std::vector<const TImportOption*>& ImportOptions();

const TImportOption* SizeOption();
const TImportOption* LevelsOption();
const TImportOption* InkLevelOption();
const TImportOption* GridOption();
const TImportOption* GridGutterOption();
const TImportOption* GridMarginOption();
const TImportOption* GridZoomOption();
const TImportOption* GridFirstOption();
const TImportOption* FixedOption();
const TImportOption* StripOption();

// Whether the option is followed by a value on the command line (a flag is not).
bool TakesAValue(const TImportOption& Option);

// Reads Text, the value given to Option, into Options. Returns the complaint when Text is no
// value of the option: "--size takes a whole number of pixels from 1 to 254".
std::optional<std::string> ReadImportOption(const TImportOption& Option, const std::string& Text,
                                            TImportOptions& Options);

// "43, 128 and 213" as ff1 import --levels takes it ("43,128,213"), and back; false for text that
// is not three rising numbers from 1 to 255.
std::string LevelBoundsText(const std::array<int, 3>& Bounds);
bool ReadLevelBounds(const std::string& Text, std::array<int, 3>& Bounds);
