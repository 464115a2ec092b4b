// Every export of the heaviest font (128 slots of 255 x 255), written whole as ff1 export writes
// it, or refused where a format's fields cannot hold it; each must take under 50 ms.

#include "bench/BenchFonts.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"

#include <benchmark/benchmark.h>

namespace {

void ExportHeaviest(benchmark::State& State, const TFileFormat* Format) {
    Ttipofont1 Font;
    LoadFont(BenchFonts().Heaviest, Font);
    const std::string Target = BenchFonts().Folder.PathOf("export" + Format->Extensions.front());
    for (auto _ : State) {
        try {
            Format->Write(Target, Font, {});
        } catch (const EFontError&) {
            State.counters["refused"] = 1;
        }
    }
}

const bool Registered = [] {
    for (const TFileFormat* Format : FileFormats())
        if (Format->Write)
            benchmark::RegisterBenchmark(("Export/" + Format->Name + "/Heaviest").c_str(),
                                         ExportHeaviest, Format)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
