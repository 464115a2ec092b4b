#include "edit/GlyphEffects.h"

#include "edit/GlyphShapes.h"
#include "font/FontError.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int FirstDigitSlot = SlotOfCode('0');
constexpr int LastDigitSlot = SlotOfCode('9');

std::uint8_t Brighter(std::uint8_t Code, std::uint8_t Other) {
    return BrightnessOfCode[Code & 3] >= BrightnessOfCode[Other & 3] ? Code : Other;
}

// A glyph's ink as 0 or 1, with Margin empty cells all around it, so that a cell's neighbours are
// read without asking whether they lie inside the glyph.
class TInkMask {
public:
    TInkMask(const TLetter& Letter, int Margin)
        : Margin(Margin), Stride(Letter.Width + 2 * Margin),
          Cells(std::size_t(Stride) * (Letter.Height + 2 * Margin), 0) {
        for (int Row = 0; Row < Letter.Height; ++Row) {
            const std::uint8_t* From = Letter.RowCodes(Row);
            std::uint8_t* To = Cells.data() + std::size_t(Row + Margin) * Stride + Margin;
            for (int Column = 0; Column < Letter.Width; ++Column)
                To[Column] = From[Column] != 0;
        }
    }

    // The ink of a row of the glyph from its column 0, readable Margin cells before and after the
    // glyph's columns; the row may lie Margin rows above or below the glyph.
    const std::uint8_t* Row(int Row) const {
        return Cells.data() + std::size_t(Row + Margin) * Stride + Margin;
    }

private:
    int Margin;
    int Stride;
    std::vector<std::uint8_t> Cells;
};

// The glyph with empty columns added at its left and right and empty rows at its top and bottom.
TLetter Padded(const TLetter& Letter, int Left, int Right, int Top, int Bottom) {
    TLetter Larger = NewGlyph(Letter.Width + Left + Right, Letter.Height + Top + Bottom);
    for (int Row = 0; Row < Letter.Height; ++Row)
        std::copy_n(Letter.RowCodes(Row), Letter.Width, Larger.RowCodes(Row + Top) + Left);
    return Larger;
}

TLetter Emboldened(const TLetter& Letter, bool KeepWidth) {
    const int Width = Letter.Width + (KeepWidth ? 0 : 1);
    TLetter Bold = NewGlyph(Width, Letter.Height);
    for (int Row = 0; Row < Letter.Height; ++Row) {
        const std::uint8_t* From = Letter.RowCodes(Row);
        std::uint8_t* To = Bold.RowCodes(Row);
        To[0] = From[0];
        for (int Column = 1; Column < Width; ++Column)
            To[Column] = Brighter(Column < Letter.Width ? From[Column] : 0, From[Column - 1]);
    }
    return Bold;
}

TLetter Outlined(const TLetter& Letter, const TEffect& Effect) {
    const TInkMask Ink(Letter, 2);
    const bool Corners = Effect.Neighbours == 8;
    TLetter Outline = NewGlyph(Letter.Width + 2, Letter.Height + 2);
    for (int Row = 0; Row < Outline.Height; ++Row) {
        // The glyph's row that lands on this one, and the rows above and below it, read in the
        // glyph's own columns: the outline's column C is the glyph's column C - 1.
        const int Y = Row - 1;
        const std::uint8_t* Above = Ink.Row(Y - 1) - 1;
        const std::uint8_t* At = Ink.Row(Y) - 1;
        const std::uint8_t* Below = Ink.Row(Y + 1) - 1;
        std::uint8_t* To = Outline.RowCodes(Row);
        for (int Column = 0; Column < Outline.Width; ++Column) {
            if (At[Column]) {
                To[Column] = Effect.Hollow ? 0 : Letter.Code(Column - 1, Y);
                continue;
            }
            const bool Touches = Above[Column] | Below[Column] | At[Column - 1] | At[Column + 1] |
                                 (Corners & (Above[Column - 1] | Above[Column + 1] |
                                             Below[Column - 1] | Below[Column + 1]));
            To[Column] = Touches ? Effect.Level : 0;
        }
    }
    return Outline;
}

TLetter Shadowed(const TLetter& Letter, const TEffect& Effect) {
    const int DeltaX = Effect.DeltaX;
    const int DeltaY = Effect.DeltaY;
    TLetter Shadow = Padded(Letter, 0, DeltaX, 0, DeltaY);
    // Only the cells that were empty change, and each reads the glyph as it was.
    for (int Row = DeltaY; Row < Shadow.Height; ++Row) {
        const std::uint8_t* From = Letter.RowCodes(Row - DeltaY);
        std::uint8_t* To = Shadow.RowCodes(Row);
        for (int Column = DeltaX; Column < Shadow.Width; ++Column)
            if (To[Column] == 0 && From[Column - DeltaX] != 0)
                To[Column] = Effect.Level;
    }
    return Shadow;
}

TLetter Softened(const TLetter& Letter, std::uint8_t Level) {
    const TInkMask Ink(Letter, 1);
    TLetter Soft = Letter;
    for (int Row = 0; Row < Letter.Height; ++Row) {
        const std::uint8_t* Above = Ink.Row(Row - 1);
        const std::uint8_t* At = Ink.Row(Row);
        const std::uint8_t* Below = Ink.Row(Row + 1);
        std::uint8_t* To = Soft.RowCodes(Row);
        // Two neighbours of one corner are one above or below and one beside.
        for (int Column = 0; Column < Letter.Width; ++Column)
            if (!At[Column] && (Above[Column] | Below[Column]) & (At[Column - 1] | At[Column + 1]))
                To[Column] = Level;
    }
    return Soft;
}

TLetter MadeOneBit(const TLetter& Letter, const std::array<bool, 4>& Ink) {
    std::array<std::uint8_t, 4> CodeOf{};
    for (int Code = 0; Code < 4; ++Code)
        CodeOf[Code] = Ink[BrightnessOfCode[Code]] ? 1 : 0;
    TLetter Bits = Letter;
    for (std::uint8_t& Code : Bits.Data)
        Code = CodeOf[Code & 3];
    return Bits;
}

// The glyph Width columns wide, its cells in the middle; an odd extra column goes on the right.
TLetter Centred(const TLetter& Letter, int Width) {
    const int Extra = Width - Letter.Width;
    return Padded(Letter, Extra / 2, Extra - Extra / 2, 0, 0);
}

// An effect worked out once for the font and the slots it is applied to.
struct TPlan {
    TEffect Effect;
    std::bitset<GlyphSlots> Acted;
    TEffectGrowth Growth;
    // Tabular digits: the widest digit's width.
    int TabularWidth = 0;

    bool AddsRows() const { return Growth.Top + Growth.Bottom > 0; }
};

TPlan PlanOf(const Ttipofont1& Font, const TEffect& Effect, const std::bitset<GlyphSlots>& Slots) {
    TPlan Plan{Effect, SlotsActedOn(Font, Effect, Slots), GrowthOf(Effect)};
    if (Effect.Kind == TEffectKind::TabularDigits)
        for (int Slot = FirstDigitSlot; Slot <= LastDigitSlot; ++Slot)
            if (Plan.Acted[Slot])
                Plan.TabularWidth = std::max<int>(Plan.TabularWidth, Font.Letters[Slot].Width);
    return Plan;
}

bool Changes(const TPlan& Plan, const Ttipofont1& Font, int Slot) {
    return Plan.Acted[Slot] || (Plan.AddsRows() && Font.Letters[Slot].Present);
}

TLetter Made(const TPlan& Plan, const TLetter& Letter, bool Acted) {
    const TEffect& Effect = Plan.Effect;
    if (!Acted)
        return Padded(Letter, 0, 0, Plan.Growth.Top, Plan.Growth.Bottom);
    switch (Effect.Kind) {
    case TEffectKind::Embolden:
        return Emboldened(Letter, Effect.KeepWidths);
    case TEffectKind::Outline:
        return Outlined(Letter, Effect);
    case TEffectKind::Shadow:
        return Shadowed(Letter, Effect);
    case TEffectKind::Soften:
        return Softened(Letter, Effect.Level);
    case TEffectKind::OneBit:
        return MadeOneBit(Letter, Effect.Ink);
    case TEffectKind::TabularDigits:
        return Centred(Letter, Plan.TabularWidth);
    }
    return Letter;
}

// What the effect is called where it refuses.
std::string NounOf(TEffectKind Kind) {
    switch (Kind) {
    case TEffectKind::Embolden:
        return "Emboldening";
    case TEffectKind::Outline:
        return "The outline";
    case TEffectKind::Shadow:
        return "The shadow";
    default:
        return "The effect";
    }
}

// Makes the glyph of every slot the effect changes, in the order of the slots, each made from the
// slot as it was before Put was given any; returns the font's fields that follow them.
TFontFields MakeChanges(const Ttipofont1& Font, const TEffect& Effect,
                        const std::bitset<GlyphSlots>& Slots,
                        const std::function<void(int Slot, TLetter Letter)>& Put) {
    if (const auto Refusal = EffectRefusal(Font, Effect, Slots))
        throw EFontError(*Refusal);
    const TPlan Plan = PlanOf(Font, Effect, Slots);
    TFontFields Fields = FieldsOf(Font);
    if (Plan.AddsRows())
        Fields.Height = static_cast<std::uint8_t>(RowsWithEffect(Font, Effect) + 1);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        if (!Changes(Plan, Font, Slot))
            continue;
        TLetter Letter = Made(Plan, Font.Letters[Slot], Plan.Acted[Slot]);
        PlaceInFields(Fields, Slot, Letter);
        Put(Slot, std::move(Letter));
    }
    return Fields;
}

} // namespace

TEffectGrowth GrowthOf(const TEffect& Effect) {
    switch (Effect.Kind) {
    case TEffectKind::Embolden:
        return {0, Effect.KeepWidths ? 0 : 1, 0, 0};
    case TEffectKind::Outline:
        return {1, 1, 1, 1};
    case TEffectKind::Shadow:
        return {0, Effect.DeltaX, 0, Effect.DeltaY};
    default:
        return {};
    }
}

int RowsWithEffect(const Ttipofont1& Font, const TEffect& Effect) {
    const TEffectGrowth Growth = GrowthOf(Effect);
    return RowsOf(Font) + Growth.Top + Growth.Bottom;
}

std::bitset<GlyphSlots> SlotsActedOn(const Ttipofont1& Font, const TEffect& Effect,
                                     const std::bitset<GlyphSlots>& Slots) {
    std::bitset<GlyphSlots> Acted;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        const bool Digit = Slot >= FirstDigitSlot && Slot <= LastDigitSlot;
        Acted[Slot] = Slots[Slot] && Letter.Present && Letter.Width > 0 &&
                      (Effect.Kind != TEffectKind::TabularDigits || Digit);
    }
    return Acted;
}

std::optional<std::string> EffectRefusal(const Ttipofont1& Font, const TEffect& Effect,
                                         const std::bitset<GlyphSlots>& Slots) {
    const TEffectGrowth Growth = GrowthOf(Effect);
    const int Rows = RowsWithEffect(Font, Effect);
    if (Growth.Top + Growth.Bottom > 0 && Rows > TallestGlyph)
        return NounOf(Effect.Kind) + " would make the glyphs " + std::to_string(Rows) +
               " rows high, taller than the " + std::to_string(TallestGlyph) + " a font can hold.";
    const std::bitset<GlyphSlots> Acted = SlotsActedOn(Font, Effect, Slots);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const int Width = Font.Letters[Slot].Width + Growth.Left + Growth.Right;
        if (Acted[Slot] && Width > WidestGlyph)
            return NounOf(Effect.Kind) + " would make slot " + std::to_string(Slot) + " " +
                   std::to_string(Width) + " pixels wide, wider than the " +
                   std::to_string(WidestGlyph) + " a glyph can be.";
    }
    return std::nullopt;
}

TLetter SlotWithEffect(const Ttipofont1& Font, const TEffect& Effect,
                       const std::bitset<GlyphSlots>& Slots, int Slot) {
    const TPlan Plan = PlanOf(Font, Effect, Slots);
    if (!Changes(Plan, Font, Slot))
        return Font.Letters[Slot];
    return Made(Plan, Font.Letters[Slot], Plan.Acted[Slot]);
}

Ttipofont1 FontWithEffect(const Ttipofont1& Font, const TEffect& Effect,
                          const std::bitset<GlyphSlots>& Slots) {
    Ttipofont1 Result = Font;
    SetFieldsOf(Result, MakeChanges(Font, Effect, Slots, [&](int Slot, TLetter Letter) {
                    Result.Letters[Slot] = std::move(Letter);
                }));
    return Result;
}

void ApplyEffect(TEditHistory& History, const Ttipofont1& Font, const TEffect& Effect,
                 const std::bitset<GlyphSlots>& Slots) {
    const TFontFields Fields = MakeChanges(Font, Effect, Slots, [&](int Slot, TLetter Letter) {
        History.SetLetter(Slot, std::move(Letter));
    });
    History.SetFields(Fields);
}
