#pragma once

#include <cstdint>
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
};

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
