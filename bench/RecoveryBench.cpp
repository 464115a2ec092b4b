// Writing the recovery file of the heaviest font, as the editor does two seconds after an edit:
// the record packed, written beside the last one, flushed and renamed over it.

#include "bench/BenchFonts.h"
#include "font/FontReader.h"
#include "recovery/RecoveryFile.h"

#include <benchmark/benchmark.h>

namespace {

void RecoveryWriteHeaviest(benchmark::State& State) {
    TRecoveryRecord Record;
    LoadFont(BenchFonts().Heaviest, Record.Font);
    Record.FileName = BenchFonts().Heaviest;
    const std::string Target = BenchFonts().Folder.PathOf("heaviest.recovery");
    for (auto _ : State)
        WriteRecoveryFile(Target, Record);
}

BENCHMARK(RecoveryWriteHeaviest)->Name("RecoveryWrite/Heaviest")->Unit(benchmark::kMillisecond);

} // namespace
