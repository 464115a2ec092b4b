// Importing the largest bitmap font a user meets, GNU Unifont (about 57,000 glyphs, as the Debian
// package xfonts-unifont ships it), against its floor: FreeType opening the same file and loading
// every glyph of it. Also X11's "fixed" 6x13, the most common one.

#include "interchange/FileFormats.h"
#include "interchange/kit/FileBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <benchmark/benchmark.h>

namespace {

const char* const Unifont = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
const char* const Fixed = "/usr/share/fonts/X11/misc/6x13.pcf.gz";

void ImportFont(benchmark::State& State, const char* FileName) {
    for (auto _ : State)
        benchmark::DoNotOptimize(ImportFontFile(FileName));
}

// The floor: the file read, opened by FreeType, and every glyph of it loaded and drawn.
void FreeTypeLoadsEveryGlyph(benchmark::State& State, const char* FileName) {
    FT_Library Library;
    FT_Init_FreeType(&Library);
    for (auto _ : State) {
        const std::string Bytes = WholeFile(FileName);
        FT_Face Face;
        FT_New_Memory_Face(Library, reinterpret_cast<const FT_Byte*>(Bytes.data()),
                           static_cast<FT_Long>(Bytes.size()), 0, &Face);
        for (FT_Long Glyph = 0; Glyph < Face->num_glyphs; ++Glyph)
            FT_Load_Glyph(Face, static_cast<FT_UInt>(Glyph), FT_LOAD_RENDER);
        FT_Done_Face(Face);
    }
    FT_Done_FreeType(Library);
}

BENCHMARK_CAPTURE(ImportFont, Unifont, Unifont)->Name("ImportFont/Unifont");
BENCHMARK_CAPTURE(FreeTypeLoadsEveryGlyph, Unifont, Unifont)
    ->Name("Floor/FreeTypeLoadsEveryGlyph/Unifont");
BENCHMARK_CAPTURE(ImportFont, Fixed, Fixed)->Name("ImportFont/Fixed");
BENCHMARK_CAPTURE(FreeTypeLoadsEveryGlyph, Fixed, Fixed)
    ->Name("Floor/FreeTypeLoadsEveryGlyph/Fixed");

} // namespace
