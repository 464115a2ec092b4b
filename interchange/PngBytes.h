#pragma once

// A picture as the bytes of a PNG file: 8-bit RGBA, not interlaced, as game engines' loaders take
// it, written with zlib so that no window toolkit is needed.

#include <cstdint>
#include <string>
#include <vector>

// Rgba holds Width x Height pixels of four bytes, row after row.
std::string PngBytes(int Width, int Height, const std::vector<std::uint8_t>& Rgba);
