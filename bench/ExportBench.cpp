// Every export ff1 help export lists (each format, and each option set or preset that changes the
// work), of the heaviest font of all-different glyphs it takes, written and read back as ff1
// export writes it. Beside each, in the same run, its floor: the same number of bytes written to
// a new file and flushed to the disk, as dd conv=fsync writes them; for BMFont, its page deflated
// at zlib's fastest level in the bands and on the threads its writer uses. An export is held to 3
// times its floor, BMFont to 1.5 times. A case whose export is refused, or whose font is not the
// heaviest its export takes, fails the run: a refusal is never what is timed.

#include "bench/BenchFonts.h"
#include "bench/BenchGoals.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/PngBytes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <unistd.h>
#include <zlib.h>

namespace {

enum class TFloor { WriteAndFlush, DeflatePage };

struct TExportCase {
    const char* Format;
    // The options, as ff1 export takes them.
    std::vector<std::string> Words;
    // The glyphs of the heaviest all-different font the export takes: one row more is refused.
    int Width;
    int Rows;
    TFloor Floor = TFloor::WriteAndFlush;
};

const TExportCase Cases[] = {
    {"bdf", {}, 255, 255},
    {"bdf", {"--bits", "1"}, 255, 255},
    {"text", {}, 255, 255},
    // LVGL's bitmap index reaches 1 MiB, which the glyphs of codes 32 to 126 fill at 2 bits.
    {"lvgl", {}, 255, 175},
    {"lvgl-bin", {}, 255, 255},
    // GFX's bitmap offsets reach 64 KiB, at 1 bit a pixel.
    {"gfx", {}, 255, 21},
    // A strike holds 254 rows.
    {"otb", {}, 255, 254},
    {"otb", {"--bits", "1"}, 255, 254},
    // kbd's tools load 65,536 bytes: 256 glyphs of 254 bytes, a byte a row of 8 pixels.
    {"psf", {}, 8, 254},
    {"bmfont", {}, 255, 255, TFloor::DeflatePage},
    {"bmfont-xml", {}, 255, 255, TFloor::DeflatePage},
    // A C array holds 254 rows; glcd's cell 8, a ThingPulse glyph 255 bytes of columns of 8 rows,
    // Zephyr's cell 248 rows in whole bytes.
    {"c", {}, 255, 254},
    {"c", {"--bits", "2"}, 255, 254},
    {"c", {"--scan", "pages"}, 255, 254},
    {"c", {"--scan", "columns"}, 255, 254},
    {"c", {"--pad", "none"}, 255, 254},
    {"c", {"--range", "0-255"}, 255, 254},
    {"c", {"--preset", "waveshare"}, 255, 254},
    {"c", {"--preset", "glcd"}, 255, 8},
    {"c", {"--preset", "thingpulse"}, 255, 8},
    {"c", {"--preset", "zephyr-cfb"}, 255, 248},
};

std::string CaseName(const TExportCase& Case) {
    std::string Name = Case.Format;
    for (const std::string& Word : Case.Words)
        Name += " " + Word;
    return Name + "/128x" + std::to_string(Case.Width) + "x" + std::to_string(Case.Rows);
}

const TFileFormat& FormatOf(const TExportCase& Case) {
    return *FormatNamed(Case.Format, FileFormats());
}

// The options as ff1 export reads them: the format's first depth unless told another, and the
// font's family its file's name.
TTargetOptions OptionsOf(const TExportCase& Case, const std::string& FontFile) {
    const TFileFormat& Format = FormatOf(Case);
    TTargetOptions Options;
    Options.Bits = Format.Bits.front();
    for (std::size_t At = 0; At < Case.Words.size(); ++At) {
        const std::string& Flag = Case.Words[At];
        for (const TExportOption* Option : ExportOptions())
            if (std::find(Option->Flags.begin(), Option->Flags.end(), Flag) !=
                Option->Flags.end()) {
                const std::string Value = TakesAValue(*Option) ? Case.Words[++At] : "";
                if (const auto Complaint =
                        ReadExportOption(*Option, Flag, Value, Format.Presets, Options))
                    throw EFontError(*Complaint);
            }
    }
    Options.Family = std::filesystem::path(FontFile).stem().string();
    return Options;
}

Ttipofont1 Loaded(const std::string& FontFile) {
    Ttipofont1 Font;
    LoadFont(FontFile, Font);
    return Font;
}

// The rows of a page as its writer deflated them, each after its filter byte: the IDAT of the
// PNG inflated.
struct TPageRows {
    std::string Rows;
    std::size_t RowBytes = 0;
};

TPageRows PageRowsOf(const std::string& Png) {
    auto BigEndian = [&](std::size_t At) {
        std::uint32_t Value = 0;
        for (std::size_t Byte = At; Byte < At + 4; ++Byte)
            Value = Value << 8 | static_cast<unsigned char>(Png[Byte]);
        return Value;
    };
    // The signature, then IHDR's length and type, its width and its height.
    const std::size_t Width = BigEndian(16), Height = BigEndian(20);
    std::string Deflated;
    for (std::size_t At = 8; At + 8 <= Png.size(); At += 12 + BigEndian(At))
        if (Png.compare(At + 4, 4, "IDAT") == 0)
            Deflated += Png.substr(At + 8, BigEndian(At));
    TPageRows Page{std::string((Width * 4 + 1) * Height, '\0'), Width * 4 + 1};
    uLongf Size = Page.Rows.size();
    if (uncompress(reinterpret_cast<Bytef*>(Page.Rows.data()), &Size,
                   reinterpret_cast<const Bytef*>(Deflated.data()), Deflated.size()) != Z_OK ||
        Size != Page.Rows.size())
        throw EFontError("The page of the BMFont export does not inflate.");
    return Page;
}

// A case made ready once: its font and options, where it writes, and what it wrote, or why it
// measures nothing.
struct TPrepared {
    const TFileFormat* Format = nullptr;
    Ttipofont1 Font;
    TTargetOptions Options;
    std::string Target;
    std::string Unmeasured;
    // The bytes of every file the export wrote.
    std::size_t Bytes = 0;
    // For a BMFont, its page.
    TPageRows Page;
};

// The files an export to Target writes: Target, and a BMFont's page beside it.
std::vector<std::string> FilesOf(const TPrepared& Case) {
    std::vector<std::string> Files = {Case.Target};
    const std::filesystem::path Page = std::filesystem::path(Case.Target).replace_extension("");
    if (std::filesystem::exists(Page.string() + "_0.png"))
        Files.push_back(Page.string() + "_0.png");
    return Files;
}

TPrepared Prepare(int Index) {
    const TExportCase& Case = Cases[Index];
    TPrepared Prepared;
    Prepared.Format = &FormatOf(Case);
    const std::string& FontFile = BenchFonts().AllDifferent(Case.Width, Case.Rows);
    Prepared.Font = Loaded(FontFile);
    Prepared.Options = OptionsOf(Case, FontFile);
    Prepared.Target = BenchFonts().Folder.PathOf("export-" + std::to_string(Index) +
                                                 Prepared.Format->Extensions.front());
    try {
        Prepared.Format->Write(Prepared.Target, Prepared.Font, Prepared.Options);
    } catch (const EFontError& Refused) {
        Prepared.Unmeasured = "the export is refused: " + Refused.Message;
        return Prepared;
    }
    if (Case.Rows < 255 && Prepared.Format->Refusal) {
        const std::string& Heavier = BenchFonts().AllDifferent(Case.Width, Case.Rows + 1);
        if (!Prepared.Format->Refusal(Loaded(Heavier), OptionsOf(Case, Heavier)))
            Prepared.Unmeasured = "the export takes a font of a row more, which is heavier";
    }
    for (const std::string& File : FilesOf(Prepared))
        Prepared.Bytes += WholeFile(File).size();
    if (Case.Floor == TFloor::DeflatePage)
        Prepared.Page = PageRowsOf(WholeFile(FilesOf(Prepared).back()));
    return Prepared;
}

const TPrepared& Prepared(int Index) {
    static std::map<int, std::unique_ptr<TPrepared>> Made;
    std::unique_ptr<TPrepared>& Case = Made[Index];
    if (!Case)
        Case = std::make_unique<TPrepared>(Prepare(Index));
    return *Case;
}

bool Measurable(benchmark::State& State, int Index) {
    const TPrepared& Case = Prepared(Index);
    if (Case.Unmeasured.empty())
        return true;
    ReportUnmeasured(CaseName(Cases[Index]), Case.Unmeasured);
    State.SkipWithError(Case.Unmeasured.c_str());
    return false;
}

void Export(benchmark::State& State, int Index) {
    if (!Measurable(State, Index))
        return;
    const TPrepared& Case = Prepared(Index);
    for (auto _ : State)
        Case.Format->Write(Case.Target, Case.Font, Case.Options);
    State.counters["bytes"] = static_cast<double>(Case.Bytes);
}

// The export's bytes written to a file and flushed, as dd conv=fsync does.
void WriteAndFlush(benchmark::State& State, int Index) {
    if (!Measurable(State, Index))
        return;
    const TPrepared& Case = Prepared(Index);
    const std::string Bytes(Case.Bytes, 'x');
    const std::string Path = BenchFonts().Folder.PathOf("floor-" + std::to_string(Index));
    for (auto _ : State) {
        const int Handle = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (std::size_t Done = 0; Done < Bytes.size();) {
            const ssize_t Put = ::write(Handle, Bytes.data() + Done, Bytes.size() - Done);
            if (Put <= 0) {
                State.SkipWithError("the floor's file cannot be written");
                break;
            }
            Done += static_cast<std::size_t>(Put);
        }
        ::fsync(Handle);
        ::close(Handle);
    }
}

// Rows deflated as a band of the page: raw deflate, flushed to a byte for the next band's blocks,
// or finished for the last; the bytes it made.
std::size_t DeflatedBand(const char* Rows, std::size_t Size, bool Last) {
    z_stream Stream{};
    deflateInit2(&Stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::vector<Bytef> Out(deflateBound(&Stream, static_cast<uLong>(Size)) + 16);
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Rows));
    Stream.avail_in = static_cast<uInt>(Size);
    Stream.next_out = Out.data();
    Stream.avail_out = static_cast<uInt>(Out.size());
    deflate(&Stream, Last ? Z_FINISH : Z_SYNC_FLUSH);
    const std::size_t Made = Stream.total_out;
    deflateEnd(&Stream);
    return Made;
}

// The page deflated in the writer's bands, the first on the calling thread and each other on a
// thread of its own, as the writer deflates it.
void DeflatePage(benchmark::State& State, int Index) {
    if (!Measurable(State, Index))
        return;
    const TPrepared& Case = Prepared(Index);
    const std::string& Rows = Case.Page.Rows;
    const std::size_t BandBytes =
        std::max<std::size_t>(1, PngBandBytes / Case.Page.RowBytes) * Case.Page.RowBytes;
    for (auto _ : State) {
        std::vector<std::future<std::size_t>> Bands;
        for (std::size_t First = 0; First < Rows.size(); First += BandBytes) {
            const std::size_t Size = std::min(BandBytes, Rows.size() - First);
            Bands.push_back(std::async(First == 0 ? std::launch::deferred : std::launch::async,
                                       DeflatedBand, Rows.data() + First, Size,
                                       First + Size == Rows.size()));
        }
        std::size_t Made = 0;
        for (std::future<std::size_t>& Band : Bands)
            Made += Band.get();
        benchmark::DoNotOptimize(Made);
    }
}

// The heaviest font of one shared bitmap, written whole by an export that no case above measures
// beside a floor (the pictures): timed against its goal alone, and a refusal fails the run.
void ExportHeaviest(benchmark::State& State, const TFileFormat* Format) {
    Ttipofont1 Font;
    LoadFont(BenchFonts().Heaviest, Font);
    const std::string Target = BenchFonts().Folder.PathOf("export" + Format->Extensions.front());
    try {
        Format->Write(Target, Font, {});
    } catch (const EFontError& Refused) {
        const std::string Reason = "the export is refused: " + Refused.Message;
        ReportUnmeasured("Export/" + Format->Name + "/Heaviest", Reason);
        State.SkipWithError(Reason.c_str());
        return;
    }
    for (auto _ : State)
        Format->Write(Target, Font, {});
}

bool HasCase(const TFileFormat& Format) {
    return std::any_of(std::begin(Cases), std::end(Cases),
                       [&](const TExportCase& Case) { return Format.Name == Case.Format; });
}

const bool Registered = [] {
    for (const TFileFormat* Format : FileFormats())
        if (Format->Write && !HasCase(*Format))
            benchmark::RegisterBenchmark(("Export/" + Format->Name + "/Heaviest").c_str(),
                                         ExportHeaviest, Format)
                ->Unit(benchmark::kMillisecond);
    for (int Index = 0; Index < static_cast<int>(std::size(Cases)); ++Index) {
        const std::string Name = CaseName(Cases[Index]);
        const bool Page = Cases[Index].Floor == TFloor::DeflatePage;
        const std::string Floor = (Page ? "Floor/DeflatePage/" : "Floor/WriteAndFlush/") + Name;
        benchmark::RegisterBenchmark(("Export/" + Name).c_str(), Export, Index)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(Floor.c_str(), Page ? DeflatePage : WriteAndFlush, Index)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        AddRatioGoal("Export/" + Name + "/real_time", Floor + "/real_time", Page ? 1.5 : 3);
    }
    return true;
}();

} // namespace
