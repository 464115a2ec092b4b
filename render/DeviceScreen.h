#pragma once

// A font on a small screen as the device shows it: text set in the font on a screen of the
// device's size, wrapped at its width over several lines, in the colours its panel has. A screen
// pixel holds a brightness level (0 to 3), or a mark where a character the font has no glyph for
// would stand; a palette gives each its colour, row by row for a panel of two colours.

#include "font/FontRecord.h"
#include "platform/Canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TScreenSize {
    std::string Name;
    int Width;
    int Height;
};

// The sizes of common panels, smallest first.
const std::vector<TScreenSize>& ScreenSizes();
constexpr int LargestScreenSide = 2048;

struct TDevicePalette {
    std::string Name;
    std::string Caption;
    // The colour of each brightness level, empty first; a one-bit panel shows the levels that
    // count as ink (silver and white) lit.
    std::array<TColor, 4> Levels;
    // A panel whose top rows are another colour: their lit colour, and how many rows they are.
    TColor TopLit = 0;
    int TopRows = 0;
};

const std::vector<TDevicePalette>& DevicePalettes();
const TDevicePalette* DevicePaletteNamed(const std::string& Name);

// How the text stands on the screen: from (Left, Top), each line wrapped before Right, lines
// LineSpacing empty rows apart, Spacing empty columns after each glyph.
struct TScreenText {
    std::u32string Text;
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int LineSpacing = 0;
    int Spacing = 0;
};

// What a screen pixel shows: a brightness level, or where a missing glyph stands.
constexpr std::uint8_t MissingMark = 4;

// The colour Palette shows a screen pixel's value in (a brightness level, or the mark) on Row.
TColor ColourOf(const TDevicePalette& Palette, std::uint8_t Value, int Row);

struct TScreen {
    int Width = 0;
    int Height = 0;
    // Width x Height values, row after row.
    std::vector<std::uint8_t> Pixels;
};

// The screen with the text set in Font; pixels past the screen's edges are cut.
TScreen SetOnScreen(const Ttipofont1& Font, const TScreenText& Text, int Width, int Height);

// Draws the screen with its top left corner at (Left, Top), each pixel Zoom x Zoom; with Gap, a
// line of the unlit colour's shade between pixels of a zoom of 2 or more, as a panel's grid shows.
void DrawScreen(TCanvas& Canvas, const TScreen& Screen, const TDevicePalette& Palette, int Zoom,
                bool Gap, int Left = 0, int Top = 0);

// A screen as the device preview and ff1 render --display show it.
struct TDeviceSettings {
    int Width = 128;
    int Height = 64;
    const TDevicePalette* Palette = &DevicePalettes().front();
    int Zoom = 1;
    bool Gap = false;
    // The text starts at the point (X, Y) and wraps at the screen's edge, or at a margin of X on
    // the left, top and right.
    bool AtPoint = false;
    int X = 0;
    int Y = 0;
    int LineSpacing = 0;
};

// The text the device preview starts with, which ff1 render --display sets unless given another.
constexpr const char* ScreenSampleText = "The quick brown fox jumps over the lazy dog";

// Where Settings put Text, with Spacing empty columns after each glyph.
TScreenText PlacedOnScreen(const std::u32string& Text, int Spacing,
                           const TDeviceSettings& Settings);

// Draws Text set in Font with Spacing empty columns after each glyph on the screen Settings
// describes, its top left corner at (Left, Top).
void DrawDevice(TCanvas& Canvas, const Ttipofont1& Font, const std::u32string& Text, int Spacing,
                const TDeviceSettings& Settings, int Left = 0, int Top = 0);
