#pragma once

// Glyphs cut from a picture, as every import makes a font of the glyphs it finds: the cells a
// layout gives (a grid's, a LÖVE strip's runs, a Godot image font's ranges, PictureLayouts.h),
// each font pixel sampled at the middle of its square and taken to a level by its colour
// (PictureColours.h), offered to its slot by its character, and placed on one base line
// (FoundGlyphs.h), with what did not come in counted and named.

#include "interchange/kit/ImportedFont.h"
#include "interchange/kit/SlotMapping.h"
#include "platform/PngPicture.h"

#include <optional>
#include <string>
#include <vector>

struct TPictureCell {
    // The rectangle in the picture, in picture pixels (what lies outside the picture is empty),
    // and the picture pixels a side of each font pixel.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Zoom = 1;
    // The character it holds; none where the layout names none.
    std::optional<char32_t> Character;
    // The glyph's advance in font pixels, or up to its rightmost ink (ToInk); an empty cell holds
    // a glyph of EmptyAdvance, or none at -1.
    int Advance = 0;
    bool ToInk = false;
    int EmptyAdvance = -1;
    // Where its top left corner lies: columns right of the pen, rows above the base line.
    int Left = 0;
    int Top = 0;
};

struct TPictureLayout {
    std::vector<TPictureCell> Cells;
    // How the cells' codes become slots, for the report: "a grid of 16 x 6 cells ...".
    std::string Mapping;
    // The rows above and below the base line the font holds at least.
    int Ascent = 0;
    int Descent = 0;
    // What the layout found besides its cells: characters no slot holds.
    TSlotChooser Chooser;
};

// Whether a cell holds any ink, each pixel's level by Bounds.
bool CellHasInk(const TRgbaPicture& Picture, const TPictureCell& Cell,
                const std::array<int, 3>& Bounds);

// The font of the glyphs the layout's cells hold, each pixel's level by Options' bounds.
TImported GlyphsOfPicture(const TRgbaPicture& Picture, const TPictureLayout& Layout,
                          const TImportOptions& Options);
