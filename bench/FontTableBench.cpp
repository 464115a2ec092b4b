// The font table: a whole paint at zoom 8 against filling the rectangles it draws, and a Glyph
// command over every slot of the largest font, with the memory its undo step holds.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"
#include "editor/views/FontTableForm.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The editor's font table, opened.
TFontTableForm& OpenTable(TEditorCommands& Commands) {
    Commands.MainMenu->Find("View")->Find("Font table")->Click();
    QCoreApplication::processEvents();
    return *Commands.FontTable;
}

// The table sized to show all of itself at zoom 8.
TFontTableForm& WholeTableAtZoom8(TFontTableForm& Table) {
    Table.SetZoom(8);
    const TTableLayout Layout = TableLayoutOf(MainFont, 8);
    Table.SetClientSize(Layout.Width() + 40, Layout.Height() + 80);
    QCoreApplication::processEvents();
    return Table;
}

// The sample font's 128 cells, their numbers, codes, characters and glyphs, painted whole.
void FontTablePaint(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Sample);
    TFontTableForm& Table = WholeTableAtZoom8(OpenTable(Editor.Commands()));
    for (auto _ : State) {
        Table.TablePaint(nullptr);
        benchmark::ClobberMemory();
    }
    State.counters["pixels"] = Table.Table->Canvas->Width() * Table.Table->Canvas->Height();
}

// The rectangles that paint fills: the view, every cell, and every pixel of every glyph.
void FillTableCells(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Sample);
    TFontTableForm& Table = WholeTableAtZoom8(OpenTable(Editor.Commands()));
    TCanvas& Canvas = *Table.Table->Canvas;
    const TTableLayout Layout = TableLayoutOf(MainFont, 8);
    for (auto _ : State) {
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
        for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
            const TRect Cell = TableCellOf(Layout, Slot);
            Canvas.FillRect({Cell.Left + 1, Cell.Top + 1, Cell.Right - 1, Cell.Bottom - 1});
            const TLetter& Letter = MainFont.Letters[Slot];
            const TRect Glyph = TableGlyphOf(Layout, Slot, Letter);
            for (int Row = 0; Row < Letter.Height; ++Row)
                for (int Column = 0; Column < Letter.Width; ++Column)
                    Canvas.FillRect({Glyph.Left + Column * 8, Glyph.Top + Row * 8,
                                     Glyph.Left + Column * 8 + 8, Glyph.Top + Row * 8 + 8});
        }
        benchmark::ClobberMemory();
    }
}

// Glyph > Flip horizontally with all 128 slots of 255 x 255 selected in the table: the change,
// the one undo step, and the repaints of every view. Undo runs outside the timing.
void FlipEverySlot(benchmark::State& State) {
    TBenchEditor Editor(BenchFonts().Heaviest);
    TEditorCommands& Commands = Editor.Commands();
    TFontTableForm& Table = OpenTable(Commands);
    Table.TableMouseDown(nullptr, TMouseButton::mbLeft, 0, 1, 1);
    const TRect Last = TableCellOf(TableLayoutOf(MainFont, Table.Zoom()), GlyphSlots - 1);
    Table.TableMouseDown(nullptr, TMouseButton::mbLeft, ssShift, Last.Left + 2, Last.Top + 2);
    TMenuItem& Flip = *Commands.MainMenu->Find("Glyph")->Find("Flip horizontally");
    std::size_t StepBytes = 0;
    for (auto _ : State) {
        Flip.Click();
        QCoreApplication::processEvents();
        State.PauseTiming();
        StepBytes = EditHistory.Bytes();
        EditHistory.Undo();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["slots"] = static_cast<double>(MainDocument.RangeCount());
    State.counters["step_bytes_beyond_replaced"] =
        static_cast<double>(StepBytes) - GlyphSlots * 255.0 * 255.0;
}

} // namespace

BENCHMARK(FontTablePaint)->Name("FontTablePaint/Sample/Zoom8");
BENCHMARK(FillTableCells)->Name("Floor/FillTableCells/Sample/Zoom8");
BENCHMARK(FlipEverySlot)->Name("BatchFlip/128x255x255")->Unit(benchmark::kMillisecond);
