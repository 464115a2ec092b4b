/*
 * Maps pixel codes to RGBA and back. Codes are not in order of brightness (1 is white, 2 grey, 3
 * silver), so both directions go through the brightness tables.
 */
#include "interchange/kit/PictureColours.h"

#include "font/FontRecord.h"

namespace {

// The editor's colours of the pixel codes.
constexpr std::array<std::array<std::uint8_t, 3>, 4> OwnColourOfCode = {
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}}};

} // namespace

TPictureColours WhiteByBrightness() {
    TPictureColours Colours;
    // Brightness 0 to 3 times 85 spreads the alpha evenly from 0 to 255.
    for (int Code = 0; Code < 4; ++Code)
        Colours[Code] = {255, 255, 255, static_cast<std::uint8_t>(BrightnessOfCode[Code] * 85)};
    return Colours;
}

TPictureColours FontsOwnColours(bool EmptyTransparent) {
    TPictureColours Colours;
    for (int Code = 0; Code < 4; ++Code) {
        const auto& Own = OwnColourOfCode[Code];
        Colours[Code] = {Own[0], Own[1], Own[2], 255};
    }
    if (EmptyTransparent)
        Colours[0] = {0, 0, 0, 0};
    return Colours;
}

std::uint8_t CodeOfPixel(const std::uint8_t* Rgba, const std::array<int, 3>& Bounds) {
    if (Rgba[3] == 0)
        return 0;
    // The font's own colours keep their code whatever Bounds says.
    if (Rgba[3] == 255)
        for (std::uint8_t Code = 0; Code < 4; ++Code) {
            const auto& Own = OwnColourOfCode[Code];
            if (Rgba[0] == Own[0] && Rgba[1] == Own[1] && Rgba[2] == Own[2])
                return Code;
        }
    // Luminance times alpha, in thousandths of 255 squared, against each bound exactly.
    const long Lit = (299L * Rgba[0] + 587L * Rgba[1] + 114L * Rgba[2]) * Rgba[3];
    // Counts the bounds reached. White at alpha 128 gives 255000 * 128, which equals the bound 128
    // exactly: with 43, 128 and 213 two are reached, hence silver.
    int Brightness = 0;
    for (const int Bound : Bounds)
        Brightness += Lit >= 1000L * 255 * Bound;
    return CodeOfBrightness[static_cast<std::size_t>(Brightness)];
}
