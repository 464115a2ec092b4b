/*
 * Looks through a font for design faults and for what a target device would lose, and gives them
 * as findings with the cells and slots they concern. TDesignCheck keeps two stores: OfGlyph, the
 * findings that come from one glyph alone, and Across, those that compare glyphs or concern the
 * whole font. Check fills both, with the Facts of each glyph that the comparisons read, so it has
 * to run before GlyphChanged, which redoes one slot and goes over Across again only when that is
 * needed. Findings joins the two stores in order when asked and keeps the result until either
 * changes. DesignFindings and TargetLosses run a whole check of their own for a single answer.
 */
#include "check/DesignCheck.h"

#include "font/SlotCharacter.h"
#include "interchange/FileFormats.h"
#include "interchange/kit/SlotMapping.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

// StrayPixels passes these characters over, since a part such as the dot of an i may be one lone
// pixel. DesignRules prints the same string in the rule's sentence, so a change here changes both.
const char* const CharactersOfParts = "!\"%:;=?ij";

namespace {

// Findings and DesignRules share these names, and RuleIndex and TargetLosses match them by their
// text. The width rules have no constant: their names are put together from the target's name.
constexpr const char* DigitWidths = "digit-widths";
constexpr const char* BaseLine = "base-line";
constexpr const char* StrayPixel = "stray-pixel";
constexpr const char* TallGlyph = "tall-glyph";
constexpr const char* Missing = "missing";
constexpr const char* OneBitVanishes = "one-bit-vanishes";
constexpr const char* TargetLimit = "target-limit";
constexpr const char* PaletteLevels = "palette-levels";

// The glyphs the rules of shape read: the printing characters, the space left out.
constexpr int FirstShapeSlot = SlotOfCode(33);
constexpr int LastShapeSlot = SlotOfCode(LastTargetCode);

// Two levels a panel shows less than this far apart in luminance (of 255) look alike.
constexpr double LeastLuminanceApart = 32;

// The rows that each kind of glyph stands on together: none of its glyphs descends.
struct TGlyphClass {
    // Ends up in a sentence after a count, as in "8 of the 10 digits end", so it has to be a
    // plural.
    const char* Name;
    const char* Characters;
};
constexpr TGlyphClass BaseLineClasses[] = {
    {"digits", "0123456789"},
    {"capitals but Q and J", "ABCDEFGHIKLMNOPRSTUVWXYZ"},
    {"lower-case letters without a descender", "abcdefhiklmnorstuvwxz"},
};

// Takes a rank of brightness from 0 to 3, not a pixel's code. LevelNames goes by code, so the rank
// is turned into one first.
std::string LevelName(int Brightness) {
    return LevelNames[CodeOfBrightness[Brightness]];
}

std::string Rows(int Count) {
    return Count == 1 ? "1 row" : std::to_string(Count) + " rows";
}

// The levels Ink counts, brightest last: "silver and white".
std::string InkLevelsText(const std::array<bool, 4>& Ink) {
    std::vector<std::string> Names;
    // Starts at rank 1, so the darkest level is not named even where Ink counts it.
    for (int Brightness = 1; Brightness < 4; ++Brightness)
        if (Ink[Brightness])
            Names.push_back(LevelName(Brightness));
    return JoinedForASentence(Names, "and");
}

// The rules' order among the findings of one slot.
int RuleIndex(const std::string& Rule) {
    // Built once and kept, because the sort in Findings asks for an index at each comparison and
    // DesignRules puts together its whole list of sentences at each call.
    static const std::vector<TDesignRule> Rules = DesignRules();
    for (std::size_t Index = 0; Index < Rules.size(); ++Index)
        if (Rules[Index].Name == Rule)
            return static_cast<int>(Index);
    // A rule that is not in the list sorts after all those that are.
    return static_cast<int>(Rules.size());
}

// Any code but 0 is ink here, whatever a target would keep of it. FactsOf measures Ink by this
// test and Kept by the target's own rule.
bool IsInked(std::uint8_t Code) {
    return Code != 0;
}

// Both rows are included, and rows outside the glyph are cut off. The cells come out from the top
// down and from left to right, so the first is the one by which Findings orders the finding.
std::vector<TCell> InkedCellsOfRows(const TLetter& Letter, int FirstRow, int LastRow) {
    std::vector<TCell> Cells;
    for (int Row = std::max(FirstRow, 0); Row <= std::min(LastRow, Letter.Height - 1); ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            if (IsInked(Letter.Code(Column, Row)))
                Cells.push_back({Column, Row});
    return Cells;
}

// Takes the whole column, inked or not. Column has to lie inside the glyph for the cells to exist:
// the callers pass the limit only when the glyph is wider than it, and the last column only when
// the width is above 0.
std::vector<TCell> ColumnCells(const TLetter& Letter, int Column) {
    std::vector<TCell> Cells;
    for (int Row = 0; Row < Letter.Height; ++Row)
        Cells.push_back({Column, Row});
    return Cells;
}

// Whether an inked cell has no inked neighbour among its 8.
bool Alone(const TLetter& Letter, int Column, int Row) {
    // The 3 x 3 block round the cell is cut at the glyph's edges, so a corner cell has 3
    // neighbours to look at. The cell itself is left out, or its own ink would count as a
    // neighbour.
    for (int Y = std::max(Row - 1, 0); Y <= std::min(Row + 1, Letter.Height - 1); ++Y)
        for (int X = std::max(Column - 1, 0); X <= std::min(Column + 1, Letter.Width - 1); ++X)
            if ((X != Column || Y != Row) && IsInked(Letter.Code(X, Y)))
                return false;
    return true;
}

// strchr also finds the null that ends the string, so code 0 would count as one of the characters.
// StrayPixels tests the slot's range before it asks.
bool HasPartsApart(int Slot) {
    return std::strchr(CharactersOfParts, CodeOfSlot(Slot)) != nullptr;
}

// The stray pixels of a glyph whose ink lies in Ink, the box of its ink: a box of one cell is a
// glyph of one pixel, which has no other ink to stray from.
std::vector<TDesignFinding> StrayPixels(const TLetter& Letter, int Slot, const TInkBox& Ink) {
    std::vector<TDesignFinding> Found;
    if (Slot < FirstShapeSlot || Slot > LastShapeSlot || HasPartsApart(Slot) ||
        Ink.Width * Ink.Height < 2)
        return Found;
    // No ink lies outside the box, so only its cells are read. Each lone pixel makes a finding of
    // its own: a glyph of two pixels at the ends of a row of 5 has a box of 5 x 1 and gives two.
    for (int Row = Ink.Top; Row < Ink.Top + Ink.Height; ++Row)
        for (int Column = Ink.Left; Column < Ink.Left + Ink.Width; ++Column)
            if (IsInked(Letter.Code(Column, Row)) && Alone(Letter, Column, Row))
                Found.push_back({Slot,
                                 StrayPixel,
                                 "the " + std::string(LevelNames[Letter.Code(Column, Row) & 3]) +
                                     " pixel at " + std::to_string(Column) + "," +
                                     std::to_string(Row) +
                                     " touches no other ink: a speck a conversion left, most "
                                     "likely, which a small screen shows as dirt",
                                 {{Column, Row}},
                                 {Slot},
                                 TDesignFix::DeletePixel});
    return Found;
}

// Weighs red, green and blue as Rec. 709 does, straight on the channel values. The weights add up
// to 1, so the result runs from 0 to 255: full green alone gives about 182, full blue about 18.
double Luminance(TColor Colour) {
    return 0.2126 * ((Colour >> 16) & 0xFF) + 0.7152 * ((Colour >> 8) & 0xFF) +
           0.0722 * (Colour & 0xFF);
}

// How far apart the panel shows two levels, in the rows where they are closest.
double LuminanceApart(const TDevicePalette& Palette, int Low, int High) {
    // Starts from the greatest distance there can be. The colour of a level depends on the row, so
    // rows 0 and TopRows are both tried and the smaller distance counts: levels 60 apart in one
    // and 20 in the other are 20 apart.
    double Apart = 255;
    for (const int Row : {0, Palette.TopRows})
        Apart = std::min(Apart, std::abs(Luminance(ColourOf(Palette, High, Row)) -
                                         Luminance(ColourOf(Palette, Low, Row))));
    return Apart;
}

// Keeps the order of Slots, on which the choice among equally wide digits rests.
std::vector<int> Present(const std::vector<int>& Slots, const Ttipofont1& Font) {
    std::vector<int> Held;
    for (const int Slot : Slots)
        if (Font.Letters[Slot].Present)
            Held.push_back(Slot);
    return Held;
}

std::vector<int> DigitSlots() {
    std::vector<int> Slots;
    for (char Digit = '0'; Digit <= '9'; ++Digit)
        Slots.push_back(SlotOfCode(Digit));
    return Slots;
}

// The slots of each character of Characters.
std::vector<int> SlotsOf(const char* Characters) {
    std::vector<int> Slots;
    // The cast keeps a character above 127 from reaching SlotOfCode as a negative number where
    // char is signed.
    for (const char* Character = Characters; *Character != '\0'; ++Character)
        Slots.push_back(SlotOfCode(static_cast<unsigned char>(*Character)));
    return Slots;
}

// Rows count downwards, so the lowest has the greatest number: a box with Top 2 and Height 7 ends
// on row 8. An empty box would give the row above its top, so the callers test for a Height above
// 0 first.
int LowestRow(const TInkBox& Box) {
    return Box.Top + Box.Height - 1;
}

} // namespace

// The order of this list is the order in which Findings puts the findings of one slot, by way of
// RuleIndex.
std::vector<TDesignRule> DesignRules() {
    std::vector<TDesignRule> Rules = {
        {DigitWidths, "a digit (0 to 9) whose width is not the widest digit's, one finding each: "
                      "a clock's or a counter's numbers jump as their digits change (tabular "
                      "digits fix it)."},
        {BaseLine, "a glyph whose lowest inked row is not the one most glyphs of its kind end "
                   "on: the digits; the capitals but Q and J; the lower-case letters without a "
                   "descender (all but g, j, p, q and y). It stands above or below the line of "
                   "text."},
        {StrayPixel, std::string("an inked pixel with none of its 8 neighbours inked, in a glyph "
                                 "of codes 33 to 126 that has other ink, but for the characters "
                                 "whose parts stand apart (") +
                         CharactersOfParts + "): a speck a conversion left."},
        {TallGlyph, "among the glyphs of codes 33 to 126, one whose top inked row is two rows or "
                    "more above every other glyph's, or whose lowest inked row is two or more "
                    "below every other's: a library that takes the tallest glyph for its line "
                    "height pays for it on every line."},
        {Missing, "a character of codes 32 to 126 without a glyph, with no target or for a "
                  "target that takes them all."},
        {OneBitVanishes, "for a target of one bit a pixel (gfx and psf, or bdf, otb and c with "
                         "--bits 1), a glyph with ink of which none is ink by the ink rule "
                         "(--ink): it vanishes on the device."},
    };
    // GlyphFindings and TargetLosses make up the same name from the format's name and "-width". If
    // one of the three changed alone, the findings would sort last or drop out of the losses.
    for (const TFileFormat* Format : TargetFormats())
        if (Format->DeviceWidth > 0)
            Rules.push_back({Format->Name + "-width", "for " + Format->Name +
                                                          ", a glyph wider than " +
                                                          std::to_string(Format->DeviceWidth) +
                                                          " (" + Format->DeviceWidthWhy + ")."});
    Rules.push_back({TargetLimit, "for every target, what its export would refuse (a field's "
                                  "limit, in the sentence the export refuses with) or leave out, "
                                  "as a finding of the whole font (slot -1)."});
    Rules.push_back({PaletteLevels, "with --palette, two levels the font uses that the panel "
                                    "shows less than 32 of 255 apart in luminance: a reader "
                                    "cannot tell them apart (a finding of the whole font)."});
    return Rules;
}

// Returns a copy, as the list belongs to a check that ends with this call.
std::vector<TDesignFinding> DesignFindings(const Ttipofont1& Font, const TDesignTarget& Target) {
    TDesignCheck Check;
    Check.Check(Font, Target);
    return Check.Findings();
}

// Tells only of glyphs that vanish at one bit or are too wide for the device; the other rules do
// not show up here. Without a target there is nothing to lose.
std::vector<std::string> TargetLosses(const Ttipofont1& Font, const TDesignTarget& Target) {
    if (!Target.Format)
        return {};
    const TFileFormat& Format = *Target.Format;
    const std::vector<TDesignFinding> Findings = DesignFindings(Font, Target);
    // The glyphs a rule found, by their characters.
    const auto Glyphs = [&](const std::string& Rule, std::string& Characters) {
        // Counts findings, which is the number of glyphs only because the two rules asked for give
        // at most one finding a glyph. Stray pixels, with one for each speck, could not be counted
        // this way.
        long long Count = 0;
        for (const TDesignFinding& Found : Findings)
            if (Found.Rule == Rule) {
                Characters += (Count++ == 0 ? "" : " ") + SlotCharacter(Found.Slot);
            }
        return Count;
    };
    std::vector<std::string> Losses;
    std::string Vanishing;
    // The call in the condition fills the text as well as the count, so Vanishing is ready when
    // the sentence is put together. A count of 0 adds no sentence.
    if (const long long Count = Glyphs(OneBitVanishes, Vanishing))
        Losses.push_back("at one bit, " + CountOf(Count, "glyph") +
                         (Count == 1 ? " vanishes (" : " vanish (") + Vanishing + ")");
    std::string Wide;
    if (const long long Count = Glyphs(Format.Name + "-width", Wide))
        Losses.push_back(CountOf(Count, "glyph") + (Count == 1 ? " is" : " are") + " wider than " +
                         std::to_string(Format.DeviceWidth) + " columns, and " +
                         Format.DeviceWidthWhy + " (" + Wide + ")");
    return Losses;
}

void TDesignCheck::Check(const Ttipofont1& Font, const TDesignTarget& Target) {
    Checked = Target;
    if (Target.Format) {
        // The options are settled first, since both the range of codes and the ink rule are worked
        // out from the settled ones.
        Settled = SettledOptions(*Target.Format, Target.Options);
        Codes = CodesHeld(*Target.Format, Settled);
        Rule = InkRuleOf(Settled, Settled.Bits);
    } else {
        Settled = Target.Options;
        // Without a target the check takes the full range of printing characters, so that missing
        // glyphs are still told of.
        Codes = {FirstTargetCode, LastTargetCode};
        Rule = {};
    }
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        Facts[Slot] = FactsOf(Font.Letters[Slot]);
        OfGlyph[Slot] = GlyphFindings(Font.Letters[Slot], Slot, Facts[Slot]);
    }
    // Comes after the loop because it compares the Facts of all slots; run earlier, it would read
    // those of the font checked before.
    CheckAcross(Font);
    // Goes up with each whole check, even if the findings come out as they were. GlyphChanged
    // raises it only when it gets past its early return.
    ++Changes;
}

// Expects that Check has run and that nothing but this slot has changed in the font since, as the
// other slots' Facts and findings are taken as they stand. A glyph changed without this call stays
// out of date until the next Check.
void TDesignCheck::GlyphChanged(const Ttipofont1& Font, int Slot) {
    const TLetter& Letter = Font.Letters[Slot];
    const TGlyphFacts Now = FactsOf(Letter);
    std::vector<TDesignFinding> Found = GlyphFindings(Letter, Slot, Now);
    // Equal facts are not enough when a finding in Across belongs to this slot. If its one pixel
    // on the lowest row moves sideways inside the ink box, the facts stay the same, but a
    // base-line finding would still name the old cell.
    const bool Told = std::any_of(Across.begin(), Across.end(),
                                  [&](const TDesignFinding& Found) { return Found.Slot == Slot; });
    // The rules over several glyphs read the glyph again only when what they read of it changed,
    // or where one of their findings names its cells.
    const bool Read = Now != Facts[Slot] || Told;
    // Nothing the check tells has changed, so the ordered list stays valid and Changes stays as it
    // is.
    if (!Read && Found == OfGlyph[Slot])
        return;
    OfGlyph[Slot] = std::move(Found);
    OrderedValid = false;
    ++Changes;
    // Only this glyph's own findings changed, as when a speck appears inside its ink box in a
    // level it already uses. The comparisons would come out the same, so they are spared.
    if (!Read)
        return;
    // Stored before CheckAcross, which takes widths, ink boxes and levels from Facts and not from
    // the glyph.
    Facts[Slot] = Now;
    CheckAcross(Font);
}

// Adds up the two stores directly, so a count does not need the ordered list.
int TDesignCheck::Count() const {
    std::size_t Total = Across.size();
    for (const std::vector<TDesignFinding>& Found : OfGlyph)
        Total += Found.size();
    return static_cast<int>(Total);
}

// The reference is to the kept list, which the first call after a change builds anew, so what a
// caller took from it before does not outlast that call.
const std::vector<TDesignFinding>& TDesignCheck::Findings() const {
    if (OrderedValid)
        return Ordered;
    Ordered = Across;
    for (const std::vector<TDesignFinding>& Found : OfGlyph)
        Ordered.insert(Ordered.end(), Found.begin(), Found.end());
    // Orders by slot, then rule, then the first cell's row and column. Findings of the whole font
    // have slot -1 and so come first, and one without cells comes before one with cells in the
    // same slot and rule.
    const auto Key = [](const TDesignFinding& Found) {
        const TCell First = Found.Cells.empty() ? TCell{-1, -1} : Found.Cells.front();
        return std::make_tuple(Found.Slot, RuleIndex(Found.Rule), First.Row, First.Column);
    };
    // Stable, so findings with equal keys keep the order they were made in: two pairs of palette
    // levels both have slot -1, the same rule and no cells.
    std::stable_sort(Ordered.begin(), Ordered.end(),
                     [&](const auto& Left, const auto& Right) { return Key(Left) < Key(Right); });
    OrderedValid = true;
    return Ordered;
}

bool TDesignCheck::Held(int Slot) const {
    return Slot >= SlotOfCode(Codes.First) && Slot <= SlotOfCode(Codes.Last);
}

TDesignCheck::TGlyphFacts TDesignCheck::FactsOf(const TLetter& Letter) const {
    TGlyphFacts Made{Letter.Present, Letter.Width, InkBoxOf(Letter, IsInked), {}, {}};
    // At two bits the target keeps every ink.
    Made.Kept = Rule.Bits == 2 ? Made.Ink : InkBoxOf(Letter, Rule);
    // Flags by code; this local hides the member Codes, the range the target holds. The flags are
    // then put in order of brightness, which is how the palette rule reads Levels.
    std::array<bool, 4> Codes = {};
    for (const std::uint8_t Code : Letter.Data)
        Codes[Code & 3] = true;
    for (int Code = 0; Code < 4; ++Code)
        Made.Levels[BrightnessOfCode[Code]] = Codes[Code];
    return Made;
}

// An absent glyph gives nothing here, as CheckAcross tells of missing ones. Stray pixels are
// looked for with or without a target; the rest applies only to slots the target holds.
std::vector<TDesignFinding> TDesignCheck::GlyphFindings(const TLetter& Letter, int Slot,
                                                        const TGlyphFacts& Glyph) const {
    if (!Letter.Present)
        return {};
    std::vector<TDesignFinding> Found = StrayPixels(Letter, Slot, Glyph.Ink);
    if (!Held(Slot) || !Checked.Format)
        return Found;
    // Ink that is there but none of which is kept. A glyph without ink, such as a space, has
    // nothing to lose and is passed over.
    if (Rule.Bits == 1 && Glyph.Ink.Width > 0 && Glyph.Kept.Width == 0) {
        const std::vector<TCell> Cells = InkedCellsOfRows(Letter, 0, Letter.Height - 1);
        Found.push_back({Slot,
                         OneBitVanishes,
                         "at one bit, where " + InkLevelsText(Rule.Ink) +
                             " alone are ink, none of its " + std::to_string(Cells.size()) +
                             (Cells.size() == 1 ? " pixel" : " pixels") +
                             " of ink stays: it vanishes on the device",
                         Cells,
                         {Slot}});
    }
    const TFileFormat& Format = *Checked.Format;
    // Measures the glyph's full width, empty columns included. Columns count from 0, so the one
    // marked is the first past the limit: with a limit of 32, a glyph of 40 columns gets column
    // 32.
    if (Format.DeviceWidth > 0 && Letter.Width > Format.DeviceWidth)
        Found.push_back({Slot,
                         Format.Name + "-width",
                         std::to_string(Letter.Width) + " columns wide: " + Format.DeviceWidthWhy +
                             ", and a " + Format.Kind +
                             " font is as wide as its widest glyph, so it cannot show there",
                         ColumnCells(Letter, Format.DeviceWidth),
                         {Slot}});
    return Found;
}

// Makes all of Across anew, since one glyph can change what is told of others: a wider digit turns
// each narrower one into a finding.
void TDesignCheck::CheckAcross(const Ttipofont1& Font) {
    Across.clear();
    OrderedValid = false;
    const auto Add = [&](TDesignFinding Found) { Across.push_back(std::move(Found)); };
    const auto Quoted = [](int Slot) { return "\"" + SlotCharacter(Slot) + "\""; };

    if (const TFileFormat* Format = Checked.Format) {
        if (const auto Refusal = RefusalOf(*Format, Font, Settled))
            Add({-1, TargetLimit, *Refusal, {}, {}});
        if (const int LeftOut = ControlGlyphsToldOf(Font, *Format, Settled)) {
            // The sentence takes its number from LeftOut, while the slots listed are the present
            // glyphs below the target's first code.
            std::vector<int> Controls;
            for (int Slot = 0; Slot < SlotOfCode(Codes.First); ++Slot)
                if (Font.Letters[Slot].Present)
                    Controls.push_back(Slot);
            Add({-1,
                 TargetLimit,
                 Format->Kind + " holds codes " + std::to_string(Codes.First) + " to " +
                     std::to_string(Codes.Last) + ": its export leaves out " +
                     CountOf(LeftOut, "glyph") + " of control characters (slots 0 to " +
                     std::to_string(SlotOfCode(Codes.First) - 1) + ")",
                 {},
                 Controls});
        }
    }

    // Skipped for a target that holds only part of the range, where a missing character may be one
    // it has no place for.
    if (Codes.First <= FirstTargetCode && Codes.Last >= LastTargetCode)
        for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code)
            if (!Font.Letters[SlotOfCode(Code)].Present)
                Add({SlotOfCode(Code),
                     Missing,
                     Checked.Format ? "no glyph: " + Checked.Format->Kind +
                                          " has nothing to show for the character"
                                    : "no glyph: a text with the character has nothing to show "
                                      "for it",
                     {},
                     {SlotOfCode(Code)}});

    const std::vector<int> Digits = Present(DigitSlots(), Font);
    // A slot, not a width. Only a greater width replaces it, so the lowest of equally wide digits
    // is named: with widths 6, 7 and 7 for 0, 1 and 2, the widest is 1 and the finding is on 0. It
    // stays -1 when there are no digits, and then the next loop has nothing to go through.
    int Widest = -1;
    for (const int Slot : Digits)
        if (Widest < 0 || Facts[Slot].Width > Facts[Widest].Width)
            Widest = Slot;
    for (const int Slot : Digits)
        if (Facts[Slot].Width != Facts[Widest].Width)
            Add({Slot, DigitWidths,
                 std::to_string(Facts[Slot].Width) + " columns wide, the widest digit (" +
                     Quoted(Widest) + ") " + std::to_string(Facts[Widest].Width) +
                     ": numbers jump as their digits change (tabular digits give every digit "
                     "the widest one's width)",
                 Facts[Slot].Width > 0 ? ColumnCells(Font.Letters[Slot], Facts[Slot].Width - 1)
                                       : std::vector<TCell>{},
                 Digits, TDesignFix::TabularDigits});

    for (const TGlyphClass& Class : BaseLineClasses) {
        std::map<int, int> Ending;
        std::vector<int> Inked;
        for (const int Slot : SlotsOf(Class.Characters))
            if (Facts[Slot].Present && Facts[Slot].Ink.Height > 0) {
                Inked.push_back(Slot);
                ++Ending[LowestRow(Facts[Slot].Ink)];
            }
        // The row most of them end on; none when two rows tie.
        std::optional<int> Line;
        // A greater count sets the line and an equal one clears it, so a tie holds only until a
        // later row beats it. With 2 glyphs on row 8, 2 on row 9 and 6 on row 10, row 8 is set,
        // row 9 clears it and row 10 is the line; with 4 on each of two rows there is none.
        int Most = 0;
        for (const auto& [Row, Count] : Ending) {
            if (Count > Most)
                Line = Row;
            else if (Count == Most)
                Line.reset();
            Most = std::max(Most, Count);
        }
        if (!Line)
            continue;
        for (const int Slot : Inked) {
            const int Lowest = LowestRow(Facts[Slot].Ink);
            if (Lowest == *Line)
                continue;
            // Above 0 means below the line, since rows count downwards: lowest ink on row 10 with
            // the line at 9 reads "1 row below row 9".
            const int Off = Lowest - *Line;
            Add({Slot,
                 BaseLine,
                 "its lowest ink is on row " + std::to_string(Lowest) + ", " + Rows(std::abs(Off)) +
                     (Off > 0 ? " below" : " above") + " row " + std::to_string(*Line) +
                     ", where " + std::to_string(Most) + " of the " + std::to_string(Inked.size()) +
                     " " + Class.Name + " end: it stands off the line of text",
                 InkedCellsOfRows(Font.Letters[Slot], Lowest, Lowest),
                 {Slot}});
        }
    }

    std::vector<int> Shapes;
    for (int Slot = FirstShapeSlot; Slot <= LastShapeSlot; ++Slot)
        if (Facts[Slot].Present && Facts[Slot].Ink.Height > 0)
            Shapes.push_back(Slot);
    // Outermost reads the second glyph in its order, so there have to be at least two.
    if (Shapes.size() >= 2) {
        // The glyph whose edge Of lies furthest out by Beyond, and the next one's edge.
        const auto Outermost = [&](auto Of, auto Beyond) {
            std::vector<int> Order = Shapes;
            std::sort(Order.begin(), Order.end(),
                      [&](int Left, int Right) { return Beyond(Of(Left), Of(Right)); });
            // Gives the slot of the outermost glyph but the edge, a row, of the next. When two
            // glyphs share the outermost edge the two edges are equal, the gap is 0 and neither is
            // told of.
            return std::pair(Order[0], Of(Order[1]));
        };
        const auto Top = [&](int Slot) { return Facts[Slot].Ink.Top; };
        const auto Bottom = [&](int Slot) { return LowestRow(Facts[Slot].Ink); };
        const auto [Highest, NextTop] = Outermost(Top, std::less<int>());
        // With tops on rows 0, 3 and 3 the gap is 3, and the cells named are the ink on rows 0 to
        // 2, the part that sticks out.
        if (NextTop - Top(Highest) >= 2)
            Add({Highest,
                 TallGlyph,
                 "its ink starts on row " + std::to_string(Top(Highest)) + ", " +
                     Rows(NextTop - Top(Highest)) + " above any other glyph's (row " +
                     std::to_string(NextTop) +
                     "): a library that takes the tallest glyph for its line height spaces "
                     "every line that much further apart",
                 InkedCellsOfRows(Font.Letters[Highest], Top(Highest), NextTop - 1),
                 {Highest}});
        // The same from below: with ink ending on rows 12 and 10 the gap is 2, and the ink on rows
        // 11 and 12 is named.
        const auto [Lowest, NextBottom] = Outermost(Bottom, std::greater<int>());
        if (Bottom(Lowest) - NextBottom >= 2)
            Add({Lowest,
                 TallGlyph,
                 "its ink ends on row " + std::to_string(Bottom(Lowest)) + ", " +
                     Rows(Bottom(Lowest) - NextBottom) + " below any other glyph's (row " +
                     std::to_string(NextBottom) +
                     "): a library that takes the tallest glyph for its line height spaces "
                     "every line that much further apart",
                 InkedCellsOfRows(Font.Letters[Lowest], NextBottom + 1, Bottom(Lowest)),
                 {Lowest}});
    }

    if (const TDevicePalette* Palette = Checked.Palette) {
        // Gathered over the whole font, so two levels are compared even when no single glyph has
        // both.
        std::array<bool, 4> Used = {};
        for (const TGlyphFacts& Glyph : Facts)
            for (int Level = 0; Level < 4; ++Level)
                Used[Level] = Used[Level] || (Glyph.Present && Glyph.Levels[Level]);
        for (int Low = 0; Low < 4; ++Low)
            for (int High = Low + 1; High < 4; ++High) {
                if (!Used[Low] || !Used[High])
                    continue;
                const double Apart = LuminanceApart(*Palette, Low, High);
                // Tests the exact distance, while the sentence rounds it: levels 31.6 apart are
                // told of, and read as 32.
                if (Apart >= LeastLuminanceApart)
                    continue;
                std::vector<int> Using;
                // A pair with the darkest level lists the glyphs that have the brighter one. For
                // other pairs a glyph needs both, so the list is empty when the two levels occur
                // only in different glyphs.
                for (int Slot = 0; Slot < GlyphSlots; ++Slot)
                    if (Facts[Slot].Present && Facts[Slot].Levels[High] &&
                        (Low == 0 || Facts[Slot].Levels[Low]))
                        Using.push_back(Slot);
                Add({-1,
                     PaletteLevels,
                     LevelName(High) + " and " + LevelName(Low) + " show " +
                         std::to_string(static_cast<int>(std::lround(Apart))) +
                         " of 255 apart in luminance on " + Palette->Caption +
                         ": a reader cannot tell them apart",
                     {},
                     Using});
            }
    }
}
