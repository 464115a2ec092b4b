#pragma once

// Inside the font layer: how SaveFont reads a file it wrote back before it lets it replace the
// target.

#include "font/FontRecord.h"

#include <array>
#include <string>

// For each present slot, a slot known to hold the same glyph (itself when none does); -1 for an
// absent slot.
using TSameGlyphs = std::array<int, GlyphSlots>;

// True when the named FF_1 file reads back as Font's glyphs: the same slots present, each with its
// width, the font's height and its codes as LoadFont would read them. A slot whose glyph is the
// same as another's must name the same bitmap, which is decoded and compared once.
bool HoldsGlyphs(const std::string& FileName, const Ttipofont1& Font, const TSameGlyphs& Same);
