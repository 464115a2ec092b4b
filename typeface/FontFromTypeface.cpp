/*
 * Turns a typeface into a font record and finds the largest size that still fits a file.
 * FontFromTypeface gives each glyph the same number of rows; LargestFf1Size draws a whole font for
 * each size it tries.
 */
#include "typeface/FontFromTypeface.h"

#include "font/FontWriter.h"
#include "platform/CodePages.h"
#include "platform/Typeface.h"

#include <algorithm>

std::uint8_t CodeOfGrey(int Grey) {
    // The pixel codes do not run in order of brightness, so the grey is ranked first: 150 ranks 2,
    // and the table turns that into a code.
    const int Brightness = Grey >= 204 ? 3 : Grey >= 140 ? 2 : Grey >= 64 ? 1 : 0;
    return CodeOfBrightness[Brightness];
}

Ttipofont1 FontFromTypeface(const std::string& Family, int PixelSize) {
    const TTypeface Typeface(Family, PixelSize);
    const int Rows = std::min(Typeface.Height(), TallestGlyph);
    Ttipofont1 Font = EmptyFont(Rows);
    for (int Code = FirstTypefaceCode; Code <= LastTypefaceCode; ++Code) {
        const TCoverage Coverage =
            Typeface.Draw(OemCharToUnicode(static_cast<std::uint8_t>(Code)), Rows);
        TLetter Letter{std::vector<std::uint8_t>(Coverage.Grey.size()),
                       static_cast<std::uint8_t>(Coverage.Width), static_cast<std::uint8_t>(Rows),
                       true};
        std::transform(Coverage.Grey.begin(), Coverage.Grey.end(), Letter.Data.begin(), CodeOfGrey);
        PlaceGlyph(Font, SlotOfCode(Code), std::move(Letter));
    }
    return Font;
}

// Halves the gap between a size that fits and one taken not to. With Below 10 and 6 the largest
// that fits, it tries 5, 7 and 6. Below itself is not drawn.
int LargestFf1Size(const std::string& Family, int Below) {
    int Fits = 0;
    int Fails = Below;
    // The bytes a font needs grow with its size, so the sizes that fit end at one.
    while (Fails - Fits > 1) {
        const int Size = Fits + (Fails - Fits) / 2;
        (FitsFf1(FontFromTypeface(Family, Size)) ? Fits : Fails) = Size;
    }
    return Fits;
}
