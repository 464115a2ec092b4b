#include "interchange/formats/bmfont/BmfontPage.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/PictureColours.h"
#include "interchange/kit/PngBytes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace {

constexpr int LargestPage = 4096;

// Packs the rectangles in rows of a page Width wide, Gap apart, in order of their codes; the
// height used.
int PackRows(std::vector<TBmfontChar>& Chars, int Width, int Gap) {
    int X = 0, Y = 0, RowHeight = 0;
    for (TBmfontChar& Char : Chars) {
        if (Char.Width == 0)
            continue;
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
    for (;; Page.Width *= 2) {
        const int Used = std::max(PackRows(Page.Chars, Page.Width, Page.Gap), 1);
        for (Page.Height = 1; Page.Height < Used; Page.Height *= 2) {
        }
        if (Page.Height <= Page.Width || Page.Width >= LargestPage)
            break;
    }
    CheckTargetField(Page.Height, 1, LargestPage, "the page's height", "BMFont");
}

std::string SafeFileName(const std::string& Name) {
    std::string Safe;
    for (const char Character : Name)
        Safe += std::isalnum(static_cast<unsigned char>(Character)) || Character == '-' ||
                        Character == '_' || Character == '.'
                    ? Character
                    : '_';
    return Safe.empty() ? "font" : Safe;
}

// Fills row Y of the page with the pixels of the glyphs that cross it.
void FillPageRow(const TBmfontPage& Page, const Ttipofont1& Font, const TPictureColours& Pixels,
                 int Y, std::uint8_t* Rgba) {
    for (const TBmfontChar& Char : Page.Chars) {
        if (Y < Char.Y || Y >= Char.Y + Char.Height)
            continue;
        const std::uint8_t* Codes =
            GlyphOfCode(Font, Char.Code)->RowCodes(Char.YOffset + Y - Char.Y) + Char.XOffset;
        std::uint8_t* Pixel = Rgba + std::size_t(Char.X) * 4;
        for (int Column = 0; Column < Char.Width; ++Column, Pixel += 4)
            std::memcpy(Pixel, Pixels[Codes[Column] & 3].data(), 4);
    }
}

} // namespace

std::vector<const TExportOption*> BmfontOptions() {
    return {BaseLineOption(), SpacingOption(), ColoursOption(), GutterOption()};
}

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
    Page.Gap = Options.Gutter;
    // Every level but empty is ink here: the page holds the glyphs' grey.
    const TInkRule Grey{2, {false, true, true, true}};
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code)) {
            const TInkBox Box = InkBoxOf(*Letter, Grey);
            Page.Chars.push_back({Code, 0, 0, Box.Width, Box.Height, Box.Left,
                                  Box.Height > 0 ? Box.Top : 0, Letter->Width + Options.Spacing});
        }
    PlaceChars(Page);
    return Page;
}

void WriteBmfontFiles(const std::string& FileName, const Ttipofont1& Font,
                      const TTargetOptions& Options,
                      std::string (*Describe)(const TBmfontPage& Page)) {
    const TBmfontPage Page = BmfontPageOf(Font, FileName, Options);
    const TPictureColours Pixels = Page.OwnColours ? FontsOwnColours(false) : WhiteByBrightness();
    const std::string Picture = PngBytes(Page.Width, Page.Height, [&](int Y, std::uint8_t* Rgba) {
        FillPageRow(Page, Font, Pixels, Y, Rgba);
    });
    // The page takes its place only once the description has taken its own, so that a failed
    // write leaves both files of an earlier export as they were, never a new page with an old
    // description.
    ReplaceWithBytes((std::filesystem::path(FileName).parent_path() / Page.File).string(), Picture,
                     [&] { ReplaceWithBytes(FileName, Describe(Page)); });
}
