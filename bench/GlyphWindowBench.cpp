// The glyph window: a key edit against a click in the window's glyph editor, both windows showing
// the glyph, a whole paint of the largest glyph against filling the rectangles it draws, and
// opening the window.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"
#include "editor/views/GlyphForm.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A glyph window of 480 x 480 on slot 0, shown.
std::unique_ptr<TGlyphForm> ShownGlyphWindow(TForm1& Main) {
    auto Glyphs = std::make_unique<TGlyphForm>(Main.Document);
    Glyphs->Show();
    QCoreApplication::processEvents();
    return Glyphs;
}

// Keys 2 and 3 in turn on the cursor's pixel of the 8 x 12 glyph, each one step of the history:
// the edit, the repaints of the glyph window, the editor and the overview, and their showing.
void GlyphWindowKeyEdit(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Narrow);
    TForm1& Main = Editor.Window();
    const auto Glyphs = ShownGlyphWindow(Main);
    bool Grey = false;
    for (auto _ : State) {
        Glyphs->GridKeyDown(nullptr, (Grey = !Grey) ? '2' : '3', 0);
        QCoreApplication::processEvents();
    }
}

// A click on pixel (2, 3) of the 8 x 12 glyph in the window's glyph editor while the glyph window
// shows it: the toggle and the repaints of both windows, which a key edit does too.
void EditorClickWithGlyphWindow(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Narrow);
    TForm1& Main = Editor.Window();
    const auto Glyphs = ShownGlyphWindow(Main);
    for (auto _ : State) {
        Main.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, 0, 100, 136);
        QCoreApplication::processEvents();
    }
}

// The largest glyph painted whole at the zoom that fits the window, which is the smallest.
void GlyphWindowPaint(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Heaviest);
    TForm1& Main = Editor.Window();
    const auto Glyphs = ShownGlyphWindow(Main);
    for (auto _ : State) {
        Glyphs->GridPaint(nullptr);
        benchmark::ClobberMemory();
    }
}

// The rectangles that paint fills: the view, the picture, and the inside of every cell.
void FillGridCells(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Heaviest);
    TForm1& Main = Editor.Window();
    const auto Glyphs = ShownGlyphWindow(Main);
    TCanvas& Canvas = *Glyphs->Grid->Canvas;
    const int Zoom = Glyphs->Zoom();
    for (auto _ : State) {
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
        Canvas.FillRect({0, 0, GridSpan(255, Zoom), GridSpan(255, Zoom)});
        for (int Row = 0; Row < 255; ++Row)
            for (int Column = 0; Column < 255; ++Column)
                Canvas.FillRect(
                    {Column * Zoom + 1, Row * Zoom + 1, (Column + 1) * Zoom, (Row + 1) * Zoom});
        benchmark::ClobberMemory();
    }
}

// View > Glyph window on the largest glyph: the window made, shown and painted.
void GlyphWindowOpen(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Heaviest);
    TForm1& Main = Editor.Window();
    for (auto _ : State) {
        auto Glyphs = ShownGlyphWindow(Main);
        State.PauseTiming();
        Glyphs.reset();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
}

} // namespace

BENCHMARK(GlyphWindowKeyEdit)->Name("GlyphWindowKeyEdit/8x12");
BENCHMARK(EditorClickWithGlyphWindow)->Name("EditorClickWithGlyphWindow/8x12");
BENCHMARK(GlyphWindowPaint)->Name("GlyphWindowPaint/Heaviest");
BENCHMARK(FillGridCells)->Name("Floor/FillGridCells/Heaviest");
BENCHMARK(GlyphWindowOpen)->Name("GlyphWindowOpen/Heaviest")->Unit(benchmark::kMillisecond);
