// The effects over all 128 slots of the heaviest font each of them takes, through the history as
// the window applies them, and the Effects dialog's preview redrawn as an option changes. An
// effect that widens is timed on the widest glyphs it accepts: the heaviest font (255 x 255) is
// refused by embolden, outline and shadow, and a refusal is never what is timed.

#include "bench/BenchEditor.h"
#include "bench/BenchFonts.h"
#include "edit/GlyphEffects.h"
#include "edit/GlyphShapes.h"
#include "editor/dialogs/EffectsForm.h"
#include "font/FontReader.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const std::bitset<GlyphSlots> EverySlot = std::bitset<GlyphSlots>().set();

// All 128 slots Width x Rows, each row the codes 3 2 1 0 over and over, as the heaviest font's.
Ttipofont1 FullFont(int Width, int Rows) {
    Ttipofont1 Font = EmptyFont(Rows);
    TLetter Letter = NewGlyph(Width, Rows);
    for (int Row = 0; Row < Rows; ++Row)
        for (int Column = 0; Column < Width; ++Column)
            Letter.Code(Column, Row) = static_cast<std::uint8_t>(3 - Column % 4);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        PlaceGlyph(Font, Slot, Letter);
    return Font;
}

template <int Width, int Rows> Ttipofont1 Full() {
    return FullFont(Width, Rows);
}

// The digits 0 to 9 of ten widths, the widest 255 columns, among 128 glyphs of 255 x 255.
Ttipofont1 DigitsOfTenWidths() {
    Ttipofont1 Font = FullFont(255, 255);
    for (int Digit = 0; Digit < 10; ++Digit) {
        const int Slot = SlotOfCode('0' + Digit);
        PlaceGlyph(Font, Slot, WithWidth(Font.Letters[Slot], 246 + Digit));
    }
    return Font;
}

// The effect over every slot as one step of the history, as Apply makes it; undo, and forgetting
// the step, run outside the timing.
void ApplyOverEverySlot(benchmark::State& State, Ttipofont1 (*Heaviest)(), TEffect Effect) {
    Ttipofont1 Font = Heaviest();
    if (const auto Refusal = EffectRefusal(Font, Effect, EverySlot)) {
        State.SkipWithError(Refusal->c_str());
        return;
    }
    TEditHistory History(Font);
    for (auto _ : State) {
        ApplyEffect(History, Font, Effect, EverySlot);
        History.EndStep(0);
        State.PauseTiming();
        History.Undo();
        History.Clear();
        State.ResumeTiming();
    }
    State.counters["slots"] = static_cast<double>(SlotsActedOn(Font, Effect, EverySlot).count());
}

// The dialog over every slot, shown, its effect chosen by turns between two it accepts: each
// choice works out the pictures and repaints both.
void PreviewRedraw(benchmark::State& State, Ttipofont1 (*Make)(), TEffectKind First,
                   TEffectKind Second) {
    const Ttipofont1 Font = Make();
    TBenchEditor Editor(BenchFonts().Sample);
    TEffectsForm Dialog(Editor.Window(), Font, EverySlot);
    Dialog.Show();
    QCoreApplication::processEvents();
    for (const TEffectKind Kind : {Second, First}) {
        Dialog.cbEffect->SetItemIndex(static_cast<int>(Kind));
        if (!Dialog.btnApply->Enabled()) {
            State.SkipWithError(Dialog.lblAbout->Caption().c_str());
            return;
        }
    }
    bool Turn = false;
    for (auto _ : State) {
        Dialog.cbEffect->SetItemIndex(static_cast<int>(Turn ? First : Second));
        QCoreApplication::processEvents();
        Turn = !Turn;
    }
}

Ttipofont1 Sample() {
    Ttipofont1 Font;
    LoadFont(BenchFonts().Sample, Font);
    return Font;
}

} // namespace

BENCHMARK_CAPTURE(ApplyOverEverySlot, Embolden, Full<254, 255>, {.Kind = TEffectKind::Embolden})
    ->Name("Effect/Embolden/HeaviestTaken:128x254x255")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, EmboldenKeepingWidths, Full<255, 255>,
                  {.Kind = TEffectKind::Embolden, .KeepWidths = true})
    ->Name("Effect/EmboldenKeepingWidths/Heaviest:128x255x255")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, Outline, Full<253, 252>, {.Kind = TEffectKind::Outline})
    ->Name("Effect/Outline/HeaviestTaken:128x253x252")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, Shadow, Full<254, 253>, {.Kind = TEffectKind::Shadow})
    ->Name("Effect/Shadow1,1/HeaviestTaken:128x254x253")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, FarShadow, Full<247, 246>,
                  {.Kind = TEffectKind::Shadow, .DeltaX = 8, .DeltaY = 8})
    ->Name("Effect/Shadow8,8/HeaviestTaken:128x247x246")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, Soften, Full<255, 255>, {.Kind = TEffectKind::Soften})
    ->Name("Effect/Soften/Heaviest:128x255x255")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, OneBit, Full<255, 255>, {.Kind = TEffectKind::OneBit})
    ->Name("Effect/OneBit/Heaviest:128x255x255")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOverEverySlot, TabularDigits, DigitsOfTenWidths,
                  {.Kind = TEffectKind::TabularDigits})
    ->Name("Effect/TabularDigits/Heaviest:128x255x255")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewRedraw, Heaviest, Full<255, 255>, TEffectKind::Soften, TEffectKind::OneBit)
    ->Name("EffectsPreview/SoftenAndOneBit/Heaviest:128x255x255")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewRedraw, Outline, Full<253, 252>, TEffectKind::Embolden,
                  TEffectKind::Outline)
    ->Name("EffectsPreview/EmboldenAndOutline/HeaviestTaken:128x253x252")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewRedraw, Sample, Sample, TEffectKind::Embolden, TEffectKind::Outline)
    ->Name("EffectsPreview/EmboldenAndOutline/Sample")
    ->Unit(benchmark::kMillisecond);
