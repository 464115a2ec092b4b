// The device preview: a 400 x 300 screen full of the sample's text repainted, as after every
// edit, against filling each of its pixels once.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"
#include "editor/views/DevicePreviewForm.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The preview of the 400 x 300 e-paper screen at its real size, the text filling it, shown.
std::unique_ptr<TDevicePreviewForm> ShownFullScreen(TForm1& Main) {
    auto Preview = std::make_unique<TDevicePreviewForm>(Main.Document);
    Preview->cbScreen->SetItemIndex(5);
    Preview->cbZoom->SetItemIndex(0);
    std::string Text;
    for (int Line = 0; Line < 40; ++Line)
        Text += std::string(ScreenSampleText) + " ";
    Preview->edText->SetText(Text);
    Preview->Show();
    QCoreApplication::processEvents();
    return Preview;
}

void DevicePreviewRepaint(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Sample, 66);
    const auto Preview = ShownFullScreen(Editor.Window());
    for (auto _ : State) {
        Preview->PaintBoxPaint(nullptr);
        benchmark::ClobberMemory();
    }
}

// Each pixel of the screen filled once, in the colour of its row's first pixel.
void FillScreenPixels(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Sample, 66);
    const auto Preview = ShownFullScreen(Editor.Window());
    TCanvas& Canvas = *Preview->PaintBox->Canvas;
    for (auto _ : State) {
        for (int Y = 0; Y < 300; ++Y) {
            Canvas.Brush.Color = Y % 2 ? clBlack : clWhite;
            for (int X = 0; X < 400; ++X)
                Canvas.FillRect({X, Y, X + 1, Y + 1});
        }
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(DevicePreviewRepaint)->Name("DevicePreviewRepaint/400x300");
BENCHMARK(FillScreenPixels)->Name("Floor/FillScreenPixels/400x300");
