#pragma once

// A font as a LÖVE image font: a PNG strip of its glyphs, each after a column of a colour no glyph
// has, which love.graphics.newImageFont cuts at those columns, and beside it the glyph string and
// the call that loads the strip.

#include "interchange/kit/FileFormat.h"

const TFileFormat& LoveFileFormat();
