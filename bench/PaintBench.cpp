// The window's paints and a click in the glyph editor, against filling the boxes they draw in.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"
#include "editor/program/RecoveryKeeper.h"
#include "editor/views/StatusLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void Fill(TPaintBox* Box) {
    Box->Canvas->Brush.Color = clBlack;
    Box->Canvas->FillRect(Box->ClientRect());
}

void OverviewPaint(benchmark::State& State, const std::string& Path) {
    TBenchEditor Editor(Path);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Window.PaintBoxPaint(nullptr);
        benchmark::ClobberMemory();
    }
}

void FillOverview(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Sample);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Fill(Window.PaintBox);
        benchmark::ClobberMemory();
    }
}

// The box, then each glyph's rectangle as the overview clips it: every pixel the overview writes.
void FillDrawnPixels(benchmark::State& State, const std::string& Path) {
    TBenchEditor Editor(Path);
    TForm1& Window = Editor.Window();
    TCanvas& Canvas = *Window.PaintBox->Canvas;
    const int PitchX = MainFont.MaxWidth + 1;
    const int PitchY = MainFont.Height + 1;
    for (auto _ : State) {
        Fill(Window.PaintBox);
        Canvas.Brush.Color = clWhite;
        int X = 0;
        int Y = 0;
        for (const TLetter& Letter : MainFont.Letters) {
            Canvas.FillRect({X, Y, X + Letter.Width, Y + Letter.Height});
            X += PitchX;
            if (X + PitchX > Window.PaintBox->Width()) {
                X = 0;
                Y += PitchY;
            }
        }
        benchmark::ClobberMemory();
    }
}

void EditorPaint(benchmark::State& State, const std::string& Path) {
    TBenchEditor Editor(Path);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Window.PaintBox_editcharPaint(nullptr);
        benchmark::ClobberMemory();
    }
}

void FillEditor(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Narrow);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Fill(Window.PaintBox_editchar);
        benchmark::ClobberMemory();
    }
}

// A click on pixel (2, 3) of the 8 x 12 glyph: the toggle, both repaints and their showing.
void EditorClick(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Narrow);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, 0, 100, 136);
        QCoreApplication::processEvents();
    }
}

// What a click on a pixel of the 100 x 100 glyph cost before strokes came: the toggle, both views
// repainted whole, and their showing.
void ClickWithWholeRepaints(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Square);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        TLetter& Letter = MainFont.Letters[0];
        EditHistory.SetCode(0, 50, 50, Letter.Code(50, 50) == 0 ? 1 : 0);
        EditHistory.EndStep(0);
        Window.RepaintEditorAndOverview();
        QCoreApplication::processEvents();
    }
}

// One move of a stroke on the 100 x 100 glyph, to the next cell of a path that snakes through it:
// the cell painted, both repaints and their showing. Every 1,000 moves the stroke ends and one in
// the other grey begins, so that every move changes a cell. Keeping a recovery file, the file of
// the edits is written every two seconds meanwhile, as while a user draws.
void EditorStrokeMove(benchmark::State& State, bool KeepRecovery) {
    TBenchEditor Editor(BenchFonts().Square);
    TForm1& Window = Editor.Window();
    std::unique_ptr<TRecoveryKeeper> Keeper;
    if (KeepRecovery)
        Keeper = std::make_unique<TRecoveryKeeper>(BenchFonts().Folder.PathOf("state"),
                                                   MainDocument, *Editor.Commands().Status);
    const auto Point = [](int Step, int& X, int& Y) {
        const int Row = Step / 100 % 100;
        const int Column = Row % 2 == 0 ? Step % 100 : 99 - Step % 100;
        X = Column * 3 + 1;
        Y = Row * 4 + 1;
    };
    int Step = 0;
    int X = 0;
    int Y = 0;
    MainDocument.PenKind = TPenKind::Grey;
    Point(Step, X, Y);
    Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, X, Y);
    for (auto _ : State) {
        Point(++Step, X, Y);
        Window.PaintBox_editcharMouseMove(nullptr, ssLeft, X, Y);
        QCoreApplication::processEvents();
        if (Step % 1000 == 0) {
            Window.Pen.Release();
            MainDocument.PenKind = Step / 1000 % 2 == 0 ? TPenKind::Grey : TPenKind::Silver;
            Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, X, Y);
        }
    }
    Window.Pen.Release();
    MainDocument.PenKind = TPenKind::Toggle;
}

void FillBothBoxes(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Narrow);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Fill(Window.PaintBox_editchar);
        Fill(Window.PaintBox);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(OverviewPaint, Sample, BenchFonts().Sample)->Name("OverviewPaint/Sample");
BENCHMARK(FillOverview)->Name("Floor/FillOverview");
BENCHMARK_CAPTURE(OverviewPaint, Heaviest, BenchFonts().Heaviest)->Name("OverviewPaint/Heaviest");
BENCHMARK_CAPTURE(FillDrawnPixels, Heaviest, BenchFonts().Heaviest)
    ->Name("Floor/FillDrawnPixels/Heaviest");
BENCHMARK_CAPTURE(EditorPaint, Narrow, BenchFonts().Narrow)->Name("EditorPaint/8x12");
BENCHMARK_CAPTURE(EditorPaint, Wide, BenchFonts().Wide)->Name("EditorPaint/100x12");
BENCHMARK(FillEditor)->Name("Floor/FillEditor");
BENCHMARK(EditorClick)->Name("EditorClick/8x12");
BENCHMARK(FillBothBoxes)->Name("Floor/FillBothBoxes");
BENCHMARK(ClickWithWholeRepaints)->Name("Floor/ClickWithWholeRepaints/100x100");
BENCHMARK_CAPTURE(EditorStrokeMove, Plain, false)->Name("EditorStrokeMove/100x100");
// Long enough that the recovery file is written during each run.
BENCHMARK_CAPTURE(EditorStrokeMove, KeepingRecovery, true)
    ->Name("EditorStrokeMove/100x100/KeepingRecovery")
    ->MinTime(2.5);

} // namespace
