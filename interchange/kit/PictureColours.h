#pragma once

// The colours of glyphs in the pictures the targets write and the sheets read: each pixel code as
// white with alpha by brightness (0, 85, 170, 255), which engines tint with the text's colour, or
// in the font's own colours (the editor's: black, white, grey 808080, silver C0C0C0), opaque; and
// back, the pixel code a picture's pixel stands for.

#include <array>
#include <cstdint>

// The red, green, blue and alpha of each pixel code.
using TPictureColours = std::array<std::array<std::uint8_t, 4>, 4>;

TPictureColours WhiteByBrightness();
// Empty as opaque black, as the overview shows it, or transparent.
TPictureColours FontsOwnColours(bool EmptyTransparent);

// The pixel code of a pixel: exactly the code where it is one of the font's own colours, opaque,
// or transparent; any other by its luminance (0.299 R + 0.587 G + 0.114 B) times its alpha, grey,
// silver and white from each of Bounds (of 255) on.
std::uint8_t CodeOfPixel(const std::uint8_t* Rgba, const std::array<int, 3>& Bounds);
