#pragma once

// Pictures drawn and read as users' own tools do, with PIL (Debian's python3-pil), through
// tests/targets/Pictures.py: pictures of every kind an editor saves, a picture as PIL reads it,
// and sheets of glyphs drawn from a description.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Why PIL cannot be used here, or nothing when it can.
std::optional<std::string> PilMissing();

// Writes NAME.png and NAME.rgba (the RGBA bytes it stands for) of every kind into Folder; the
// names of the kinds.
std::vector<std::string> PictureKinds();
void WritePictureKinds(const std::string& Folder);

struct TPilPicture {
    std::string Mode;
    int Width = 0;
    int Height = 0;
    // Red, green, blue and alpha, row after row.
    std::vector<std::uint8_t> Rgba;

    const std::uint8_t* Pixel(int X, int Y) const {
        return Rgba.data() + (static_cast<std::size_t>(Y) * Width + X) * 4;
    }
};

// The picture as PIL reads it; fails the test when PIL cannot.
TPilPicture ReadWithPil(const std::string& File);

// Draws a sheet from its JSON description (Pictures.py says how) and saves it as File.
void DrawWithPil(const std::string& Description, const std::string& File);
