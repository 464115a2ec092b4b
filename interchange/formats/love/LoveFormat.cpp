/*
 * Writes a font as a strip of glyphs between separator columns, together with a text file that
 * holds the glyph string and the call to load it. CodesOf picks the glyphs once for a writing, and
 * the strip's width, its pixels and the glyph string all follow that list, so the characters match
 * the cells in order. The size is checked before the picture is made, and LoveRefusal runs the
 * same check without writing.
 */
#include "interchange/formats/love/LoveFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/PictureColours.h"
#include "interchange/kit/PngBytes.h"
#include "interchange/kit/QuotedText.h"
#include "interchange/kit/TargetGlyphs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// The separator: LÖVE takes the colour of the strip's top left pixel as it, and no glyph pixel,
// white with alpha, is ever opaque magenta.
constexpr std::array<std::uint8_t, 4> Separator = {0xFF, 0x00, 0xFF, 0xFF};

// The glyphs of the strip, in order: those of codes 32 to 126 the font has, but a glyph of no
// columns, which a strip cannot hold apart from its neighbours.
std::vector<int> CodesOf(const Ttipofont1& Font) {
    std::vector<int> Codes;
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code); Letter && Letter->Width > 0)
            Codes.push_back(Code);
    return Codes;
}

// One column for the separator at the left edge, then each glyph's width and the separator after
// it: widths 5 and 3 give 1 + 6 + 4 = 11. The sum is a long long so that CheckPictureSize sees it
// before it is narrowed to int.
long long StripWidth(const Ttipofont1& Font, const std::vector<int>& Codes) {
    long long Width = 1;
    for (const int Code : Codes)
        Width += GlyphOfCode(Font, Code)->Width + 1;
    return Width;
}

// A font without rows still counts as one row high, here and in WriteLoveFiles, so the picture is
// never of height 0.
void CheckLove(const Ttipofont1& Font, const TTargetOptions&) {
    CheckPictureSize(StripWidth(Font, CodesOf(Font)), std::max(RowsOf(Font), 1),
                     "a LÖVE image font");
}

std::optional<std::string> LoveRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] { CheckLove(Font, Options); });
}

// Fills one row of the strip, four bytes a pixel, and writes the separator in every row so that it
// forms a full column. Rgba must have room for StripWidth pixels.
void FillStripRow(const Ttipofont1& Font, const std::vector<int>& Codes,
                  const TPictureColours& Colours, int Y, std::uint8_t* Rgba) {
    std::memcpy(Rgba, Separator.data(), 4);
    Rgba += 4;
    for (const int Code : Codes) {
        const TLetter& Letter = *GlyphOfCode(Font, Code);
        // Rgba moves on even below a shorter glyph's last row, which keeps the later glyphs in
        // their columns. Those pixels are not written and keep what the row buffer held. The mask
        // keeps the colour index within 0 to 3.
        for (int Column = 0; Column < Letter.Width; ++Column, Rgba += 4)
            if (Y < Letter.Height)
                std::memcpy(Rgba, Colours[Letter.Code(Column, Y) & 3].data(), 4);
        // This column both ends the glyph and starts the next one, so neighbours share a single
        // separator.
        std::memcpy(Rgba, Separator.data(), 4);
        Rgba += 4;
    }
}

void WriteLoveFiles(const std::string& FileName, const Ttipofont1& Font,
                    const TTargetOptions& Options) {
    // Must come first: the width is cast to int below.
    CheckLove(Font, Options);
    const std::vector<int> Codes = CodesOf(Font);
    const TPictureColours Colours = WhiteByBrightness();
    const std::string Picture =
        PngBytes(static_cast<int>(StripWidth(Font, Codes)), std::max(RowsOf(Font), 1),
                 [&](int Y, std::uint8_t* Rgba) { FillStripRow(Font, Codes, Colours, Y, Rgba); });
    std::string Glyphs;
    for (const int Code : Codes)
        Glyphs += static_cast<char>(Code);
    const std::filesystem::path Path(FileName);
    // The first line holds the glyphs as they are. In the call they go through QuotedText, since
    // they can include quotes and backslashes. The call names the picture without its folder.
    const std::string Text = Glyphs + "\nlove.graphics.newImageFont(" +
                             QuotedText(Path.filename().string()) + ", " + QuotedText(Glyphs) +
                             ", " + std::to_string(Options.Spacing) + ")\n";
    std::filesystem::path TextFile = Path;
    TextFile.replace_extension(".txt");
    // The text file is written from inside the picture's replacement, so that the picture takes
    // its place last.
    ReplaceWithBytes(FileName, Picture, [&] { ReplaceWithBytes(TextFile.string(), Text); });
}

} // namespace

const TFileFormat& LoveFileFormat() {
    static const TFileFormat Format{
        .Name = "love",
        .Kind = "LÖVE image font",
        .Caption = "LÖVE image font (PNG strip and its glyphs)",
        .Extensions = {".png"},
        .Use = TFormatUse::Target,
        .Options = {SpacingOption()},
        .Note = "LÖVE loads it with the call on the second line of the .txt beside it.",
        .WriteHelp =
            "OUT.png (--format love): a LÖVE image font, an 8-bit RGBA strip as high as the "
            "glyphs, holding the glyphs of codes 32 to 126 the font has at their widths, white "
            "with alpha 0, 85, 170 and 255 by brightness, each after a column of opaque magenta "
            "(FF00FF), a colour no glyph has, and the last before one; and OUT.txt beside it, "
            "the glyph string on its first line and on its second the love.graphics.newImageFont "
            "call that loads the strip, with the letter spacing as its extra spacing.",
        .Refusal = LoveRefusal,
        .Write = WriteLoveFiles};
    return Format;
}
