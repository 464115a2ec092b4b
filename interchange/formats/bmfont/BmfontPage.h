#pragma once

// What the two forms of BMFont share, the bitmap font form game engines read (Godot, libGDX,
// Phaser and Pixi, LÖVE, MonoGame): the glyphs of codes 32 to 126 packed without overlap on one
// PNG page (8-bit RGBA, with a gap between glyphs), each glyph's rectangle, offsets and advance,
// and the line. Grey goes as white with alpha 0, 85, 170 and 255 by brightness, which engines tint,
// or as the font's own colours with full alpha.

#include "interchange/kit/FileFormat.h"
#include "interchange/kit/TargetGlyphs.h"

#include <string>
#include <vector>

struct TBmfontChar {
    int Code = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    // From the cursor (at the top of the line) to the rectangle's top left corner.
    int XOffset = 0;
    int YOffset = 0;
    int XAdvance = 0;
};

struct TBmfontPage {
    // The font's face and the page's file name beside the description.
    std::string Face;
    std::string File;
    int LineHeight = 0;
    // From the top of the line to the baseline.
    int Base = 0;
    int Width = 0;
    int Height = 0;
    // The empty pixels between glyphs on the page, so that no sampling reaches a neighbour's
    // pixels; the description's spacing says it.
    int Gap = 1;
    std::vector<TBmfontChar> Chars;
    bool OwnColours = false;
};

// The page of Font as FileName's description names it ("font.fnt" has "font_0.png").
TBmfontPage BmfontPageOf(const Ttipofont1& Font, const std::string& FileName,
                         const TTargetOptions& Options);

// Writes the PNG page beside FileName and then FileName, the description Describe makes of the
// page; a failure of either leaves the files that were there as they were.
void WriteBmfontFiles(const std::string& FileName, const Ttipofont1& Font,
                      const TTargetOptions& Options,
                      std::string (*Describe)(const TBmfontPage& Page));

// The options both forms' writers take.
std::vector<const TExportOption*> BmfontOptions();

// What the export notes for a user of an engine.
extern const char* const BmfontSamplingNote;
