#include "tests/support/EditSequences.h"

#include "edit/FontChanges.h"
#include "edit/GlyphEffects.h"
#include "interchange/formats/text/TextFormat.h"

#include <algorithm>

namespace {

// Reads the input a byte at a time, and zeros once it is used up.
class TBytesReader {
public:
    TBytesReader(const std::uint8_t* Data, std::size_t Size) : Data(Data), Size(Size) {}
    bool More() const { return At < Size; }
    int Next() { return At < Size ? Data[At++] : 0; }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
};

// From Slot on, as many slots as the next byte says, at most to the last.
std::vector<int> RangeFrom(TBytesReader& In, int Slot) {
    std::vector<int> Slots;
    for (int Each = Slot, Count = In.Next() % 20 + 2; Each < GlyphSlots && Count > 0;
         ++Each, --Count)
        Slots.push_back(Each);
    return Slots;
}

// What one of the Glyph menu's commands makes of a slot of a range: an empty slot gets a new glyph.
TLetter ReshapedInRange(int Command, const TLetter& Letter, int Rows) {
    if (!Letter.Present)
        return Command == 0 ? NewGlyph(3, Rows) : Letter;
    switch (Command) {
    case 0:
        return TLetter{};
    case 1:
        return Cleared(Letter);
    case 2:
        return WithWidth(Letter, Letter.Width % 7 + 1);
    case 3:
        return Shifted(Letter, 1, -1);
    default:
        return FlippedVertically(Letter);
    }
}

// Command bytes are read modulo 15, as they always were. 179 (14 modulo 15, which does nothing) is
// no command byte of any input of the kept corpus, so it plays an effect and every kept input plays
// as it did.
constexpr int EffectCommand = 179;

// The effects played only while the font holds this many cells at most, so that the history keeps
// every step it can be asked to take back.
constexpr std::size_t MostCellsForAnEffect = std::size_t{512} << 10;

std::size_t CellsOf(const Ttipofont1& Font) {
    std::size_t Cells = 0;
    for (const TLetter& Letter : Font.Letters)
        Cells += Letter.Data.size();
    return Cells;
}

// An effect of Glyph > Effects... over a range of slots from Slot, with options from the next
// bytes; one the font cannot take is refused, as the dialog refuses it, and changes nothing.
void PlayEffect(TBytesReader& In, const Ttipofont1& Font, TEditHistory& History, int Slot) {
    TEffect Effect;
    Effect.Kind = static_cast<TEffectKind>(In.Next() % 6);
    const int Options = In.Next();
    Effect.KeepWidths = Options & 1;
    Effect.Level = static_cast<std::uint8_t>(1 + (Options >> 1) % 3);
    Effect.Neighbours = Options & 8 ? 4 : 8;
    Effect.Hollow = Options & 16;
    Effect.Ink = {false, (Options & 32) != 0, (Options & 64) != 0, (Options & 128) != 0};
    Effect.DeltaX = In.Next() % (LongestShadow + 1);
    Effect.DeltaY = In.Next() % (LongestShadow + 1);
    std::bitset<GlyphSlots> Slots;
    for (const int Each : RangeFrom(In, Slot))
        Slots[Each] = true;
    if (CellsOf(Font) <= MostCellsForAnEffect && !EffectRefusal(Font, Effect, Slots))
        ApplyEffect(History, Font, Effect, Slots);
}

// One command, picked and given its arguments by the next bytes.
void PlayOne(TBytesReader& In, Ttipofont1& Font, TEditHistory& History, const Ttipofont1& Other) {
    const int Byte = In.Next();
    const int Command = Byte == EffectCommand ? -1 : Byte % 15;
    const int Slot = In.Next() % GlyphSlots;
    const TLetter& Letter = Font.Letters[Slot];
    const int Rows = RowsOf(Font);
    switch (Command) {
    case 0: // a stroke over a few cells
        for (int Cell = 0, Cells = In.Next() % 4 + 1;
             Cell < Cells && Letter.Width > 0 && Letter.Height > 0; ++Cell)
            History.SetCode(Slot, In.Next() % Letter.Width, In.Next() % Letter.Height,
                            static_cast<std::uint8_t>(In.Next() % 4));
        break;
    case 1:
        if (!Letter.Present)
            PutGlyph(History, Font, Slot, NewGlyph(In.Next() % 40 + 1, Rows));
        break;
    case 2:
        PutGlyph(History, Font, Slot, TLetter{});
        break;
    case 3:
        if (Letter.Present)
            PutGlyph(History, Font, Slot, Cleared(Letter));
        break;
    case 4:
        if (Letter.Present)
            PutGlyph(History, Font, Slot, WithWidth(Letter, In.Next() % 40 + 1));
        break;
    case 5:
        if (Letter.Present)
            PutGlyph(History, Font, Slot, Shifted(Letter, In.Next() % 3 - 1, In.Next() % 3 - 1));
        break;
    case 6:
        if (Letter.Present)
            PutGlyph(History, Font, Slot,
                     In.Next() % 2 ? FlippedHorizontally(Letter) : FlippedVertically(Letter));
        break;
    case 7:
        SetGlyphHeight(History, Font, In.Next() % 30 + 1,
                       In.Next() % 2 ? TRowEdge::Top : TRowEdge::Bottom);
        break;
    case 8: {
        TGlyphImport Import;
        Import.Choice = static_cast<TImportChoice>(In.Next() % 3);
        Import.Rows = static_cast<TImportRows>(In.Next() % 3);
        Import.Picked[Slot] = true;
        ImportGlyphs(History, Font, Other, Import);
        break;
    }
    case 9: // a glyph pasted through its text
        if (Letter.Present)
            PutGlyph(History, Font, (Slot + 1) % GlyphSlots,
                     WithHeight(ReadGlyphText(GlyphText(Slot, Letter)), Rows, TRowEdge::Bottom));
        break;
    case 10: // a command of the Glyph menu over a range of slots
        PutGlyphs(History, Font, RangeFrom(In, Slot), [&](int Each) {
            return ReshapedInRange(In.Next() % 5, Font.Letters[Each], Rows);
        });
        break;
    case 11: { // glyphs copied together and pasted where their text names them, or a slot on
        std::string Text;
        for (const int Each : RangeFrom(In, Slot))
            if (Font.Letters[Each].Present)
                Text += GlyphText(Each, Font.Letters[Each]) + "\n";
        if (Text.empty())
            break;
        const int Offset = In.Next() % 2;
        std::vector<TNamedGlyph> Pasted = ReadGlyphTexts(Text);
        std::vector<int> Slots;
        for (const TNamedGlyph& Glyph : Pasted)
            Slots.push_back(std::min(Glyph.Slot + Offset, GlyphSlots - 1));
        std::size_t Next = 0;
        PutGlyphs(History, Font, Slots,
                  [&](int) { return WithHeight(Pasted[Next++].Letter, Rows, TRowEdge::Bottom); });
        break;
    }
    case 12:
        if (History.CanUndo())
            History.Undo();
        break;
    case 13:
        if (History.CanRedo())
            History.Redo();
        break;
    case -1:
        PlayEffect(In, Font, History, Slot);
        break;
    default:
        break;
    }
    History.EndStep(Slot);
}

} // namespace

std::string PlayEditCommands(const std::uint8_t* Data, std::size_t Size, Ttipofont1& Font,
                             TEditHistory& History, const Ttipofont1& Other) {
    const Ttipofont1 Before = Font;
    TBytesReader In(Data, Size);
    for (int Played = 0; Played < MostCommandsPlayed && In.More(); ++Played) {
        PlayOne(In, Font, History, Other);
        if (!Consistent(Font))
            return "the font is inconsistent after command " + std::to_string(Played);
    }
    const Ttipofont1 After = Font;
    int Undone = 0;
    for (; History.CanUndo(); ++Undone)
        History.Undo();
    if (!(Font == Before))
        return "taking back every step did not give back the font as it was";
    for (; Undone > 0; --Undone)
        History.Redo();
    if (!(Font == After))
        return "making every step again did not give back the edited font";
    return {};
}
