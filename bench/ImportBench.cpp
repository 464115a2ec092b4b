// Importing the largest bitmap font a user meets, GNU Unifont (about 57,000 glyphs, as the Debian
// package xfonts-unifont ships it, compressed, and inflated as a user may keep it), against its
// floor: FreeType opening the same file and loading every glyph of it. Also X11's "fixed" 6x13,
// the most common one, and the heaviest glyphs a font brings in, 254 x 254 at 2 bits a pixel, as
// BDF and as an OpenType strike (the all-different font exported to each), against the same floor.

#include "bench/BenchFonts.h"
#include "bench/BenchGoals.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/Gunzip.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>

namespace {

const char* const Unifont = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
const char* const Fixed = "/usr/share/fonts/X11/misc/6x13.pcf.gz";

// A file made once for the benchmarks: Make writes it at the path it is given.
std::string Made(const std::string& Name, void (*Make)(const std::string& Path)) {
    static std::map<std::string, std::string> Paths;
    std::string& Path = Paths[Name];
    if (Path.empty()) {
        Path = BenchFonts().Folder.PathOf(Name);
        Make(Path);
    }
    return Path;
}

void WriteUnifontInflated(const std::string& Path) {
    const std::string Inflated = Gunzipped(WholeFile(Unifont), Unifont);
    BenchFonts().Folder.Write(std::filesystem::path(Path).filename().string(),
                              TBytes(Inflated.begin(), Inflated.end()));
}

void ExportHeaviestGlyphs(const std::string& Path) {
    Ttipofont1 Font;
    LoadFont(BenchFonts().AllDifferent(254, 254), Font);
    WriteFontFile(Path, Font);
}

struct TImportCase {
    const char* Name;
    std::string (*File)();
};

const TImportCase Cases[] = {
    {"Unifont", [] { return std::string(Unifont); }},
    {"UnifontInflated", [] { return Made("unifont.pcf", WriteUnifontInflated); }},
    {"Fixed", [] { return std::string(Fixed); }},
    {"Glyphs254x254/BDF", [] { return Made("heaviest-glyphs.bdf", ExportHeaviestGlyphs); }},
    {"Glyphs254x254/OpenType", [] { return Made("heaviest-glyphs.otb", ExportHeaviestGlyphs); }},
};

void ImportFont(benchmark::State& State, const TImportCase& Case) {
    const std::string File = Case.File();
    for (auto _ : State)
        benchmark::DoNotOptimize(ImportFontFile(File));
}

// The floor: the file read, opened by FreeType at its first strike (or as it opens), and every
// glyph of it loaded and drawn.
void FreeTypeLoadsEveryGlyph(benchmark::State& State, const TImportCase& Case) {
    const std::string File = Case.File();
    FT_Library Library;
    FT_Init_FreeType(&Library);
    for (auto _ : State) {
        const std::string Bytes = WholeFile(File);
        FT_Face Face;
        bool Loaded = FT_New_Memory_Face(Library, reinterpret_cast<const FT_Byte*>(Bytes.data()),
                                         static_cast<FT_Long>(Bytes.size()), 0, &Face) == 0;
        if (Loaded && Face->num_fixed_sizes > 0)
            Loaded = FT_Select_Size(Face, 0) == 0;
        for (FT_Long Glyph = 0; Loaded && Glyph < Face->num_glyphs; ++Glyph)
            Loaded = FT_Load_Glyph(Face, static_cast<FT_UInt>(Glyph), FT_LOAD_RENDER) == 0;
        FT_Done_Face(Face);
        if (!Loaded) {
            State.SkipWithError("FreeType cannot load every glyph of the font");
            break;
        }
    }
    FT_Done_FreeType(Library);
}

const bool Registered = [] {
    for (const TImportCase& Case : Cases) {
        const std::string Name = std::string("ImportFont/") + Case.Name;
        const std::string Floor = std::string("Floor/FreeTypeLoadsEveryGlyph/") + Case.Name;
        benchmark::RegisterBenchmark(Name.c_str(), ImportFont, Case);
        benchmark::RegisterBenchmark(Floor.c_str(), FreeTypeLoadsEveryGlyph, Case);
        AddRatioGoal(Name, Floor, 2);
    }
    return true;
}();

} // namespace
