#pragma once

// A font as a PNG sheet of its glyphs in a grid, for a specimen and for the tools that cut grids,
// and any PNG sheet of glyphs read back: a grid, a LÖVE strip or the picture of a Godot image font.

#include "interchange/kit/FileFormat.h"

const TFileFormat& SheetFileFormat();
