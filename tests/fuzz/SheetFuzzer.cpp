// One fuzz input is a picture of glyphs a user might open, a PNG file of any kind, or the .import
// file of a Godot image font beside a picture. A picture is refused with the reason, or cut by each
// layout (grids of several cells, zooms, margins and gutters, a strip, and the layout the window
// starts from) into a font FF_1 can hold, or refused with a font error; an .import file is read as
// Godot's importer reads it and cuts the picture beside it the same way, or is refused so.

#include "font/FontError.h"
#include "interchange/kit/PictureSheets.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/HoldableFont.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Folder;

// A picture of 4 x 3 cells of 8 x 6 pixels, white pixels on black here and there, which the
// .import files cut.
TRgbaPicture Beside() {
    TRgbaPicture Picture{32, 18, std::vector<std::uint8_t>(32 * 18 * 4, 0)};
    for (int At = 0; At < 32 * 18; At += 3)
        for (int Channel = 0; Channel < 4; ++Channel)
            Picture.Rgba[std::size_t(At) * 4 + Channel] = At % 7 ? 255 : 85;
    return Picture;
}

void CutOrRefuse(const std::string& FileName, const TRgbaPicture& Picture,
                 const TImportOptions& Options) {
    try {
        CheckHoldable(CutSheet(FileName, Picture, Options).Imported.Font);
    } catch (const EFontError&) {
    }
}

std::vector<TImportOptions> Layouts() {
    std::vector<TImportOptions> Each;
    for (const auto& [Width, Height, Zoom, Margin, Gutter] :
         {std::array{4, 4, 1, 0, 0}, std::array{3, 5, 1, 1, 1}, std::array{4, 2, 2, 0, 3},
          std::array{1, 1, 1, 0, 0}}) {
        TImportOptions Grid;
        Grid.GridWidth = Width;
        Grid.GridHeight = Height;
        Grid.Zoom = Zoom;
        Grid.Margin = Margin;
        Grid.Gutter = Gutter;
        Each.push_back(Grid);
        Grid.Fixed = true;
        Grid.FirstCode = 0;
        Each.push_back(Grid);
    }
    TImportOptions Strip;
    Strip.Strip = true;
    Each.push_back(Strip);
    Strip.Zoom = 2;
    Each.push_back(Strip);
    return Each;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char Template[] = "/tmp/tessolvane-sheet-fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(Template) != nullptr);
    Folder = Template;
    std::atexit([] { std::filesystem::remove_all(Folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    const std::string Picture = Folder + "/in.png";
    std::filesystem::remove(Picture + ".import");
    if (!Bytes.starts_with("\x89PNG")) {
        std::ofstream(Picture + ".import", std::ios::binary) << Bytes;
        CutOrRefuse(Picture, Beside(), {});
        return 0;
    }
    TRgbaPicture Read;
    if (const auto Reason = DecodePng(Bytes, Read)) {
        FUZZ_CHECK(!Reason->empty());
        return 0;
    }
    FUZZ_CHECK(Read.Rgba.size() == std::size_t(Read.Width) * Read.Height * 4);
    for (const TImportOptions& Options : Layouts())
        CutOrRefuse(Picture, Read, Options);
    CutOrRefuse(Picture, Read, SheetOptionsToStart(Picture, Read));
    return 0;
}
