// The design check, rule by rule: each defect built cell by cell into a sound font is found on the
// right slot with the right cells, and the same font without it is quiet.

#include "check/DesignCheck.h"
#include "interchange/FileFormats.h"
#include "support/NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Builds a font that no rule finds fault with, spoils or alters it, and compares what
// DesignFindings tells with what is expected. Most tests are rows of two tables: Defects, where a
// change must give one finding of a named rule, and Quiet, where a change must give none. Both
// start from SoundFont and differ only in the change made and the target checked for. The single
// tests below the tables look at fixes, messages, the order of findings and the check that follows
// edits. Cells are column and row, counted from 0 at the top left.
constexpr int Rows = 12;
// Where the glyphs' ink lies: from the x-height to the base line, and descenders below it.
constexpr int InkTop = 3;
// This is the last row that holds ink, not the one under it, so a block from InkTop to BaseRow
// fills rows 3 to 7, five rows.
constexpr int BaseRow = 7;
// The five descenders reach this row in the sound font, so ink here is not unusual for the font as
// a whole, only for a character expected to stand on the base line.
constexpr int DescenderRow = 9;

// The cast keeps a character above 127 from turning into a negative code where char is signed. A
// slot is not the code itself: '1' is code 49, and the window's list shows it at slot 50.
int Slot(char Character) {
    return SlotOfCode(static_cast<unsigned char>(Character));
}

// A glyph Width wide whose ink is a white block from row Top to row Bottom, a column in from
// each side.
TLetter Block(int Width, int Top, int Bottom) {
    // Every cell starts as 0, empty, and the data is one byte per cell, Width times Rows of them.
    // The last value marks the glyph as present, so a block without ink still counts as a
    // character the font has.
    TLetter Letter{std::vector<std::uint8_t>(std::size_t(Width) * Rows, 0),
                   static_cast<std::uint8_t>(Width), Rows, true};
    // Both rows are included, and a Bottom above Top draws nothing. Columns 0 and Width - 1 stay
    // empty: a width of 6 has ink in columns 1 to 4, a width of 3 in column 1 alone.
    for (int Row = Top; Row <= Bottom; ++Row)
        for (int Column = 1; Column + 1 < Width; ++Column)
            Letter.Code(Column, Row) = 1;
    return Letter;
}

// Every character of codes 32 to 126, each a block standing on the base line (the descenders
// below it), the space empty: a font no rule finds anything in.
Ttipofont1 SoundFont() {
    Ttipofont1 Font = EmptyFont(Rows);
    // Starts at 33 because the space, code 32, gets its own glyph below. All of these are 6 wide,
    // so the digits agree in width.
    for (int Code = 33; Code <= 126; ++Code) {
        const bool Descends =
            std::string("gjpqy").find(static_cast<char>(Code)) != std::string::npos;
        PlaceGlyph(Font, SlotOfCode(Code), Block(6, InkTop, Descends ? DescenderRow : BaseRow));
    }
    // Rows 0 to -1 make the loop in Block run zero times, which leaves a glyph 4 wide that is
    // present and has no ink. Left out altogether, the space would count as missing, as one of the
    // Defects cases shows.
    PlaceGlyph(Font, Slot(' '), Block(4, 0, -1));
    return Font;
}

const TFileFormat& Format(const char* Name) {
    const TFileFormat* Found = FormatNamed(Name, FileFormats());
    EXPECT_NE(Found, nullptr) << Name;
    return *Found;
}

// Leaves the options at their defaults and names no panel, so only what the format itself asks for
// is added to the check.
TDesignTarget For(const char* Name) {
    return {&Format(Name), {}, nullptr};
}

// Keeps one rule's findings in the order they were told. It is needed because a single defect can
// wake several rules: a lone pixel in row 0 is both a stray pixel and ink far above the rest.
std::vector<TDesignFinding> Of(const std::vector<TDesignFinding>& Findings,
                               const std::string& Rule) {
    std::vector<TDesignFinding> Kept;
    std::copy_if(Findings.begin(), Findings.end(), std::back_inserter(Kept),
                 [&](const TDesignFinding& Found) { return Found.Rule == Rule; });
    return Kept;
}

// One row of the table of defects. The target is a function, so its format is looked up, and a
// failed lookup reported, while the test runs and not while the table is being built.
struct TDefectCase {
    const char* Name;
    std::function<TDesignTarget()> Target;
    // Changes a fresh SoundFont in place, so no case sees another's defect.
    std::function<void(Ttipofont1& Font)> Defect;
    std::string Rule;
    // The slot the finding must name, or -1 for a finding about the font as a whole.
    int Slot;
    // Compared as a list, so the order counts as well as the cells. It is empty where the rule has
    // no cells to point at, as with a missing character.
    std::vector<TCell> Cells;
};

// The cells show where each rule points. A digit 5 wide among digits of 6 is marked down its own
// last column, 4, in all 12 rows. A base-line finding marks the glyph's lowest ink, so a '7' that
// stops at row 5 is marked in row 5, not in the empty rows 6 and 7. A tall glyph is marked only
// where it passes the rest: '|' from row 1 gives rows 1 and 2, and '_' down to row 11 gives rows
// 10 and 11. A glyph 9 wide is marked in column 8.
const TDefectCase Defects[] = {
    {"ANarrowDigit",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('1'), Block(5, InkTop, BaseRow)); },
     "digit-widths",
     Slot('1'),
     {{4, 0},
      {4, 1},
      {4, 2},
      {4, 3},
      {4, 4},
      {4, 5},
      {4, 6},
      {4, 7},
      {4, 8},
      {4, 9},
      {4, 10},
      {4, 11}}},
    {"ACapitalBelowTheLine",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('B'), Block(6, InkTop, BaseRow + 1)); },
     "base-line",
     Slot('B'),
     {{1, 8}, {2, 8}, {3, 8}, {4, 8}}},
    {"ADigitAboveTheLine",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('7'), Block(6, InkTop, BaseRow - 2)); },
     "base-line",
     Slot('7'),
     {{1, 5}, {2, 5}, {3, 5}, {4, 5}}},
    {"ALowerCaseLetterThatDescends",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('n'), Block(6, InkTop, DescenderRow)); },
     "base-line",
     Slot('n'),
     {{1, 9}, {2, 9}, {3, 9}, {4, 9}}},
    {"AStrayPixel",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { Font.Letters[Slot('A')].Code(5, 10) = 2; },
     "stray-pixel",
     Slot('A'),
     {{5, 10}}},
    {"AStrayPixelInACorner",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { Font.Letters[Slot('~')].Code(0, 0) = 3; },
     "stray-pixel",
     Slot('~'),
     {{0, 0}}},
    {"AGlyphTwoRowsAboveTheRest",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('|'), Block(6, InkTop - 2, BaseRow)); },
     "tall-glyph",
     Slot('|'),
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"AGlyphTwoRowsBelowTheRest",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('_'), Block(6, InkTop, DescenderRow + 2)); },
     "tall-glyph",
     Slot('_'),
     {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {1, 11}, {2, 11}, {3, 11}, {4, 11}}},
    {"AMissingCharacter",
     [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('x'), TLetter{}); },
     "missing",
     Slot('x'),
     {}},
    {"AMissingCharacterForATarget",
     [] { return For("lvgl"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot(' '), TLetter{}); },
     "missing",
     Slot(' '),
     {}},
    {"AGreyGlyphAtOneBit",
     [] { return For("gfx"); },
     [](Ttipofont1& Font) {
         // Turns the ink from 1 to 2 and keeps empty cells empty, so the shape stays the same and
         // only the shade differs. All 20 ink cells are expected, four columns by five rows, as
         // the whole glyph would go.
         for (std::uint8_t& Code : Font.Letters[Slot('o')].Data)
             Code = Code ? 2 : 0;
     },
     "one-bit-vanishes",
     Slot('o'),
     {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {1, 5}, {2, 5},
      {3, 5}, {4, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
    {"AWideGlyphForTheConsole",
     [] { return For("psf"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('M'), Block(9, InkTop, BaseRow)); },
     "psf-width",
     Slot('M'),
     {{8, 0},
      {8, 1},
      {8, 2},
      {8, 3},
      {8, 4},
      {8, 5},
      {8, 6},
      {8, 7},
      {8, 8},
      {8, 9},
      {8, 10},
      {8, 11}}},
    {"AControlGlyphATargetLeavesOut",
     [] { return For("gfx"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow)); },
     "target-limit",
     -1,
     {}},
    {"AControlGlyphASheetFromSpaceLeavesOut",
     [] { return For("sheet"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow)); },
     "target-limit",
     -1,
     {}},
    {"AControlGlyphAGodotFontLeavesOut",
     [] { return For("godot"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow)); },
     "target-limit",
     -1,
     {}},
    {"AMissingCharacterForALoveFont",
     [] { return For("love"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('x'), TLetter{}); },
     "missing",
     Slot('x'),
     {}},
    {"GreyOnAPanelThatShowsItAsEmpty",
     [] {
         // No format, only a panel, so the finding can come from the palette alone. The pixel
         // changed lies inside the block of 'e' and so is neither stray nor outside the usual
         // rows.
         return TDesignTarget{nullptr, {}, DevicePaletteNamed("oled-white")};
     },
     [](Ttipofont1& Font) { Font.Letters[Slot('e')].Code(2, 4) = 2; },
     "palette-levels",
     -1,
     {}},
};

class DesignRule : public ::testing::TestWithParam<TDefectCase> {};

// Only the case's own rule is read here; other rules may speak up about the same change.
TEST_P(DesignRule, FindsTheDefectOnItsSlotAndCells) {
    Ttipofont1 Font = SoundFont();
    GetParam().Defect(Font);
    const std::vector<TDesignFinding> Found =
        Of(DesignFindings(Font, GetParam().Target()), GetParam().Rule);
    // Must be an ASSERT, since the lines below read the first finding. It also fails when one
    // defect is told twice.
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].Slot, GetParam().Slot);
    EXPECT_EQ(Found[0].Cells, GetParam().Cells);
    EXPECT_FALSE(Found[0].Message.empty());
}

// Nothing is filtered here: for each target in the table, the sound font must give no finding of
// any rule. Without this, a finding above might have been there before the defect was made.
TEST_P(DesignRule, IsQuietOnTheFontWithoutIt) {
    EXPECT_EQ(DesignFindings(SoundFont(), GetParam().Target()), std::vector<TDesignFinding>{});
}

INSTANTIATE_TEST_SUITE_P(Defects, DesignRule, ::testing::ValuesIn(Defects), CaseName);

// The rules that read a kind of glyph leave out what that kind is not: these are no defects.
struct TQuietCase {
    const char* Name;
    std::function<TDesignTarget()> Target;
    // A change that comes close to a defect but must not count as one. No rule is named, because
    // none may report it.
    std::function<void(Ttipofont1& Font)> Change;
};

// The glyph of Character as a mark over a dot: a block, and a pixel of its own on the base line.
void StrayIn(Ttipofont1& Font, char Character) {
    // The block fills rows 3 to 5 and row 6 stays empty, so the pixel in row 7 touches no other
    // ink. Its place on the base line also keeps the base-line rule out of the matter.
    TLetter Letter = Block(6, InkTop, BaseRow - 2);
    Letter.Code(1, BaseRow) = 1;
    PlaceGlyph(Font, Slot(Character), Letter);
}

// Several of these sit just inside a limit that a row of Defects crosses. The pixel at column 5,
// row 2 of 'A' touches the block's corner at column 4, row 3, and so is not stray; being one row
// above the rest, it is not tall either. The '.' is a single pixel with no other ink to stray
// from.
const TQuietCase Quiet[] = {
    {"AStrayPixelInAnExclamationMark", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { StrayIn(Font, '!'); }},
    {"InAQuotationMark", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { StrayIn(Font, '"'); }},
    {"InAPercentSign", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { StrayIn(Font, '%'); }},
    {"InAColon", [] { return TDesignTarget{}; }, [](Ttipofont1& Font) { StrayIn(Font, ':'); }},
    {"InASemicolon", [] { return TDesignTarget{}; }, [](Ttipofont1& Font) { StrayIn(Font, ';'); }},
    {"InAnEqualsSign", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { StrayIn(Font, '='); }},
    {"InAQuestionMark", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { StrayIn(Font, '?'); }},
    {"InAnI", [] { return TDesignTarget{}; }, [](Ttipofont1& Font) { StrayIn(Font, 'i'); }},
    {"InAJ", [] { return TDesignTarget{}; }, [](Ttipofont1& Font) { StrayIn(Font, 'j'); }},
    {"APixelTouchingInkAtACorner", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { Font.Letters[Slot('A')].Code(5, 2) = 1; }},
    {"AGlyphOfOnePixel", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('.'), Block(3, BaseRow, BaseRow)); }},
    {"AStrayInAControlGlyph", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) {
         // The same lone pixel as StrayIn makes, but placed by slot number, as a control glyph has
         // no printable character to name it by.
         TLetter Letter = Block(6, InkTop, BaseRow - 2);
         Letter.Code(1, BaseRow) = 1;
         PlaceGlyph(Font, 3, Letter);
     }},
    {"AQOrJBelowTheLine", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) {
         // Both reach row 9, the row that gives a base-line finding on 'n' in the table of
         // defects.
         PlaceGlyph(Font, Slot('Q'), Block(6, InkTop, DescenderRow));
         PlaceGlyph(Font, Slot('J'), Block(6, InkTop, DescenderRow));
     }},
    {"DigitsSplitEvenlyBetweenTwoRows", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) {
         // Five digits now end in row 8 and five in row 7. With no row held by more digits than
         // the other, there is no line to measure against and nobody is told off.
         for (char Digit = '0'; Digit <= '4'; ++Digit)
             PlaceGlyph(Font, Slot(Digit), Block(6, InkTop, BaseRow + 1));
     }},
    {"AGlyphOneRowAboveTheRest", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('|'), Block(6, InkTop - 1, BaseRow)); }},
    {"TwoGlyphsAboveTheRest", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) {
         // Two glyphs reach row 1 here. One alone doing so is a defect in the table above, so it
         // is being the only one that counts.
         PlaceGlyph(Font, Slot('('), Block(6, InkTop - 2, BaseRow));
         PlaceGlyph(Font, Slot(')'), Block(6, InkTop - 2, BaseRow));
     }},
    {"AMissingCharacterForATargetOfOtherCodes",
     [] {
         // The target takes codes '0' to '9' only, so the missing 'x' is not a character it would
         // export.
         TDesignTarget Target = For("c");
         Target.Options.FirstCode = '0';
         Target.Options.LastCode = '9';
         return Target;
     },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('x'), TLetter{}); }},
    {"AGreyGlyphAtTwoBits", [] { return For("lvgl"); },
     [](Ttipofont1& Font) {
         // The same grey glyph as in the one-bit defect, checked for a format that keeps two bits
         // a pixel by default, where code 2 does not turn into empty.
         for (std::uint8_t& Code : Font.Letters[Slot('o')].Data)
             Code = Code ? 2 : 0;
     }},
    {"AGreyGlyphAtOneBitWhereGreyIsInk",
     [] {
         // The four flags stand for codes 0 to 3. With 1 to 3 all counted as ink, a glyph drawn in
         // code 2 still shows at one bit.
         TDesignTarget Target = For("gfx");
         Target.Options.Ink = {false, true, true, true};
         return Target;
     },
     [](Ttipofont1& Font) {
         for (std::uint8_t& Code : Font.Letters[Slot('o')].Data)
             Code = Code ? 2 : 0;
     }},
    {"AWideGlyphForAnotherTarget", [] { return For("gfx"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, Slot('M'), Block(9, InkTop, BaseRow)); }},
    {"AControlGlyphForATargetThatHoldsIt", [] { return For("psf"); },
     [](Ttipofont1& Font) { PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow)); }},
    {"AControlGlyphForASheetFromCodeZero",
     [] {
         // The sheet now starts at code 0 and so has room for slot 5, which the default start
         // leaves out.
         TDesignTarget Target = For("sheet");
         Target.Options.SheetFirstCode = 0;
         return Target;
     },
     [](Ttipofont1& Font) { PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow)); }},
    {"GreyOnAPanelOfFourGreys",
     [] {
         // The same grey pixel that oled-white cannot show; this panel has a shade of its own for
         // it.
         return TDesignTarget{nullptr, {}, DevicePaletteNamed("epaper-grey")};
     },
     [](Ttipofont1& Font) { Font.Letters[Slot('e')].Code(2, 4) = 2; }},
    {"GreyWithoutAPanel", [] { return TDesignTarget{}; },
     [](Ttipofont1& Font) { Font.Letters[Slot('e')].Code(2, 4) = 2; }},
};

class DesignRuleQuiet : public ::testing::TestWithParam<TQuietCase> {};

TEST_P(DesignRuleQuiet, FindsNothing) {
    Ttipofont1 Font = SoundFont();
    GetParam().Change(Font);
    // Compares the whole list and not one rule's part of it, so a change that silences one rule
    // but wakes another fails as well.
    EXPECT_EQ(DesignFindings(Font, GetParam().Target()), std::vector<TDesignFinding>{});
}

INSTANTIATE_TEST_SUITE_P(NoDefects, DesignRuleQuiet, ::testing::ValuesIn(Quiet), CaseName);

TEST(DesignCheck, TellsEachDigitOfAnotherWidthOnceWithTheFixAndTheDigits) {
    Ttipofont1 Font = SoundFont();
    // The odd one out is '0', yet the nine others are told. So the width the digits are held to is
    // not simply the one most of them have: nine are 6 wide and only '0' is 7.
    PlaceGlyph(Font, Slot('0'), Block(7, InkTop, BaseRow));
    const std::vector<TDesignFinding> Found = Of(DesignFindings(Font, {}), "digit-widths");
    ASSERT_EQ(Found.size(), 9u);
    std::vector<int> Digits;
    // Each finding is expected to carry all ten digits, '0' included, though it names only one of
    // them as its own slot.
    for (char Digit = '0'; Digit <= '9'; ++Digit)
        Digits.push_back(Slot(Digit));
    for (std::size_t Index = 0; Index < Found.size(); ++Index) {
        // Index 0 is '1' and index 8 is '9', so this also checks that the findings go up slot by
        // slot.
        EXPECT_EQ(Found[Index].Slot, Slot(static_cast<char>('1' + Index)));
        EXPECT_EQ(Found[Index].Slots, Digits);
        EXPECT_EQ(Found[Index].Fix, TDesignFix::TabularDigits);
    }
}

TEST(DesignCheck, AStrayPixelIsFixedByDeletingIt) {
    Ttipofont1 Font = SoundFont();
    // Row 10 lies three rows under the block's last ink in row 7, so nothing touches the pixel.
    Font.Letters[Slot('A')].Code(5, 10) = 2;
    const std::vector<TDesignFinding> Found = Of(DesignFindings(Font, {}), "stray-pixel");
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].Fix, TDesignFix::DeletePixel);
    EXPECT_EQ(Found[0].Slots, std::vector<int>{Slot('A')});
}

// What the target would refuse is the sentence its export refuses with, told before exporting.
TEST(DesignCheck, ATargetsRefusalIsAFindingOfTheWholeFont) {
    // A font 254 rows high with a glyph 255 wide, the widest a byte can hold. The glyph needs 255
    // times 254 codes, 64770, to match its size.
    Ttipofont1 Font = EmptyFont(254);
    PlaceGlyph(Font, Slot('A'), TLetter{std::vector<std::uint8_t>(255 * 254, 1), 255, 254, true});
    const TFileFormat& Psf = Format("psf");
    const auto Refusal = RefusalOf(Psf, Font, {});
    // Stops the test before the refusal is read below, and shows that this font is in fact one the
    // format turns down.
    ASSERT_TRUE(Refusal);
    const std::vector<TDesignFinding> Found = Of(DesignFindings(Font, For("psf")), "target-limit");
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].Slot, -1);
    EXPECT_EQ(Found[0].Message, *Refusal);
    // The same font gives no such finding for bdf, so the limit belongs to the target and not to
    // the font.
    EXPECT_EQ(Of(DesignFindings(Font, For("bdf")), "target-limit"), std::vector<TDesignFinding>{});
}

TEST(DesignCheck, AControlGlyphLeftOutNamesItsSlotForTheRange) {
    Ttipofont1 Font = SoundFont();
    PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow));
    // Two control glyphs must share one finding with both slots in it, not give a finding each.
    PlaceGlyph(Font, 9, Block(6, InkTop, BaseRow));
    const std::vector<TDesignFinding> Found = Of(DesignFindings(Font, For("gfx")), "target-limit");
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].Slots, (std::vector<int>{5, 9}));
    EXPECT_NE(Found[0].Message.find("2 glyphs of control characters"), std::string::npos)
        << Found[0].Message;
}

TEST(DesignCheck, APanelsLevelsNameTheGlyphsThatUseThem) {
    Ttipofont1 Font = SoundFont();
    Font.Letters[Slot('e')].Code(2, 4) = 2;
    // Both pixels replace ink within the blocks, so the list can be compared unfiltered and holds
    // the palette's finding alone.
    Font.Letters[Slot('k')].Code(1, 4) = 2;
    const std::vector<TDesignFinding> Found =
        DesignFindings(Font, {nullptr, {}, DevicePaletteNamed("oled-white")});
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].Slots, (std::vector<int>{Slot('e'), Slot('k')}));
    EXPECT_NE(Found[0].Message.find("grey and empty"), std::string::npos) << Found[0].Message;
}

// The whole font's findings come first, then slot by slot, each slot's in the rules' order.
TEST(DesignCheck, TellsTheFindingsInOrder) {
    Ttipofont1 Font = SoundFont();
    PlaceGlyph(Font, 5, Block(6, InkTop, BaseRow));
    // One glyph made to break four rules: it is 5 wide among digits of 6, and its ink ends in row
    // 8 while the other digits end in row 7.
    PlaceGlyph(Font, Slot('1'), Block(5, InkTop, BaseRow + 1));
    // The pixel in row 0 touches nothing and stands three rows above the usual top, which adds the
    // stray-pixel and the tall-glyph findings.
    Font.Letters[Slot('1')].Code(4, 0) = 1;
    std::vector<std::pair<int, std::string>> Told;
    for (const TDesignFinding& Found : DesignFindings(Font, For("gfx")))
        Told.push_back({Found.Slot, Found.Rule});
    EXPECT_EQ(Told, (std::vector<std::pair<int, std::string>>{{-1, "target-limit"},
                                                              {Slot('1'), "digit-widths"},
                                                              {Slot('1'), "base-line"},
                                                              {Slot('1'), "stray-pixel"},
                                                              {Slot('1'), "tall-glyph"}}));
}

// As a font is edited, the findings kept up to date are those of the font checked whole.
TEST(DesignCheck, FollowsEditsAsACheckOfTheWholeFont) {
    // A fixed seed gives the same edits on each run with the same standard library, so a failure
    // at a given edit can be repeated.
    std::mt19937 Random(46);
    for (const TDesignTarget& Target :
         {TDesignTarget{}, For("gfx"), For("psf"),
          TDesignTarget{nullptr, {}, DevicePaletteNamed("oled-white")}}) {
        Ttipofont1 Font = SoundFont();
        TDesignCheck Check;
        // The whole check comes first, since GlyphChanged only brings earlier findings up to date.
        // Each target starts with a new font and a new check, while the random numbers run on.
        Check.Check(Font, Target);
        // Slots run one above the codes, so 48 to 127 are codes 47 to 126. Each seventh edit draws
        // from slot 1 upwards and so reaches the control glyphs and the space too.
        for (int Edit = 0; Edit < 400; ++Edit) {
            // Most edits are pixels among the digits and the letters, some a glyph's width.
            const int Slot =
                std::uniform_int_distribution<int>(Edit % 7 == 0 ? 1 : 48, 127)(Random);
            // Edits 0, 26, 52 and so on take a glyph away; 13, 39 and so on put in a new block.
            // The bottom row drawn is at least 6 and the top at most 4, so a new block has ink.
            if (Edit % 13 == 0) {
                PlaceGlyph(Font, Slot,
                           Edit % 26 == 0
                               ? TLetter{}
                               : Block(std::uniform_int_distribution<int>(3, 10)(Random),
                                       std::uniform_int_distribution<int>(0, 4)(Random),
                                       std::uniform_int_distribution<int>(6, 11)(Random)));
            } else if (Font.Letters[Slot].Present && Font.Letters[Slot].Width > 0) {
                // Reached only for a glyph that is there and has a width. Otherwise the column
                // would be drawn from 0 to -1, a range the distribution does not allow.
                TLetter& Letter = Font.Letters[Slot];
                Letter.Code(std::uniform_int_distribution<int>(0, Letter.Width - 1)(Random),
                            std::uniform_int_distribution<int>(0, Rows - 1)(Random)) =
                    static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 3)(Random));
            }
            // Called even when the glyph was absent and nothing changed, which must leave the
            // findings as they were.
            Check.GlyphChanged(Font, Slot);
            // One changed glyph can alter findings on others, as a digit's width does, so the full
            // lists are compared. ASSERT stops at the first edit that differs, as later ones would
            // only carry the same error on.
            ASSERT_EQ(Check.Findings(), DesignFindings(Font, Target)) << "edit " << Edit;
            ASSERT_EQ(Check.Count(), static_cast<int>(Check.Findings().size()));
        }
    }
}

TEST(DesignCheck, EveryRuleIsNamedAndExplained) {
    std::vector<std::string> Names;
    for (const TDesignRule& Rule : DesignRules()) {
        Names.push_back(Rule.Name);
        EXPECT_GT(Rule.Help.size(), 40u) << Rule.Name;
    }
    // The order is part of what is tested: findings on one slot are told in this order. A new rule
    // has to be added here in its place.
    EXPECT_EQ(Names, (std::vector<std::string>{"digit-widths", "base-line", "stray-pixel",
                                               "tall-glyph", "missing", "one-bit-vanishes",
                                               "psf-width", "target-limit", "palette-levels"}));
}

} // namespace
