// A PNG sheet of 4096 x 4096 pixels imported as ff1 import reads it: the file read, its picture
// decoded and cut, and the glyphs made into a font; each must take under 100 ms. Two sheets: the
// font of 127 glyphs of 128 x 64 pixels exported in 8 columns at a zoom of 4 (every cell comes
// in), and a picture drawn at full size in 16 x 16 cells of 256 pixels from code 0 (each glyph cut
// at 255 columns and 254 rows, the cells past code 126 counted). The decoding alone is timed
// beside them.

#include "bench/BenchFonts.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/PngBytes.h"
#include "platform/PngPicture.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// A level of a glyph's pixel that changes often enough that the picture does not pack away.
std::uint8_t LevelAt(int X, int Y, int Code) {
    const unsigned Hash = static_cast<unsigned>(X) * 73856093u ^
                          static_cast<unsigned>(Y) * 19349663u ^
                          static_cast<unsigned>(Code) * 83492791u;
    return static_cast<std::uint8_t>((Hash >> 7) % 4);
}

struct TSheets {
    TSheets() {
        Ttipofont1 Font = EmptyFont(64);
        for (int Code = 0; Code <= 126; ++Code) {
            TLetter Letter{std::vector<std::uint8_t>(128 * 64), 128, 64, true};
            for (int Y = 0; Y < 64; ++Y)
                for (int X = 0; X < 128; ++X)
                    Letter.Code(X, Y) = LevelAt(X, Y, Code);
            PlaceGlyph(Font, SlotOfCode(Code), std::move(Letter));
        }
        TTargetOptions Options;
        Options.Columns = 8;
        Options.Zoom = 4;
        Options.SheetFirstCode = 0;
        Options.Gutter = 0;
        Exported = BenchFonts().Folder.PathOf("exported-4096.png");
        WriteFontFile(Exported, Font, Options);
        Drawn = BenchFonts().Folder.PathOf("drawn-4096.png");
        static const std::array<std::uint8_t, 4> Colours[4] = {
            {0, 0, 0, 255}, {255, 255, 255, 255}, {128, 128, 128, 255}, {192, 192, 192, 255}};
        ReplaceWithBytes(Drawn, PngBytes(4096, 4096, [](int Y, std::uint8_t* Rgba) {
                             for (int X = 0; X < 4096; ++X)
                                 std::memcpy(Rgba + X * 4, Colours[LevelAt(X / 3, Y / 3, 0)].data(),
                                             4);
                         }));
    }

    std::string Exported;
    std::string Drawn;
};

const TSheets& Sheets() {
    static const TSheets Made;
    return Made;
}

void ImportSheet(benchmark::State& State, bool Drawn) {
    const std::string& File = Drawn ? Sheets().Drawn : Sheets().Exported;
    TImportOptions Options;
    Options.FirstCode = 0;
    Options.GridWidth = Drawn ? 256 : 512;
    Options.GridHeight = 256;
    Options.Zoom = Drawn ? 1 : 4;
    for (auto _ : State) {
        const TImported Read = ImportFontFile(File, Options);
        State.counters["placed"] = Read.Report.Placed;
    }
}

void DecodeSheet(benchmark::State& State, bool Drawn) {
    const std::string Bytes = WholeFile(Drawn ? Sheets().Drawn : Sheets().Exported);
    State.counters["file_bytes"] = static_cast<double>(Bytes.size());
    for (auto _ : State) {
        TRgbaPicture Picture;
        benchmark::DoNotOptimize(DecodePng(Bytes, Picture));
    }
}

BENCHMARK_CAPTURE(ImportSheet, Exported, false)
    ->Name("SheetImport/4096x4096/Exported")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportSheet, Drawn, true)
    ->Name("SheetImport/4096x4096/Drawn")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeSheet, Exported, false)
    ->Name("SheetDecode/4096x4096/Exported")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeSheet, Drawn, true)
    ->Name("SheetDecode/4096x4096/Drawn")
    ->Unit(benchmark::kMillisecond);

} // namespace
