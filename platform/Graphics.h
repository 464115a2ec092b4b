#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

// A colour as $RRGGBB.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clBtnFace = 0xF0F0F0;

// Left and top inside, right and bottom outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TRect&) const = default;
};

// Calls Visit(X, Y) for each point of Bresenham's line from the first point to the second, both
// included, starting at the first.
template <typename TVisit>
void ForEachLinePoint(int FromX, int FromY, int ToX, int ToY, TVisit&& Visit) {
    const int DeltaX = std::abs(ToX - FromX);
    const int DeltaY = -std::abs(ToY - FromY);
    const int StepX = FromX < ToX ? 1 : -1;
    const int StepY = FromY < ToY ? 1 : -1;
    int Error = DeltaX + DeltaY;
    for (int X = FromX, Y = FromY;;) {
        Visit(X, Y);
        if (X == ToX && Y == ToY)
            return;
        const int Twice = 2 * Error;
        if (Twice >= DeltaY) {
            Error += DeltaY;
            X += StepX;
        }
        if (Twice <= DeltaX) {
            Error += DeltaX;
            Y += StepY;
        }
    }
}

enum class TFontCharset { Default, Ansi, Oem };

// Height follows the class library's convention: a negative height is the character height in
// pixels, a positive one the cell height.
struct TFont {
    std::string Name;
    int Height = 0;
    bool Bold = false;
    TFontCharset Charset = TFontCharset::Default;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
};
