// The windows the editor makes only when they are first asked for, each made, shown and painted
// over the sample, and the list of the system's typefaces that New from a typeface offers.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"
#include "editor/dialogs/ExportForm.h"
#include "editor/dialogs/ImportGlyphsForm.h"
#include "editor/views/DevicePreviewForm.h"
#include "editor/views/FontTableForm.h"
#include "editor/views/PreviewForm.h"
#include "platform/Typeface.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

using TMakeWindow = std::function<std::unique_ptr<TForm>(TForm1&)>;

// Each window is gone, with what it painted, before the next is made.
void OpenWindow(benchmark::State& State, const TMakeWindow& Make) {
    TBenchEditor Editor(BenchFonts().Sample);
    for (auto _ : State) {
        std::unique_ptr<TForm> Window = Make(Editor.Window());
        Window->Show();
        QCoreApplication::processEvents();
        State.PauseTiming();
        Window.reset();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
}

template <typename TView> TMakeWindow View() {
    return [](TForm1& Main) { return std::make_unique<TView>(Main.Document); };
}

std::unique_ptr<TForm> ExportDialog(TForm1& Main) {
    return std::make_unique<TExportForm>(Main, Main.Document.Font, *TargetFormats().front(),
                                         Main.Document.LetterSpacing);
}

std::unique_ptr<TForm> ImportDialog(TForm1& Main) {
    return std::make_unique<TImportGlyphsForm>(Main, Main.Document.Font, Main.Document.Font);
}

void TypefaceList(benchmark::State& State) {
    for (auto _ : State)
        benchmark::DoNotOptimize(InstalledTypefaces());
}

} // namespace

BENCHMARK_CAPTURE(OpenWindow, FontTable, View<TFontTableForm>())
    ->Name("FirstUse/FontTable")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, TextPreview, View<TPreviewForm>())
    ->Name("FirstUse/TextPreview")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, DevicePreview, View<TDevicePreviewForm>())
    ->Name("FirstUse/DevicePreview")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, Export, ExportDialog)
    ->Name("FirstUse/Export")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, ImportGlyphs, ImportDialog)
    ->Name("FirstUse/ImportGlyphs")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TypefaceList)->Name("FirstUse/TypefaceList")->Unit(benchmark::kMillisecond);
