// The drawing tools on the largest glyph a font may have (255 x 254) in the window's glyph editor,
// against the freehand stroke on the same glyph: a move of a line or a rectangle being dragged
// against a move of the stroke, and a whole use (the press, a move and the release) or a fill
// against a whole stroke from the same corner to the other; each with the cells drawn and both
// views repainted and shown. The stroke itself is measured against a click with both views
// repainted whole, as on the 100 x 100 glyph. And a move of a 64 x 64 selection by a cell against
// a click on the glyph.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The largest glyph, empty, in the editor; the level each use draws in goes from white to silver
// and back, so that every use changes the cells it draws.
class TToolRun {
public:
    explicit TToolRun(TToolKind Tool) : Editor(BenchFonts().Largest) { MainDocument.Tool = Tool; }
    ~TToolRun() {
        MainDocument.Tool = TToolKind::Freehand;
        MainDocument.PenKind = TPenKind::Toggle;
    }

    // A press at one cell, a move to the other and the release, through the editor's handlers at
    // the middle of the cells (1 x 1 pixels at this size).
    void Use(TCell From, TCell To) {
        MainDocument.PenKind = (White = !White) ? TPenKind::White : TPenKind::Silver;
        TForm1& Window = Editor.Window();
        Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, From.Column,
                                          From.Row);
        Window.PaintBox_editcharMouseMove(nullptr, ssLeft, To.Column, To.Row);
        Window.PaintBox_editcharMouseUp(nullptr, TMouseButton::mbLeft, 0, To.Column, To.Row);
        QCoreApplication::processEvents();
    }

    TBenchEditor Editor;

private:
    bool White = false;
};

constexpr TCell FarCorner{WidestGlyph - 1, TallestGlyph - 1};

void ToolUse(benchmark::State& State, TToolKind Tool) {
    TToolRun Run(Tool);
    for (auto _ : State)
        Run.Use({0, 0}, FarCorner);
}

// One move of a freehand stroke to the next cell of a path that snakes through the glyph, as on the
// 100 x 100 glyph: the cell painted, both repaints and their showing. Every 1,000 moves the stroke
// ends and one in the other level begins, so that every move changes a cell.
void StrokeMove(benchmark::State& State) {
    TToolRun Run(TToolKind::Freehand);
    TForm1& Window = Run.Editor.Window();
    const auto Point = [](int Step) {
        const int Row = Step / WidestGlyph % TallestGlyph;
        return TCell{Row % 2 == 0 ? Step % WidestGlyph : WidestGlyph - 1 - Step % WidestGlyph, Row};
    };
    int Step = 0;
    MainDocument.PenKind = TPenKind::White;
    Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, 0, 0);
    for (auto _ : State) {
        const TCell To = Point(++Step);
        Window.PaintBox_editcharMouseMove(nullptr, ssLeft, To.Column, To.Row);
        QCoreApplication::processEvents();
        if (Step % 1000 == 0) {
            Window.Pen.Release();
            MainDocument.PenKind = Step / 1000 % 2 == 0 ? TPenKind::White : TPenKind::Silver;
            Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, To.Column,
                                              To.Row);
        }
    }
    Window.Pen.Release();
}

// One move of a shape dragged from the top left corner, its other end going round the right and
// bottom edges, so that each move draws it anew over the whole glyph. Every 1,000 moves the drag
// ends and another begins in the other level, so that the step's record stays a drag's.
void ToolMove(benchmark::State& State, TToolKind Tool) {
    TToolRun Run(Tool);
    TForm1& Window = Run.Editor.Window();
    const auto Point = [](int Step) {
        const int Along = Step % (TallestGlyph + WidestGlyph - 1);
        return Along < TallestGlyph
                   ? TCell{WidestGlyph - 1, Along}
                   : TCell{WidestGlyph - 1 - (Along - TallestGlyph + 1), TallestGlyph - 1};
    };
    int Step = 0;
    MainDocument.PenKind = TPenKind::White;
    Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, 0, 0);
    for (auto _ : State) {
        const TCell To = Point(++Step);
        Window.PaintBox_editcharMouseMove(nullptr, ssLeft, To.Column, To.Row);
        QCoreApplication::processEvents();
        if (Step % 1000 == 0) {
            Window.Pen.Release();
            MainDocument.PenKind = Step / 1000 % 2 == 0 ? TPenKind::White : TPenKind::Silver;
            Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, 0, 0);
        }
    }
    Window.Pen.Release();
}

// A fill of every cell of the glyph, which is one region; the Toggle level fills it white and then
// empty again.
void FillUse(benchmark::State& State) {
    TToolRun Run(TToolKind::Fill);
    TForm1& Window = Run.Editor.Window();
    MainDocument.PenKind = TPenKind::Toggle;
    for (auto _ : State) {
        Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, ssLeft, 100, 100);
        Window.PaintBox_editcharMouseUp(nullptr, TMouseButton::mbLeft, 0, 100, 100);
        QCoreApplication::processEvents();
    }
}

// A click as it was before the tools came, on the same glyph: the toggle, both views repainted
// whole, and their showing.
void ClickWithWholeRepaintsLargest(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Largest);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        TLetter& Letter = MainFont.Letters[0];
        EditHistory.SetCode(0, 100, 100, Letter.Code(100, 100) == 0 ? 1 : 0);
        EditHistory.EndStep(0);
        Window.RepaintEditorAndOverview();
        QCoreApplication::processEvents();
    }
}

// A click on a pixel of the glyph: the toggle, both repaints and their showing.
void EditorClickLargest(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Largest);
    TForm1& Window = Editor.Window();
    for (auto _ : State) {
        Window.PaintBox_editcharMouseDown(nullptr, TMouseButton::mbLeft, 0, 100, 100);
        QCoreApplication::processEvents();
    }
}

// Glyph > Shift right and left in turn with 64 x 64 cells selected, half of them inked in a
// checkerboard (so that every cell changes at every move) or all of them (so that only the
// columns at the edges do): each move lifts the cells (or carries them on), puts them down a cell
// over, as one step, and both views repaint what changed.
void SelectionMove(benchmark::State& State, bool Checkered) {
    TBenchEditor Editor(BenchFonts().Largest);
    for (int Row = 64; Row < 128; ++Row)
        for (int Column = 64; Column < 128; ++Column)
            MainFont.Letters[0].Code(Column, Row) = !Checkered || (Column + Row) % 2 == 0 ? 2 : 0;
    MainDocument.Views.FontChanged();
    MainDocument.CellSelection.Select({64, 64, 128, 128});
    int Step = 1;
    for (auto _ : State) {
        MainDocument.MoveSelectedCells(Step = -Step, 0);
        QCoreApplication::processEvents();
    }
    MainDocument.CellSelection.End();
}

} // namespace

BENCHMARK(StrokeMove)->Name("EditorStrokeMove/255x254");
BENCHMARK_CAPTURE(ToolUse, Freehand, TToolKind::Freehand)->Name("ToolUse/Freehand/255x254");
BENCHMARK_CAPTURE(ToolMove, Line, TToolKind::Line)->Name("ToolMove/Line/255x254");
BENCHMARK_CAPTURE(ToolMove, Rectangle, TToolKind::Rectangle)->Name("ToolMove/Rectangle/255x254");
BENCHMARK_CAPTURE(ToolMove, FilledRectangle, TToolKind::FilledRectangle)
    ->Name("ToolMove/FilledRectangle/255x254");
BENCHMARK_CAPTURE(ToolUse, Line, TToolKind::Line)->Name("ToolUse/Line/255x254");
BENCHMARK_CAPTURE(ToolUse, Rectangle, TToolKind::Rectangle)->Name("ToolUse/Rectangle/255x254");
BENCHMARK_CAPTURE(ToolUse, FilledRectangle, TToolKind::FilledRectangle)
    ->Name("ToolUse/FilledRectangle/255x254");
BENCHMARK(FillUse)->Name("ToolFill/255x254");
BENCHMARK(ClickWithWholeRepaintsLargest)->Name("Floor/ClickWithWholeRepaints/255x254");
BENCHMARK(EditorClickLargest)->Name("EditorClick/255x254");
BENCHMARK_CAPTURE(SelectionMove, Checkered, true)->Name("SelectionMove/64x64/255x254");
BENCHMARK_CAPTURE(SelectionMove, Solid, false)->Name("SelectionMove/64x64Solid/255x254");
