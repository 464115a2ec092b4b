/*
 * Turns glyphs found at any size and grey depth into an FF_1 font whose glyphs share one height
 * and base line. FontOfFoundGlyphs settles that height from the declared metrics and the inked
 * boxes, then redraws each glyph in its own cell, passing the pixels through CodeOfLevel. Ink that
 * falls outside a cell is dropped and its slot noted in a TCut, whose sentence ends in the report.
 */
#include "interchange/FoundGlyphs.h"

#include "platform/CodePages.h"

#include <algorithm>

namespace {

// The slots whose glyphs lost ink one way, named for the report.
struct TCut {
    std::string What;
    std::vector<int> Slots;

    void Add(int Slot) { Slots.push_back(Slot); }

    // Lists at most six slots: for eight it names the first six and ends with "and 2 more".
    std::string Sentence() const {
        constexpr std::size_t Named = 6;
        std::string Names;
        for (std::size_t Index = 0; Index < std::min(Slots.size(), Named); ++Index)
            Names += (Index == 0 ? "" : ", ") + SlotName(Slots[Index]);
        if (Slots.size() > Named)
            Names += " and " + std::to_string(Slots.size() - Named) + " more";
        return CountOf(static_cast<long long>(Slots.size()), "glyph") + " " + What + ": " + Names;
    }
};

} // namespace

std::uint8_t CodeOfLevel(int Level, int MaxLevel, const TImportOptions& Options) {
    if (Level <= 0)
        return 0;
    // With one level of ink there is no shade to hold against the bounds, so the chosen brightness
    // decides; the mask keeps the index within 0 to 3.
    if (MaxLevel <= 1)
        return CodeOfBrightness[Options.InkBrightness & 3];
    // Scales to 0 to 255, rounding to the nearest: level 1 of 3 gives (255 + 1) / 3 = 85. The
    // number of bounds reached then picks the code.
    const int Brightness = (Level * 255 + MaxLevel / 2) / MaxLevel;
    const auto& Bounds = Options.LevelBounds;
    return CodeOfBrightness[static_cast<std::size_t>(std::count_if(
        Bounds.begin(), Bounds.end(), [&](int Bound) { return Brightness >= Bound; }))];
}

Ttipofont1 FontOfFoundGlyphs(const TFoundGlyphs& Glyphs, int Ascent, int Descent,
                             const TImportOptions& Options, TImportReport& Report) {
    int Top = std::max(Ascent, 0);
    int Bottom = std::max(Descent, 0);
    // Boxes larger than the declared metrics stretch the cell: ascent 10, descent 2 and a glyph of
    // 14 rows with Top 11 give 11 + 3 = 14 rows. Glyphs without pixels have no say.
    for (const auto& Glyph : Glyphs)
        if (Glyph && Glyph->Rows > 0 && Glyph->Width > 0) {
            Top = std::max(Top, Glyph->Top);
            Bottom = std::max(Bottom, Glyph->Rows - Glyph->Top);
        }
    // Top keeps its value when the height is capped, so the rows lost are the lowest.
    const int Rows = std::min(Top + Bottom, TallestGlyph);
    TCut Left{"with ink left of the origin cut off", {}};
    TCut Wide{"cut at " + std::to_string(WidestGlyph) + " pixels wide", {}};
    TCut Tall{"cut at " + std::to_string(TallestGlyph) + " rows, the tallest FF_1 glyph", {}};
    Ttipofont1 Font = EmptyFont(Rows);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        if (!Glyphs[Slot])
            continue;
        const TFoundGlyph& Glyph = *Glyphs[Slot];
        // Ink reaching past the advance widens the cell; a blank glyph keeps its advance, but at
        // least one pixel.
        const int Width =
            std::clamp(std::max(Glyph.Advance, Glyph.Left + Glyph.Width), 1, WidestGlyph);
        TLetter Letter{std::vector<std::uint8_t>(std::size_t(Width) * Rows, 0),
                       static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Rows), true};
        bool CutLeft = false, CutWide = false, CutTall = false;
        for (int Row = 0; Row < Glyph.Rows; ++Row)
            for (int Column = 0; Column < Glyph.Width; ++Column) {
                const std::uint8_t Code = CodeOfLevel(
                    Glyph.Levels[std::size_t(Row) * Glyph.Width + Column], Glyph.MaxLevel, Options);
                // Skipped before the cut tests, so empty pixels outside the cell are not reported
                // as lost.
                if (Code == 0)
                    continue;
                const int X = Glyph.Left + Column;
                const int Y = Top - Glyph.Top + Row;
                CutLeft |= X < 0;
                CutWide |= X >= Width;
                CutTall |= Y < 0 || Y >= Rows;
                if (X >= 0 && X < Width && Y >= 0 && Y < Rows)
                    Letter.Code(X, Y) = Code;
            }
        // Each glyph enters a list once, however many pixels it lost, so the sentences count
        // glyphs.
        for (auto [Cut, Happened] :
             {std::pair{&Left, CutLeft}, std::pair{&Wide, CutWide}, std::pair{&Tall, CutTall}})
            if (Happened)
                Cut->Add(Slot);
        PlaceGlyph(Font, Slot, std::move(Letter));
        ++Report.Placed;
    }
    for (const TCut* Cut : {&Left, &Wide, &Tall})
        if (!Cut->Slots.empty())
            Report.LeftOut.push_back(Cut->Sentence());
    return Font;
}
