// Loading a font, against reading its file or filling a buffer of its size.

#include "bench/BenchFonts.h"
#include "font/FontReader.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Font is kept across iterations, so every load after the first goes into an already filled font.
void LoadFontOf(benchmark::State& State, const std::string& Path) {
    Ttipofont1 Font;
    for (auto _ : State) {
        LoadFont(Path, Font);
        benchmark::DoNotOptimize(Font.Letters[127].Data.data());
    }
}

// Open, read every byte into memory, close.
void ReadFileOf(benchmark::State& State, const std::string& Path) {
    // Allocated once, outside the timing. The loop makes a single read call, so a file has to fit
    // in this 1 MiB to be read whole.
    std::vector<char> Bytes(1 << 20);
    for (auto _ : State) {
        const int Handle = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t Got = ::read(Handle, Bytes.data(), Bytes.size());
        ::close(Handle);
        benchmark::DoNotOptimize(Got);
    }
}

void FillBuffer(benchmark::State& State, std::size_t Size) {
    const auto Buffer = std::make_unique<std::uint8_t[]>(Size);
    for (auto _ : State) {
        std::memset(Buffer.get(), 3, Size);
        benchmark::DoNotOptimize(Buffer.get());
        // Makes the compiler treat the filled memory as read, so that it cannot drop the memset.
        benchmark::ClobberMemory();
    }
}

// The captured argument is evaluated when the benchmark runs, not at registration, so the font
// files are not written during static initialisation.
BENCHMARK_CAPTURE(LoadFontOf, Sample, BenchFonts().Sample)->Name("LoadFont/Sample");
BENCHMARK_CAPTURE(ReadFileOf, Sample, BenchFonts().Sample)->Name("Floor/ReadFile/Sample");
BENCHMARK_CAPTURE(LoadFontOf, Heaviest, BenchFonts().Heaviest)->Name("LoadFont/Heaviest");
// One byte for each pixel of 128 slots of 255 x 255: 8,323,200 bytes.
BENCHMARK_CAPTURE(FillBuffer, Heaviest, std::size_t{128} * 255 * 255)
    ->Name("Floor/FillBuffer/Heaviest");

} // namespace
