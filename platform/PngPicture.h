#pragma once

// A PNG picture read whole into memory as 8-bit RGBA, whatever the file stores (a palette, grey of
// 1 to 16 bits, RGB of 8 or 16 bits, with or without alpha or a transparent colour, interlaced or
// not), through libpng, without the window toolkit. The colours are the file's own values: no
// gamma is applied, so an exact colour stays exact.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest picture read, and written by whoever writes pictures meant to be read back: a side
// of a GPU's largest texture twice over, and 256 MiB of RGBA.
constexpr int LargestPictureSide = 32768;
constexpr long long LargestPicturePixels = 1LL << 26;

struct TRgbaPicture {
    int Width = 0;
    int Height = 0;
    // Red, green, blue and alpha, a byte each, row after row from the top.
    std::vector<std::uint8_t> Rgba;

    const std::uint8_t* Pixel(int X, int Y) const {
        return Rgba.data() + (static_cast<std::size_t>(Y) * Width + X) * 4;
    }
};

// Decodes Bytes, a PNG file's, into Picture. Returns why it cannot, a clause for a sentence that
// names the file ("it is not a PNG picture"), and leaves Picture then in no particular state.
std::optional<std::string> DecodePng(const std::string& Bytes, TRgbaPicture& Picture);
