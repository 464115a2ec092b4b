#pragma once

// A font the design check finds nothing in, for its tests to change a glyph or two of.

#include "tests/support/FontBuilder.h"

#include <utility>
#include <vector>

using TChanges = std::vector<std::pair<int, TRows>>;

// Every character of codes 32 to 126 as a block of white on the base line (the space empty), with
// the glyphs of Changes in place of their slots'.
TFontBuilder BlockFont(const TChanges& Changes = {});
