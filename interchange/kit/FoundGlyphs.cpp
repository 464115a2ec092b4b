#include "interchange/kit/FoundGlyphs.h"

#include <algorithm>
#include <array>

namespace {

// The slots whose glyphs lost ink one way, named for the report.
struct TCut {
    std::string What;
    std::vector<int> Slots;
    // What many glyphs went through, where it reads otherwise than for one.
    std::string WhatOfMany = What;

    void Add(int Slot) { Slots.push_back(Slot); }

    std::string Sentence() const {
        constexpr std::size_t Named = 6;
        std::string Names;
        for (std::size_t Index = 0; Index < std::min(Slots.size(), Named); ++Index)
            Names += (Index == 0 ? "" : ", ") + SlotName(Slots[Index]);
        if (Slots.size() > Named)
            Names += " and " + std::to_string(Slots.size() - Named) + " more";
        return CountOf(static_cast<long long>(Slots.size()), "glyph") + " " +
               (Slots.size() == 1 ? What : WhatOfMany) + ": " + Names;
    }
};

} // namespace

std::uint8_t CodeOfLevel(int Level, int MaxLevel, const TImportOptions& Options) {
    if (Level <= 0)
        return 0;
    if (MaxLevel <= 1)
        return CodeOfBrightness[Options.InkBrightness & 3];
    const int Brightness = (Level * 255 + MaxLevel / 2) / MaxLevel;
    const auto& Bounds = Options.LevelBounds;
    return CodeOfBrightness[static_cast<std::size_t>(std::count_if(
        Bounds.begin(), Bounds.end(), [&](int Bound) { return Brightness >= Bound; }))];
}

namespace {

// The code of each level a glyph's byte holds, worked out once a glyph rather than once a pixel.
using TLevelCodes = std::array<std::uint8_t, 256>;

TLevelCodes CodesOfLevels(int MaxLevel, const TImportOptions& Options) {
    TLevelCodes Codes{};
    for (int Level = 0; Level < static_cast<int>(Codes.size()); ++Level)
        Codes[static_cast<std::size_t>(Level)] = CodeOfLevel(Level, MaxLevel, Options);
    return Codes;
}

// The rows of a glyph's ink, from its top above the baseline down; Top <= Bottom for none.
struct TInkRows {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;

    bool Any() const { return Top > Bottom; }
};

TInkRows InkRowsOf(const TFoundGlyph& Glyph, const TImportOptions& Options) {
    TInkRows Ink{0, 0, 0};
    bool Any = false;
    const TLevelCodes Codes = CodesOfLevels(Glyph.MaxLevel, Options);
    // A row's first inked column is its leftmost ink; the rest of the row adds nothing.
    for (int Row = 0; Row < Glyph.Rows; ++Row) {
        const std::uint8_t* Levels = Glyph.Levels.data() + std::size_t(Row) * Glyph.Width;
        const std::uint8_t* First = std::find_if(
            Levels, Levels + Glyph.Width, [&](std::uint8_t Level) { return Codes[Level] != 0; });
        if (First == Levels + Glyph.Width)
            continue;
        const int Above = Glyph.Top - Row;
        const int X = Glyph.Left + static_cast<int>(First - Levels);
        Ink = Any ? TInkRows{std::max(Ink.Top, Above), std::min(Ink.Bottom, Above - 1),
                             std::min(Ink.Left, X)}
                  : TInkRows{Above, Above - 1, X};
        Any = true;
    }
    return Ink;
}

// The top above the baseline of the TallestGlyph rows a cell from Top down to -Bottom keeps: the
// rows that hold the whole ink of the most glyphs, then some ink of the most, and of those the
// nearest to keeping the top, so that the base line stays in the cell wherever it can.
// What each glyph's ink holds in turn is a run of tops, so the counts change only where one
// begins or ends: the tops tried are the highest of each stretch they stay alike over, however
// far apart the glyphs lie.
int KeptTop(const std::vector<TInkRows>& Inks, int Top, int Bottom) {
    const long long Lowest = static_cast<long long>(TallestGlyph) - Bottom;
    std::vector<long long> Tried = {Top};
    for (const TInkRows& Ink : Inks)
        for (const long long Edge : {Ink.Bottom + 0LL + TallestGlyph, Ink.Top - 1LL,
                                     Ink.Top + TallestGlyph - 1LL, Ink.Bottom + 0LL})
            if (Edge <= Top && Edge >= Lowest)
                Tried.push_back(Edge);
    std::sort(Tried.rbegin(), Tried.rend());
    int Best = Top;
    std::pair<int, int> BestHeld = {-1, -1};
    for (const long long KeptTop : Tried) {
        const long long KeptBottom = KeptTop - TallestGlyph;
        std::pair<int, int> Held = {0, 0};
        for (const TInkRows& Ink : Inks) {
            Held.first += Ink.Top <= KeptTop && Ink.Bottom >= KeptBottom;
            Held.second += Ink.Top > KeptBottom && Ink.Bottom < KeptTop;
        }
        if (Held > BestHeld) {
            BestHeld = Held;
            Best = static_cast<int>(KeptTop);
        }
    }
    return Best;
}

} // namespace

Ttipofont1 FontOfFoundGlyphs(const TFoundGlyphs& Glyphs, int Ascent, int Descent,
                             const TImportOptions& Options, TImportReport& Report) {
    int Top = std::max(Ascent, 0);
    int Bottom = std::max(Descent, 0);
    std::array<TInkRows, GlyphSlots> InkOf{};
    std::vector<TInkRows> Inks;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (const auto& Glyph = Glyphs[Slot]) {
            if (Glyph->Rows > 0 && Glyph->Width > 0) {
                Top = std::max(Top, Glyph->Top);
                Bottom = std::max(Bottom, Glyph->Rows - Glyph->Top);
            }
            InkOf[Slot] = InkRowsOf(*Glyph, Options);
            if (InkOf[Slot].Any())
                Inks.push_back(InkOf[Slot]);
        }
    const int Rows = std::min(Top + Bottom, TallestGlyph);
    if (Top + Bottom > TallestGlyph)
        Top = KeptTop(Inks, Top, Bottom);
    TCut Widened{"widened on the left to hold its ink left of the origin",
                 {},
                 "widened on the left to hold their ink left of the origin"};
    TCut Left{"with ink left of the origin cut off", {}};
    TCut Wide{"cut at " + std::to_string(WidestGlyph) + " pixels wide", {}};
    TCut Tall{"cut at " + std::to_string(TallestGlyph) + " rows, the tallest FF_1 glyph", {}};
    const std::string Past = ", which lay past the rows or columns FF_1 holds (" +
                             std::to_string(TallestGlyph) + " rows of the glyphs' cell, " +
                             std::to_string(WidestGlyph) + " pixels wide)";
    TCut Lost{"lost all its ink" + Past, {}, "lost all their ink" + Past};
    Ttipofont1 Font = EmptyFont(Rows);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        if (!Glyphs[Slot])
            continue;
        const TFoundGlyph& Glyph = *Glyphs[Slot];
        const int Reach = std::max(Glyph.Advance, Glyph.Left + Glyph.Width);
        // Ink left of the origin moves the glyph right by as many columns, where they fit.
        const int Shift = std::clamp(-InkOf[Slot].Left, 0, std::max(WidestGlyph - Reach, 0));
        const int Width = std::clamp(Reach + Shift, 1, WidestGlyph);
        TLetter Letter{std::vector<std::uint8_t>(std::size_t(Width) * Rows, 0),
                       static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Rows), true};
        bool CutLeft = false, CutWide = false, CutTall = false, Kept = false;
        const TLevelCodes Codes = CodesOfLevels(Glyph.MaxLevel, Options);
        const auto AnyInk = [&](const std::uint8_t* Begin, const std::uint8_t* End) {
            return std::any_of(Begin, End, [&](std::uint8_t Level) { return Codes[Level] != 0; });
        };
        // The glyph's columns that land left of the letter, in it, and right of it.
        const int FirstIn = std::clamp(-(Glyph.Left + Shift), 0, Glyph.Width);
        const int PastIn = std::clamp(Width - (Glyph.Left + Shift), FirstIn, Glyph.Width);
        for (int Row = 0; Row < Glyph.Rows; ++Row) {
            const std::uint8_t* Levels = Glyph.Levels.data() + std::size_t(Row) * Glyph.Width;
            const int Y = Top - Glyph.Top + Row;
            CutLeft |= AnyInk(Levels, Levels + FirstIn);
            CutWide |= AnyInk(Levels + PastIn, Levels + Glyph.Width);
            if (Y < 0 || Y >= Rows) {
                CutTall |= AnyInk(Levels, Levels + Glyph.Width);
                continue;
            }
            if (FirstIn == PastIn)
                continue;
            std::uint8_t* Out = &Letter.Code(Glyph.Left + FirstIn + Shift, Y);
            std::uint8_t Inked = 0;
            for (int Column = FirstIn; Column < PastIn; ++Column, ++Out) {
                *Out = Codes[Levels[Column]];
                Inked |= *Out;
            }
            Kept |= Inked != 0;
        }
        if (InkOf[Slot].Any() && !Kept)
            Lost.Add(Slot);
        else
            for (auto [Cut, Happened] : {std::pair{&Widened, Shift > 0}, std::pair{&Left, CutLeft},
                                         std::pair{&Wide, CutWide}, std::pair{&Tall, CutTall}})
                if (Happened)
                    Cut->Add(Slot);
        PlaceGlyph(Font, Slot, std::move(Letter));
        ++Report.Placed;
    }
    for (const TCut* Cut : {&Widened, &Left, &Wide, &Tall, &Lost})
        if (!Cut->Slots.empty())
            Report.LeftOut.push_back(Cut->Sentence());
    return Font;
}
