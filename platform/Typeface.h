#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QFontMetrics;

// One character as a typeface draws it, white on black with anti-aliasing: a grey level from 0
// to 255 a pixel, row by row.
struct TCoverage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Grey;
};

// A typeface installed on the system, at a size in pixels. Needs no window: where the program has
// no toolkit running yet, one is started without a display.
class TTypeface {
public:
    // Raises Exception when no installed typeface has that family name.
    TTypeface(const std::string& Family, int PixelSize);
    ~TTypeface();

    // The rows of a line of text, from the top of the tallest character to the bottom of the
    // lowest descender.
    int Height() const;
    // The character at its advance width (at least 1 pixel, at most 255) and Rows high, the
    // baseline where the typeface puts it.
    TCoverage Draw(char32_t Character, int Rows) const;

private:
    std::unique_ptr<QFont> Face;
    std::unique_ptr<QFontMetrics> Metrics;
};

// The family names of the typefaces installed, in the system's order.
std::vector<std::string> InstalledTypefaces();
