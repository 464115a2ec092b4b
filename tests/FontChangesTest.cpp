#include "edit/FontChanges.h"
#include "font/FontReader.h"
#include "tests/support/EditSequences.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Builds the font by way of a file, so that its tables are those the loader fills in. The folder
// is needed only during the call.
Ttipofont1 Loaded(const TFontBuilder& Builder) {
    TTempFolder Folder;
    Ttipofont1 Font;
    LoadFont(Folder.Write("font.ff1", Builder.Build()), Font);
    return Font;
}

// Slots 3 (2 x 2) and 5 (1 x 2), MaxWidth 2.
Ttipofont1 SmallFont() {
    return Loaded(TFontBuilder().Height(2).Glyph(3, {{1, 2}, {3, 1}}).Glyph(5, {{2}, {2}}));
}

// Slots 5 and 9, three rows high: another font to import from.
Ttipofont1 TallerFont() {
    return Loaded(TFontBuilder()
                      .Height(3)
                      .Glyph(5, {{1}, {2}, {3}})
                      .Glyph(9, {{3, 3, 3}, {2, 2, 2}, {1, 1, 1}}));
}

TEST(FontChanges, AWiderGlyphRaisesMaxWidthAndTheWidthsTable) {
    Ttipofont1 Font = SmallFont();
    TEditHistory History(Font);
    // The new glyph is two rows high like the rest of the font, and its width of 6 exceeds the
    // present maximum of 2.
    PutGlyph(History, Font, 7, NewGlyph(6, 2));
    History.EndStep(7);
    EXPECT_EQ(Font.MaxWidth, 6);
    EXPECT_EQ(Font.Widths[7], 6);
    EXPECT_TRUE(Consistent(Font));
    History.Undo();
    // Undo must also take back the raised MaxWidth and the table entry, not just the glyph.
    EXPECT_EQ(Font, SmallFont());
}

TEST(FontChanges, ADeletedGlyphEmptiesItsSlotAndTheTable) {
    Ttipofont1 Font = SmallFont();
    TEditHistory History(Font);
    // A letter as default-constructed is not present, so putting it into a slot deletes the glyph
    // there.
    PutGlyph(History, Font, 3, TLetter{});
    History.EndStep(3);
    EXPECT_FALSE(Font.Letters[3].Present);
    EXPECT_EQ(Font.Widths[3], 0);
    EXPECT_TRUE(Consistent(Font));
}

TEST(FontChanges, TheGlyphHeightChangesForEveryGlyph) {
    Ttipofont1 Font = SmallFont();
    TEditHistory History(Font);
    SetGlyphHeight(History, Font, 4, TRowEdge::Top);
    // The change is not tied to one slot, so -1 is passed in place of a slot number.
    History.EndStep(-1);
    EXPECT_EQ(RowsOf(Font), 4);
    // Growing from two rows to four at the top puts two rows of zeros first: four bytes for the
    // glyph two pixels wide, two for the narrow one.
    EXPECT_EQ(Font.Letters[3].Data, (TBytes{0, 0, 0, 0, 1, 2, 3, 1}));
    EXPECT_EQ(Font.Letters[5].Data, (TBytes{0, 0, 2, 2}));
    EXPECT_TRUE(Consistent(Font));
    History.Undo();
    EXPECT_EQ(Font, SmallFont());
}

struct TImportCase {
    const char* Name;
    TImportChoice Choice;
    TImportRows Rows;
    // The imported slots 5 and 9, made two rows high; slot 5 of the font as it was when not copied.
    TBytes Slot5;
    TBytes Slot9;
};

const TImportCase ImportCases[] = {
    {"AllCutAtTheBottom", TImportChoice::All, TImportRows::Bottom, {1, 2}, {3, 3, 3, 2, 2, 2}},
    {"AllCutAtTheTop", TImportChoice::All, TImportRows::Top, {2, 3}, {2, 2, 2, 1, 1, 1}},
    // Neither font has an "H": both stand on their bottom rows.
    {"AllOnTheBaseLineOfNoH",
     TImportChoice::All,
     TImportRows::BaseLine,
     {2, 3},
     {2, 2, 2, 1, 1, 1}},
    {"MissingOnly", TImportChoice::Missing, TImportRows::Bottom, {2, 2}, {3, 3, 3, 2, 2, 2}},
    {"PickedOnly", TImportChoice::Picked, TImportRows::Bottom, {1, 2}, {}},
};

class FontChangesImport : public ::testing::TestWithParam<TImportCase> {};

TEST_P(FontChangesImport, CopiesTheChosenGlyphsAtTheFontsHeight) {
    Ttipofont1 Font = SmallFont();
    const Ttipofont1 Other = TallerFont();
    TEditHistory History(Font);
    TGlyphImport Import;
    Import.Choice = GetParam().Choice;
    Import.Rows = GetParam().Rows;
    Import.Picked[5] = true;
    ImportGlyphs(History, Font, Other, Import);
    History.EndStep(-1);
    EXPECT_EQ(Font.Letters[5].Data, GetParam().Slot5);
    EXPECT_EQ(Font.Letters[9].Data, GetParam().Slot9);
    EXPECT_EQ(Font.Letters[3], SmallFont().Letters[3]);
    EXPECT_TRUE(Consistent(Font));
    History.Undo();
    EXPECT_EQ(Font, SmallFont());
}

INSTANTIATE_TEST_SUITE_P(Choices, FontChangesImport, ::testing::ValuesIn(ImportCases), CaseName);

struct TBaseLineCase {
    const char* Name;
    // Each font's rows, and the lowest inked row of its "H" (-1: the font has no "H").
    int Rows;
    int LowestOfH;
    int OtherRows;
    int OtherLowestOfH;
    // Where the other font's row just above its base line comes to stand.
    int LandsOn;
};

// The row just above a base line is the lowest of "H", or the bottom row without an "H".
const TBaseLineCase BaseLineCases[] = {
    {"TallerOntoShorter", 4, 2, 6, 3, 2},
    {"ShorterOntoTaller", 6, 3, 4, 2, 3},
    {"SameHeightAnotherBaseLine", 5, 3, 5, 1, 3},
    {"NoHHereStandsOnTheBottomRow", 4, -1, 6, 3, 3},
    {"NoHThereStandsOnItsBottomRow", 4, 2, 6, -1, 2},
};

Ttipofont1 FontWithH(int Rows, int LowestOfH, int MarkedRow) {
    TFontBuilder Builder;
    Builder.Height(Rows);
    if (LowestOfH >= 0) {
        TRows H(Rows, std::vector<std::uint8_t>{0});
        for (int Row = 0; Row <= LowestOfH; ++Row)
            H[Row][0] = 1;
        Builder.Glyph(SlotOfCode('H'), H);
    }
    TRows Marked(Rows, std::vector<std::uint8_t>{0});
    if (MarkedRow >= 0)
        Marked[MarkedRow][0] = 3;
    return Loaded(Builder.Glyph(SlotOfCode('x'), Marked));
}

class FontChangesBaseLine : public ::testing::TestWithParam<TBaseLineCase> {};

// On the same base line, each glyph moves so that the row above the other font's base line lands
// on the row above this font's, whatever their heights; the rest of it moves with it.
TEST_P(FontChangesBaseLine, PutsTheOtherFontsBaseLineOnThisOne) {
    const TBaseLineCase& Case = GetParam();
    const int Above = Case.OtherLowestOfH >= 0 ? Case.OtherLowestOfH : Case.OtherRows - 1;
    const Ttipofont1 Other = FontWithH(Case.OtherRows, Case.OtherLowestOfH, Above);
    Ttipofont1 Font = FontWithH(Case.Rows, Case.LowestOfH, -1);
    const Ttipofont1 Before = Font;
    TEditHistory History(Font);
    TGlyphImport Import;
    Import.Choice = TImportChoice::Picked;
    Import.Picked[SlotOfCode('x')] = true;
    Import.Rows = TImportRows::BaseLine;
    ImportGlyphs(History, Font, Other, Import);
    History.EndStep(-1);
    EXPECT_EQ(Font.Letters[SlotOfCode('x')],
              FontWithH(Case.Rows, -1, Case.LandsOn).Letters[SlotOfCode('x')]);
    EXPECT_TRUE(Consistent(Font));
    History.Undo();
    EXPECT_EQ(Font, Before);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontChangesBaseLine, ::testing::ValuesIn(BaseLineCases), CaseName);

// Random sequences of commands, with undo and redo among them, keep the font consistent after
// every command, and taking back every step gives back the font as loaded.
TEST(FontChangesProperty, RandomCommandSequencesKeepTheFontConsistentAndUndoable) {
    const Ttipofont1 Other = TallerFont();
    // The fixed seed gives the same sequences on each run, so a failure can be repeated from the
    // sequence number it prints.
    std::mt19937 Random(20261215);
    for (int Sequence = 0; Sequence < 300; ++Sequence) {
        Ttipofont1 Font = SmallFont();
        TEditHistory History(Font);
        std::vector<std::uint8_t> Bytes(400);
        for (std::uint8_t& Byte : Bytes)
            Byte = static_cast<std::uint8_t>(Random());
        // Returns a description of what went wrong, or an empty string when the sequence held
        // throughout.
        const std::string Broken =
            PlayEditCommands(Bytes.data(), Bytes.size(), Font, History, Other);
        ASSERT_EQ(Broken, "") << "sequence " << Sequence;
    }
}

} // namespace
