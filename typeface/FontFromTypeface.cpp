#include "typeface/FontFromTypeface.h"

#include "platform/CodePages.h"
#include "platform/Typeface.h"

#include <algorithm>

std::uint8_t CodeOfGrey(int Grey) {
    if (Grey >= 204)
        return 1;
    if (Grey >= 140)
        return 3;
    if (Grey >= 64)
        return 2;
    return 0;
}

Ttipofont1 FontFromTypeface(const std::string& Family, int PixelSize) {
    const TTypeface Typeface(Family, PixelSize);
    const int Rows = std::min(Typeface.Height(), TallestGlyph);
    Ttipofont1 Font = EmptyFont(Rows);
    for (int Code = FirstTypefaceCode; Code <= LastTypefaceCode; ++Code) {
        const TCoverage Coverage =
            Typeface.Draw(OemCharToUnicode(static_cast<std::uint8_t>(Code)), Rows);
        TLetter& Letter = Font.Letters[Code + 1];
        Letter = {std::vector<std::uint8_t>(Coverage.Grey.size()),
                  static_cast<std::uint8_t>(Coverage.Width), static_cast<std::uint8_t>(Rows), true};
        std::transform(Coverage.Grey.begin(), Coverage.Grey.end(), Letter.Data.begin(), CodeOfGrey);
        Font.Widths[Code + 1] = Letter.Width;
        Font.MaxWidth = std::max(Font.MaxWidth, Letter.Width);
    }
    return Font;
}
