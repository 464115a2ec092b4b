#pragma once

// A picture as the bytes of a PNG file: 8-bit RGBA, not interlaced, as game engines' loaders take
// it, written with zlib so that no window toolkit is needed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Raises EFontError, naming Target, when a picture of Width x Height pixels would pass the largest
// picture that is read back (PngPicture.h), so that every picture written can be imported.
void CheckPictureSize(long long Width, long long Height, const std::string& Target);

// A large picture is deflated in bands of about this many bytes of rows, each on a thread of its
// own; the bands are fixed by the picture alone, so the file is the same on any machine.
constexpr std::size_t PngBandBytes = std::size_t(8) << 20;

// Fills one row of Width pixels of four bytes, which starts zeroed; it may be called for several
// rows at once, from threads of their own.
using TPngRowFiller = std::function<void(int Row, std::uint8_t* Rgba)>;

// The picture of Width x Height pixels whose rows FillRow gives, top to bottom; a row at a time,
// so that a large picture never stands whole in memory.
std::string PngBytes(int Width, int Height, const TPngRowFiller& FillRow);
