#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A picture in memory, drawn on through its canvas and saved as PNG.
class TBitmap {
public:
    // Starts black.
    TBitmap(int Width, int Height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Writes the picture as a PNG file, every pixel as a Scale x Scale square (no smoothing), as
    // ReplaceFile writes a file, and raises as it does.
    void SaveToFile(const std::string& FileName, int Scale = 1) const;

    int Width() const { return Canvas->Width(); }
    int Height() const { return Canvas->Height(); }

    std::unique_ptr<TCanvas> Canvas;

private:
    std::vector<std::uint32_t> Pixels;
};
