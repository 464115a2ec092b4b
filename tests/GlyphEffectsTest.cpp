// The effects over many glyphs, against glyphs built cell by cell, and embolden against FreeType's
// own emboldening of one-bit bitmaps.

#include "edit/GlyphEffects.h"
#include "edit/FontChanges.h"
#include "font/FontError.h"
#include "tests/support/NamedCases.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A glyph drawn as text, a character a cell as ff1 dump prints it: . empty, # white, + grey,
// o silver.
TLetter Cells(const std::vector<std::string>& Rows) {
    TLetter Letter{{},
                   static_cast<std::uint8_t>(Rows.empty() ? 0 : Rows[0].size()),
                   static_cast<std::uint8_t>(Rows.size()),
                   true};
    for (const std::string& Row : Rows)
        for (const char Cell : Row)
            Letter.Data.push_back(static_cast<std::uint8_t>(std::string(".#+o").find(Cell)));
    return Letter;
}

std::vector<std::string> RowsOfCells(const TLetter& Letter) {
    std::vector<std::string> Rows;
    for (int Row = 0; Row < Letter.Height; ++Row) {
        std::string Text;
        for (int Column = 0; Column < Letter.Width; ++Column)
            Text += ".#+o"[Letter.Code(Column, Row) & 3];
        Rows.push_back(Text);
    }
    return Rows;
}

// A consistent font of glyphs Rows high, with Letter in each slot of Glyphs.
Ttipofont1 FontOf(int Rows, const std::vector<std::pair<int, TLetter>>& Glyphs) {
    Ttipofont1 Font = EmptyFont(Rows);
    for (const auto& [Slot, Letter] : Glyphs)
        PlaceGlyph(Font, Slot, Letter);
    return Font;
}

std::bitset<GlyphSlots> OnlySlot(int Slot) {
    std::bitset<GlyphSlots> Slots;
    Slots[Slot] = true;
    return Slots;
}

const std::bitset<GlyphSlots> EverySlot = std::bitset<GlyphSlots>().set();

TEffect Embolden(bool KeepWidths = false) {
    return {.Kind = TEffectKind::Embolden, .KeepWidths = KeepWidths};
}

TEffect Outline(int Neighbours = 8, bool Hollow = false, std::uint8_t Level = 2) {
    return {
        .Kind = TEffectKind::Outline, .Level = Level, .Neighbours = Neighbours, .Hollow = Hollow};
}

TEffect Shadow(int DeltaX = 1, int DeltaY = 1, std::uint8_t Level = 2) {
    return {.Kind = TEffectKind::Shadow, .Level = Level, .DeltaX = DeltaX, .DeltaY = DeltaY};
}

TEffect Soften(std::uint8_t Level = 2) {
    return {.Kind = TEffectKind::Soften, .Level = Level};
}

TEffect OneBit(std::array<bool, 4> Ink = {false, false, true, true}) {
    return {.Kind = TEffectKind::OneBit, .Ink = Ink};
}

struct TRuleCase {
    const char* Name;
    TEffect Effect;
    std::vector<std::string> Before;
    std::vector<std::string> After;
};

const TRuleCase RuleCases[] = {
    // Embolden: each cell the brighter of itself and its left neighbour, a column more.
    {"EmboldenASinglePixel", Embolden(), {"...", ".#.", "..."}, {"....", ".##.", "...."}},
    {"EmboldenReadsTheGlyphAsItWas", Embolden(), {"#.."}, {"##.."}},
    {"EmboldenADiagonal", Embolden(), {"#..", ".#.", "..#"}, {"##..", ".##.", "..##"}},
    {"EmboldenByBrightnessNotByCode", Embolden(), {"+o#."}, {"+o##."}},
    {"EmboldenByBrightnessTheOtherWay", Embolden(), {"#o+."}, {"##o+."}},
    {"EmboldenInkAtEveryEdge", Embolden(), {"#.#", "...", "#.#"}, {"####", "....", "####"}},
    {"EmboldenWidthOne", Embolden(), {"#", "."}, {"##", ".."}},
    {"EmboldenHeightOne", Embolden(), {"+.o"}, {"++oo"}},
    {"EmboldenKeepingWidthsDropsWhatPassesTheEdge", Embolden(true), {"#.#", ".o."}, {"###", ".oo"}},
    // Outline: empty cells touching ink take the level, a column each side and a row above and
    // below.
    {"OutlineASinglePixel", Outline(), {"#"}, {"+++", "+#+", "+++"}},
    {"OutlineOfFourNeighbours", Outline(4), {"#"}, {".+.", "+#+", ".+."}},
    {"OutlineHollow", Outline(8, true), {"#"}, {"+++", "+.+", "+++"}},
    {"OutlineADiagonal",
     Outline(),
     {"#..", ".#.", "..#"},
     {"+++..", "+#++.", "++#++", ".++#+", "..+++"}},
    {"OutlineADiagonalOfFourNeighbours",
     Outline(4),
     {"#..", ".#.", "..#"},
     {".+...", "+#+..", ".+#+.", "..+#+", "...+."}},
    {"OutlineKeepsEveryLevelOfInk", Outline(8, false, 3), {"+o#"}, {"ooooo", "o+o#o", "ooooo"}},
    {"OutlineHollowEmptiesEveryLevel", Outline(8, true, 3), {"+o#"}, {"ooooo", "o...o", "ooooo"}},
    {"OutlineInkAtEveryEdge",
     Outline(),
     {"#.#", "...", "#.#"},
     {"+++++", "+#+#+", "+++++", "+#+#+", "+++++"}},
    {"OutlineInWhite", Outline(4, false, 1), {"+"}, {".#.", "#+#", ".#."}},
    // Shadow: empty cells whose cell DX left and DY up is ink take the level.
    {"ShadowASinglePixel", Shadow(), {"#"}, {"#.", ".+"}},
    {"ShadowFallsAsFarAsAsked", Shadow(2, 1), {"#"}, {"#..", "..+"}},
    {"ShadowStraightDown", Shadow(0, 2), {"#", "#"}, {"#", "#", "+", "+"}},
    {"ShadowUnderInkIsNotDrawn", Shadow(), {"##"}, {"##.", ".++"}},
    {"ShadowReadsTheGlyphAsItWas",
     Shadow(),
     {"#..", "...", "..."},
     {"#...", ".+..", "....", "...."}},
    {"ShadowOfNoOffsetChangesNothing", Shadow(0, 0), {"#.", ".+"}, {"#.", ".+"}},
    {"ShadowInWhiteOfGrey", Shadow(1, 1, 1), {"+"}, {"+.", ".#"}},
    // Soften: an empty cell between two neighbours of one corner that are both ink.
    {"SoftenACorner", Soften(), {"#.", ".#"}, {"#+", "+#"}},
    {"SoftenLeavesStraightLines", Soften(), {"###", "...", "#.."}, {"###", "...", "#.."}},
    {"SoftenLeavesASinglePixel", Soften(), {"...", ".#.", "..."}, {"...", ".#.", "..."}},
    {"SoftenNeverChangesInk", Soften(), {"+#", "#."}, {"+#", "#+"}},
    {"SoftenReadsTheGlyphAsItWas", Soften(), {"#..", ".#.", "..#"}, {"#+.", "+#+", ".+#"}},
    {"SoftenInSilver", Soften(3), {".#", "#."}, {"o#", "#o"}},
    // One bit: the levels named become white, the others empty.
    {"OneBitSilverAndWhite", OneBit(), {".+o#"}, {"..##"}},
    {"OneBitWhiteOnly", OneBit({false, false, false, true}), {".+o#"}, {"...#"}},
    {"OneBitEveryLevel", OneBit({false, true, true, true}), {".+o#", "o+.#"}, {".###", "##.#"}},
};

class GlyphEffectRule : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(GlyphEffectRule, MakesTheCellsTheRuleSays) {
    const Ttipofont1 Font =
        FontOf(static_cast<int>(GetParam().Before.size()), {{10, Cells(GetParam().Before)}});
    const Ttipofont1 Made = FontWithEffect(Font, GetParam().Effect, OnlySlot(10));
    EXPECT_EQ(RowsOfCells(Made.Letters[10]), GetParam().After);
    EXPECT_TRUE(Consistent(Made));
    EXPECT_EQ(Made.Widths[10], GetParam().After[0].size());
    EXPECT_EQ(RowsOf(Made), static_cast<int>(GetParam().After.size()));
}

INSTANTIATE_TEST_SUITE_P(Rules, GlyphEffectRule, ::testing::ValuesIn(RuleCases), CaseName);

// '0' is slot 49, '1' slot 50, '2' slot 51, '3' slot 52.
TEST(TabularDigits, EveryDigitSelectedTakesTheWidestOnesWidthCentred) {
    const Ttipofont1 Font = FontOf(1, {{49, Cells({"o#o"})},
                                       {50, Cells({"#"})},
                                       {51, Cells({"####"})},
                                       {52, Cells({"+++++++++"})},
                                       {66, Cells({"#"})}});
    std::bitset<GlyphSlots> Slots;
    for (const int Slot : {49, 50, 51, 66})
        Slots[Slot] = true;
    const Ttipofont1 Made = FontWithEffect(Font, {.Kind = TEffectKind::TabularDigits}, Slots);
    EXPECT_EQ(RowsOfCells(Made.Letters[49]), std::vector<std::string>{"o#o."})
        << "odd column right";
    EXPECT_EQ(RowsOfCells(Made.Letters[50]), std::vector<std::string>{".#.."});
    EXPECT_EQ(Made.Letters[51], Font.Letters[51]) << "the widest";
    EXPECT_EQ(Made.Letters[52], Font.Letters[52]) << "a digit not selected";
    EXPECT_EQ(Made.Letters[66], Font.Letters[66]) << "a letter";
    EXPECT_TRUE(Consistent(Made));
    EXPECT_EQ(Made.Widths[50], 4);
}

TEST(TabularDigits, WithoutDigitsChangesNothing) {
    const Ttipofont1 Font = FontOf(2, {{66, Cells({"#.", ".#"})}});
    EXPECT_EQ(FontWithEffect(Font, {.Kind = TEffectKind::TabularDigits}, EverySlot), Font);
}

struct TOutsideCase {
    const char* Name;
    TEffect Effect;
    // Slot 11, 2 x 2, which the effect does not act on, as it comes out.
    std::vector<std::string> Outside;
};

const TOutsideCase OutsideCases[] = {
    {"OutlineAddsARowAboveAndBelow", Outline(), {"..", "#+", ".o", ".."}},
    {"ShadowAddsItsRowsBelow", Shadow(3, 2), {"#+", ".o", "..", ".."}},
    {"EmboldenAddsNoRow", Embolden(), {"#+", ".o"}},
    {"SoftenAddsNoRow", Soften(), {"#+", ".o"}},
};

class GlyphEffectOutside : public ::testing::TestWithParam<TOutsideCase> {};

// A glyph outside the slots keeps its cells and width but takes the rows the font gains; empty
// slots stay empty, and the widths table and the widest glyph follow.
TEST_P(GlyphEffectOutside, KeepsItsCellsAndTakesTheNewRows) {
    const Ttipofont1 Font = FontOf(2, {{10, Cells({"#.", ".#"})}, {11, Cells({"#+", ".o"})}});
    const Ttipofont1 Made = FontWithEffect(Font, GetParam().Effect, OnlySlot(10));
    EXPECT_EQ(RowsOfCells(Made.Letters[11]), GetParam().Outside);
    EXPECT_EQ(Made.Letters[11].Width, 2);
    EXPECT_EQ(RowsOf(Made), static_cast<int>(GetParam().Outside.size()));
    EXPECT_FALSE(Made.Letters[12].Present);
    EXPECT_TRUE(Consistent(Made));
    const TEffectGrowth Growth = GrowthOf(GetParam().Effect);
    EXPECT_EQ(Made.MaxWidth, 2 + Growth.Left + Growth.Right);
}

INSTANTIATE_TEST_SUITE_P(Effects, GlyphEffectOutside, ::testing::ValuesIn(OutsideCases), CaseName);

// A glyph of width 0 (which no file holds, but a record may) has no cells for any rule to read.
TEST(GlyphEffectWidthZero, PassesUnchanged) {
    Ttipofont1 Font = FontOf(2, {{10, Cells({"#.", ".#"})}});
    Font.Letters[12] = Cells({"", ""});
    for (const TEffect& Effect : {Embolden(), Outline(), Shadow(2, 2), Soften(), OneBit()}) {
        const TLetter Made = SlotWithEffect(Font, Effect, EverySlot, 12);
        EXPECT_TRUE(Made.Present);
        EXPECT_EQ(Made.Width, 0);
        EXPECT_TRUE(Made.Data.empty());
        EXPECT_FALSE(SlotsActedOn(Font, Effect, EverySlot)[12]);
    }
}

// Every effect, with the options that widen most, over glyphs of the sizes at the limits: either
// it is refused by its rule, or every glyph comes out as large as the rule says and the font
// consistent.
struct TSizeCase {
    const char* Name;
    int Width, Rows;
};

const TSizeCase SizeCases[] = {
    {"OneByOne", 1, 1},
    {"WidestByOne", 255, 1},
    {"OneByTallest", 1, 254},
    {"WidestByTallest", 255, 254},
    {"LargestAnOutlineTakes", 253, 252},
    {"LargestAShadowOfEightTakes", 247, 246},
};

const TEffect EveryEffect[] = {
    Embolden(),       Embolden(true), Outline(),
    Outline(4, true), Shadow(8, 8),   Shadow(0, 1),
    Soften(),         OneBit(),       {.Kind = TEffectKind::TabularDigits},
};

class GlyphEffectSize : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(GlyphEffectSize, IsRefusedByItsRuleOrMakesGlyphsOfTheSizeItSays) {
    const int Width = GetParam().Width;
    const int Rows = GetParam().Rows;
    TLetter Letter = NewGlyph(Width, Rows);
    for (std::size_t Cell = 0; Cell < Letter.Data.size(); Cell += 3)
        Letter.Data[Cell] = static_cast<std::uint8_t>(1 + Cell % 3);
    const Ttipofont1 Font = FontOf(Rows, {{49, Letter}, {50, Letter}});
    for (const TEffect& Effect : EveryEffect) {
        const TEffectGrowth Growth = GrowthOf(Effect);
        const bool TooWide = Width + Growth.Left + Growth.Right > WidestGlyph;
        const bool TooTall = Rows + Growth.Top + Growth.Bottom > TallestGlyph;
        const auto Refusal = EffectRefusal(Font, Effect, EverySlot);
        EXPECT_EQ(Refusal.has_value(), TooWide || TooTall) << static_cast<int>(Effect.Kind);
        if (Refusal) {
            EXPECT_THROW(FontWithEffect(Font, Effect, EverySlot), EFontError);
            continue;
        }
        const Ttipofont1 Made = FontWithEffect(Font, Effect, EverySlot);
        EXPECT_TRUE(Consistent(Made)) << static_cast<int>(Effect.Kind);
        EXPECT_EQ(Made.Letters[49].Width, Width + Growth.Left + Growth.Right);
        EXPECT_EQ(RowsOf(Made), Rows + Growth.Top + Growth.Bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlyphEffectSize, ::testing::ValuesIn(SizeCases), CaseName);

struct TRefusalCase {
    const char* Name;
    TEffect Effect;
    int Width, Rows;
    const char* Message;
    // The font's rows are the reason, whichever glyphs are selected.
    bool ForEveryGlyph;
};

const TRefusalCase RefusalCases[] = {
    {"EmboldenOfTheWidest", Embolden(), 255, 3,
     "Emboldening would make slot 20 256 pixels wide, wider than the 255 a glyph can be.", false},
    {"OutlinePastTheWidest", Outline(), 254, 3,
     "The outline would make slot 20 256 pixels wide, wider than the 255 a glyph can be.", false},
    {"OutlinePastTheTallest", Outline(), 3, 253,
     "The outline would make the glyphs 255 rows high, taller than the 254 a font can hold.", true},
    {"ShadowPastTheWidest", Shadow(8, 0), 248, 3,
     "The shadow would make slot 20 256 pixels wide, wider than the 255 a glyph can be.", false},
    {"ShadowPastTheTallest", Shadow(0, 8), 3, 247,
     "The shadow would make the glyphs 255 rows high, taller than the 254 a font can hold.", true},
};

class GlyphEffectRefusal : public ::testing::TestWithParam<TRefusalCase> {};

// Refused whole, with the slot and the limit: slot 10, which could take the effect alone, is as it
// was too, and the history has nothing to take back.
TEST_P(GlyphEffectRefusal, NamesTheSlotAndTheLimitAndChangesNothing) {
    const int Rows = GetParam().Rows;
    Ttipofont1 Font =
        FontOf(Rows, {{10, NewGlyph(1, Rows)}, {20, NewGlyph(GetParam().Width, Rows)}});
    Font.Letters[20].Data.back() = 1;
    const Ttipofont1 Before = Font;
    EXPECT_EQ(EffectRefusal(Font, GetParam().Effect, EverySlot), GetParam().Message);
    TEditHistory History(Font);
    try {
        ApplyEffect(History, Font, GetParam().Effect, EverySlot);
        ADD_FAILURE() << "not refused";
    } catch (const EFontError& Error) {
        EXPECT_EQ(Error.Message, GetParam().Message);
    }
    History.EndStep(10);
    EXPECT_EQ(Font, Before);
    EXPECT_FALSE(History.CanUndo());
    EXPECT_EQ(EffectRefusal(Font, GetParam().Effect, OnlySlot(10)).has_value(),
              GetParam().ForEveryGlyph);
}

INSTANTIATE_TEST_SUITE_P(Limits, GlyphEffectRefusal, ::testing::ValuesIn(RefusalCases), CaseName);

// Through the history, an effect is changes of one step: undo gives back the exact font, redo the
// effect's.
TEST(GlyphEffectHistory, OneStepThatUndoTakesBackExactly) {
    Ttipofont1 Font =
        FontOf(2, {{10, Cells({"#.", ".#"})}, {11, Cells({"o+", ".."})}, {30, Cells({"#", "+"})}});
    Font.MaxWidth = 9;
    const Ttipofont1 Before = Font;
    std::bitset<GlyphSlots> Slots;
    Slots[10] = Slots[11] = true;
    const Ttipofont1 Expected = FontWithEffect(Font, Outline(), Slots);
    TEditHistory History(Font);
    ApplyEffect(History, Font, Outline(), Slots);
    History.EndStep(10);
    EXPECT_EQ(Font, Expected);
    EXPECT_EQ(History.Steps(), 1u);
    EXPECT_EQ(Font.MaxWidth, 9) << "the header's widest glyph is only ever raised";
    EXPECT_EQ(History.Undo(), 10);
    EXPECT_EQ(Font, Before);
    History.Redo();
    EXPECT_EQ(Font, Expected);
}

// FreeType's FT_Bitmap_Embolden of a one-bit bitmap by a pixel across and none down, bit for bit.
std::vector<std::string> FreeTypeEmboldened(FT_Library Library, const TLetter& Letter) {
    const int Pitch = (Letter.Width + 7) / 8;
    std::vector<unsigned char> Bits(std::size_t(Pitch) * Letter.Height, 0);
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            if (Letter.Code(Column, Row) != 0)
                Bits[Row * Pitch + Column / 8] |= static_cast<unsigned char>(0x80 >> Column % 8);
    FT_Bitmap Source;
    FT_Bitmap_Init(&Source);
    Source.rows = Letter.Height;
    Source.width = Letter.Width;
    Source.pitch = Pitch;
    Source.buffer = Bits.data();
    Source.pixel_mode = FT_PIXEL_MODE_MONO;
    Source.num_grays = 2;
    // FreeType grows the bitmap in its own memory, so it emboldens a copy it made.
    FT_Bitmap Bold;
    FT_Bitmap_Init(&Bold);
    EXPECT_EQ(FT_Bitmap_Copy(Library, &Source, &Bold), 0);
    EXPECT_EQ(FT_Bitmap_Embolden(Library, &Bold, 64, 0), 0);
    std::vector<std::string> Rows;
    for (unsigned Row = 0; Row < Bold.rows; ++Row) {
        std::string Text;
        for (unsigned Column = 0; Column < Bold.width; ++Column)
            Text += Bold.buffer[Row * Bold.pitch + Column / 8] & (0x80 >> Column % 8) ? '#' : '.';
        Rows.push_back(Text);
    }
    FT_Bitmap_Done(Library, &Bold);
    return Rows;
}

struct TOneBitCase {
    const char* Name;
    int Width, Rows;
    // One cell in how many is white, at random but always the same.
    int OneIn;
};

const TOneBitCase OneBitCases[] = {
    {"OneByOne", 1, 1, 1},       {"WidthOne", 1, 9, 2},       {"SevenWide", 7, 5, 2},
    {"EightWide", 8, 5, 3},      {"NineWide", 9, 4, 2},       {"SixteenWide", 16, 3, 4},
    {"Sparse", 33, 20, 9},       {"Dense", 40, 12, 1},        {"OneRow", 100, 1, 2},
    {"WidestAlmost", 254, 6, 2}, {"TallestRows", 12, 254, 3},
};

class EmboldenAgainstFreeType : public ::testing::TestWithParam<TOneBitCase> {};

TEST_P(EmboldenAgainstFreeType, EqualsFtBitmapEmboldenOfOnePixelAcross) {
    FT_Library Library;
    ASSERT_EQ(FT_Init_FreeType(&Library), 0);
    std::mt19937 Random(static_cast<unsigned>(GetParam().Width * 1000 + GetParam().Rows));
    TLetter Letter = NewGlyph(GetParam().Width, GetParam().Rows);
    for (std::uint8_t& Code : Letter.Data)
        Code = Random() % GetParam().OneIn == 0 ? 1 : 0;
    // Ink at each corner, where a cell has fewer neighbours.
    Letter.Data.front() = Letter.Data.back() = 1;
    const Ttipofont1 Font = FontOf(GetParam().Rows, {{5, Letter}});
    const TLetter Bold = FontWithEffect(Font, Embolden(), OnlySlot(5)).Letters[5];
    EXPECT_EQ(RowsOfCells(Bold), FreeTypeEmboldened(Library, Letter));
    FT_Done_FreeType(Library);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, EmboldenAgainstFreeType, ::testing::ValuesIn(OneBitCases),
                         CaseName);

} // namespace
