// The design check: ff1 lint's check of the heaviest font with no target and for targets of each
// kind, and View > Design check's update after a pixel edit, beside a click in the glyph editor.

#include "bench/BenchFonts.h"
#include "check/DesignCheck.h"
#include "editor/views/DesignCheckForm.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The whole check of the heaviest font: every glyph scanned, every rule over several, and the
// target's refusal (the heaviest font is refused by gfx) as lint tells it.
void Lint(benchmark::State& State, const char* Format, int Bits, const char* Palette) {
    Ttipofont1 Font;
    LoadFont(BenchFonts().Heaviest, Font);
    TDesignTarget Target;
    Target.Format = Format ? FormatNamed(Format, FileFormats()) : nullptr;
    Target.Options.Bits = Bits;
    Target.Palette = Palette ? DevicePaletteNamed(Palette) : nullptr;
    std::size_t Found = 0;
    for (auto _ : State) {
        const std::vector<TDesignFinding> Findings = DesignFindings(Font, Target);
        Found = Findings.size();
        benchmark::DoNotOptimize(Found);
    }
    State.counters["findings"] = static_cast<double>(Found);
}

// A pixel of Slot toggled through a document's history and told as its cells: the watch checks
// the glyph again, the design check window compares its list (repainting it when it changed)
// and its status bar counts. The document is one of its own, so that no glyph view repaints.
void DesignCheckUpdate(benchmark::State& State, const std::string& Path, int Slot, TCell Cell) {
    TFontDocument Document;
    LoadFont(Path, Document.Font);
    Document.History.Clear();
    Document.SelectedSlot = Slot;
    TDesignWatch Watch(Document);
    TDesignCheckForm Window(Document, Watch);
    Window.Show();
    QCoreApplication::processEvents();
    const TLetter& Letter = Document.Font.Letters[Slot];
    for (auto _ : State) {
        Document.History.SetCode(Slot, Cell.Column, Cell.Row,
                                 Letter.Code(Cell.Column, Cell.Row) == 0 ? 1 : 0);
        Document.History.EndStep(Slot);
        Document.Views.CellsChanged(Slot, {Cell.Column, Cell.Row, Cell.Column + 1, Cell.Row + 1});
        QCoreApplication::processEvents();
    }
    State.counters["findings"] = Watch.Check().Count();
}

} // namespace

BENCHMARK_CAPTURE(Lint, NoTarget, nullptr, 2, nullptr)
    ->Name("Lint/Heaviest")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lint, Gfx, "gfx", 1, nullptr)
    ->Name("Lint/gfx/Heaviest")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lint, Psf, "psf", 1, nullptr)
    ->Name("Lint/psf/Heaviest")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lint, OtbOneBit, "otb", 1, nullptr)
    ->Name("Lint/otb-bits-1/Heaviest")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lint, Panel, nullptr, 2, "oled-white")
    ->Name("Lint/oled-white/Heaviest")
    ->Unit(benchmark::kMillisecond);
// The pixel (2, 3) of the 8 x 12 glyph the click case toggles: the findings stay as they were.
BENCHMARK_CAPTURE(DesignCheckUpdate, Narrow, BenchFonts().Narrow, 0, TCell{2, 3})
    ->Name("DesignCheckUpdate/8x12");
// A pixel of the sample's "A" away from its ink: a stray pixel comes and goes, and the list with
// it.
BENCHMARK_CAPTURE(DesignCheckUpdate, Stray, BenchFonts().Sample, SlotOfCode('A'), TCell{0, 0})
    ->Name("DesignCheckUpdate/StrayInTheSample");
