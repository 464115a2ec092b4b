/*
 * Lays a font's glyphs out on one page and writes that page as a PNG beside a description of it.
 * BmfontPageOf gathers the glyph boxes and has PlaceChars choose the page's size and each box's
 * place; PagePixels then goes back to the font to paint those boxes. WriteBmfontFiles runs both
 * and takes the description from the caller's Describe, so formats that differ only in their text
 * can share the page.
 */
#include "interchange/BmfontPage.h"

#include "interchange/FileBytes.h"
#include "interchange/PngBytes.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// The gap between glyphs on the page, so that no sampling reaches a neighbour's pixels.
constexpr int Gap = 1;
constexpr int LargestPage = 4096;

// The editor's colours of the pixel codes, for a page of the font's own colours.
constexpr TColor OwnColourOfCode[4] = {clBlack, clWhite, clGray, clSilver};

// Packs the rectangles in rows of a page Width wide, in order of their codes; the height used.
int PackRows(std::vector<TBmfontChar>& Chars, int Width) {
    int X = 0, Y = 0, RowHeight = 0;
    for (TBmfontChar& Char : Chars) {
        // A glyph without width keeps the place 0, 0 it was given and takes no gap.
        if (Char.Width == 0)
            continue;
        // The gap after the last glyph of a row need not fit. On a page 64 wide, three glyphs 30
        // wide and 10 high go to X 0, to X 31 (31 + 30 = 61) and, as 62 + 30 passes 64, to X 0 of
        // a row at Y 11.
        if (X > 0 && X + Char.Width > Width) {
            X = 0;
            Y += RowHeight + Gap;
            RowHeight = 0;
        }
        Char.X = X;
        Char.Y = Y;
        X += Char.Width + Gap;
        RowHeight = std::max(RowHeight, Char.Height);
    }
    return Y + RowHeight;
}

// The smallest square-ish page of powers of two that holds every rectangle.
void PlaceChars(TBmfontPage& Page) {
    int Widest = 1;
    for (const TBmfontChar& Char : Page.Chars)
        Widest = std::max(Widest, Char.Width);
    for (Page.Width = 64; Page.Width < Widest; Page.Width *= 2) {
    }
    // Packs afresh at each width, overwriting the places of the pass before. If 64 wide needs 70
    // rows, the height becomes 128, more than the width, so 128 wide is tried next.
    for (;; Page.Width *= 2) {
        const int Used = std::max(PackRows(Page.Chars, Page.Width), 1);
        for (Page.Height = 1; Page.Height < Used; Page.Height *= 2) {
        }
        if (Page.Height <= Page.Width || Page.Width >= LargestPage)
            break;
    }
    CheckTargetField(Page.Height, 1, LargestPage, "the page's height", "BMFont");
}

// Works byte by byte, so a character of several bytes may become several underscores; "My Font"
// gives "My_Font".
std::string SafeFileName(const std::string& Name) {
    std::string Safe;
    for (const char Character : Name)
        Safe += std::isalnum(static_cast<unsigned char>(Character)) || Character == '-' ||
                        Character == '_' || Character == '.'
                    ? Character
                    : '_';
    return Safe.empty() ? "font" : Safe;
}

std::vector<std::uint8_t> PagePixels(const TBmfontPage& Page, const Ttipofont1& Font) {
    std::vector<std::uint8_t> Rgba(std::size_t(Page.Width) * Page.Height * 4, 0);
    for (const TBmfontChar& Char : Page.Chars) {
        // The page must come from this same font, since the glyph found for the code is used
        // without a test for null.
        const TLetter& Letter = *GlyphOfCode(Font, Char.Code);
        for (int Row = 0; Row < Char.Height; ++Row)
            for (int Column = 0; Column < Char.Width; ++Column) {
                const std::uint8_t Code =
                    Letter.Code(Char.XOffset + Column, Char.YOffset + Row) & 3;
                std::uint8_t* Pixel =
                    &Rgba[(std::size_t(Char.Y + Row) * Page.Width + Char.X + Column) * 4];
                const TColor Colour = Page.OwnColours ? OwnColourOfCode[Code] : clWhite;
                Pixel[0] = static_cast<std::uint8_t>(Colour >> 16);
                Pixel[1] = static_cast<std::uint8_t>(Colour >> 8);
                Pixel[2] = static_cast<std::uint8_t>(Colour);
                // On a white page the brightness goes into the alpha, 85 for each step, so that 3
                // gives 255.
                Pixel[3] = Page.OwnColours ? 255 : BrightnessOfCode[Code] * 85;
            }
    }
    return Rgba;
}

} // namespace

const char* const BmfontSamplingNote =
    "The engine must sample the page with nearest filtering (no smoothing, no mipmaps), or the "
    "pixels blur.";

TBmfontPage BmfontPageOf(const Ttipofont1& Font, const std::string& FileName,
                         const TTargetOptions& Options) {
    const std::filesystem::path Path(FileName);
    TBmfontPage Page;
    Page.Face = Options.Family.empty() ? Path.stem().string() : Options.Family;
    Page.File = SafeFileName(Path.stem().string()) + "_0.png";
    Page.LineHeight = RowsOf(Font);
    Page.Base = Page.LineHeight - BaseLineOf(Font, Options);
    Page.OwnColours = Options.OwnColours;
    // Every level but empty is ink here: the page holds the glyphs' grey.
    const TInkRule Grey{2, {false, true, true, true}};
    for (const TTargetGlyph& Glyph : TargetGlyphsOf(Font, Grey, Options.Spacing))
        Page.Chars.push_back({Glyph.Code, 0, 0, Glyph.Box.Width, Glyph.Box.Height, Glyph.Box.Left,
                              Glyph.Box.Height > 0 ? Glyph.Box.Top : 0, Glyph.Advance});
    PlaceChars(Page);
    return Page;
}

void WriteBmfontFiles(const std::string& FileName, const Ttipofont1& Font,
                      const TTargetOptions& Options,
                      std::string (*Describe)(const TBmfontPage& Page)) {
    const TBmfontPage Page = BmfontPageOf(Font, FileName, Options);
    const std::string Picture = PngBytes(Page.Width, Page.Height, PagePixels(Page, Font));
    // The picture goes first, into the directory of FileName: if writing it raises an error, the
    // description that names it is not replaced.
    ReplaceWithBytes((std::filesystem::path(FileName).parent_path() / Page.File).string(), Picture);
    ReplaceWithBytes(FileName, Describe(Page));
}
