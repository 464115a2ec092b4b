// Saving the heaviest font against writing and flushing its bytes, and the memory the edit
// history holds after 10,000 toggles on the largest glyph.

#include "bench/BenchFonts.h"
#include "edit/EditHistory.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "platform/FileStream.h"
#include "typeface/FontFromTypeface.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>

namespace {

void SaveHeaviest(benchmark::State& State) {
    Ttipofont1 Font;
    LoadFont(BenchFonts().Heaviest, Font);
    const std::string Target = BenchFonts().Folder.PathOf("saved.ff1");
    for (auto _ : State)
        SaveFont(Target, Font);
}

// The same file's bytes written to a new file and flushed to the disk.
void WriteAndFlushHeaviest(benchmark::State& State) {
    const TBytes Bytes = BenchFonts().Folder.Read("heaviest.ff1");
    const std::string Target = BenchFonts().Folder.PathOf("written.ff1");
    for (auto _ : State) {
        std::remove(Target.c_str());
        TFileStream Stream(Target, fmCreateNew);
        Stream.Write(Bytes.data(), Bytes.size());
        Stream.Flush();
    }
}

// What the history and the heap hold after 10,000 toggles of pixels of a 255 x 255 glyph.
void HistoryOfTenThousandToggles(benchmark::State& State) {
    for (auto _ : State) {
        Ttipofont1 Font = EmptyFont(255);
        Font.Letters[0] = {TBytes(255 * 255, 0), 255, 255, true};
        const std::size_t HeapBefore = mallinfo2().uordblks;
        TEditHistory History(Font);
        for (int Toggle = 0; Toggle < 10000; ++Toggle) {
            const int Index = (Toggle * 7919) % (255 * 255);
            History.SetCode(0, Index % 255, Index / 255, Font.Letters[0].Data[Index] == 0);
            History.EndStep(0);
        }
        State.counters["HistoryBytes"] = static_cast<double>(History.Bytes());
        State.counters["HeapBytes"] = static_cast<double>(mallinfo2().uordblks - HeapBefore);
    }
}

// File > New from a typeface: 95 glyphs of DejaVu Sans at 14 pixels drawn and turned into codes.
void NewFontFromTypeface(benchmark::State& State) {
    for (auto _ : State)
        benchmark::DoNotOptimize(FontFromTypeface("DejaVu Sans", 14));
}

BENCHMARK(NewFontFromTypeface)
    ->Name("NewFontFromTypeface/DejaVuSans14")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaveHeaviest)->Name("SaveFont/Heaviest")->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteAndFlushHeaviest)
    ->Name("Floor/WriteAndFlush/Heaviest")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(HistoryOfTenThousandToggles)
    ->Name("History/TenThousandToggles")
    ->Unit(benchmark::kMillisecond);

} // namespace
