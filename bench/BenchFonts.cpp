/*
 * Writes the fixed fonts when the set is first asked for, and fonts of all-different glyphs per
 * size on demand; callers get paths, not fonts.
 */
#include "bench/BenchFonts.h"

#include <fstream>
#include <iterator>

namespace {

TBytes ReadWhole(const std::string& Path) {
    std::ifstream File(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// Pixels with an even X + Y are set, their codes cycling: sums 0, 2, 4 give 1, 3, 2.
TFontBuilder HalfSet(int Width, int Height) {
    TRows Rows(Height, std::vector<std::uint8_t>(Width, 0));
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Rows[Y][X] = static_cast<std::uint8_t>((X + Y) % 2 == 0 ? 1 + (X + Y) % 3 : 0);
    return TFontBuilder().Height(static_cast<std::uint8_t>(Height)).Glyph(0, Rows);
}

} // namespace

TBenchFonts::TBenchFonts() {
    Sample = Folder.Write("sample.ff1", ReadWhole(TESSOLVANE_SAMPLE_FONT));
    Heaviest = Folder.Write("heaviest.ff1", HeaviestFont().Build());
    Wide = Folder.Write("wide.ff1", HalfSet(100, 12).Build());
    Narrow = Folder.Write("narrow.ff1", HalfSet(8, 12).Build());
    Square = Folder.Write("square.ff1", HalfSet(100, 100).Build());
    Largest = Folder.Write(
        "largest.ff1", TFontBuilder()
                           .Height(TallestGlyph)
                           .Glyph(0, TRows(TallestGlyph, std::vector<std::uint8_t>(WidestGlyph, 0)))
                           .Build());
}

const std::string& TBenchFonts::AllDifferent(int Width, int Rows) const {
    // A size not asked for before gets an empty path here, which marks its file as unwritten.
    // Later insertions into the map leave the returned reference valid.
    std::string& Path = AllDifferentFonts[{Width, Rows}];
    if (Path.empty())
        Path =
            Folder.Write("different-" + std::to_string(Width) + "x" + std::to_string(Rows) + ".ff1",
                         AllDifferentFont(Width, Rows).Build());
    return Path;
}

const TBenchFonts& BenchFonts() {
    // Built on the first call, so benchmarks registered during static initialization can already
    // use the paths.
    static const TBenchFonts Fonts;
    return Fonts;
}
