/*
 * Checks the commands that change a whole font: putting and deleting glyphs, changing the height
 * and importing from another font. Each test records its change in an edit history and closes the
 * step. It then checks the glyphs and that the font's width tables still agree with them, and in
 * most cases that undo gives back the font as loaded. A last test does the same with random
 * sequences of commands.
 */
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

// Edge says at which end the three-row glyphs lose a row to fit the font's two.
struct TImportCase {
    const char* Name;
    TImportChoice Choice;
    TRowEdge Edge;
    // The imported slots 5 and 9, made two rows high; slot 5 of the font as it was when not copied.
    TBytes Slot5;
    TBytes Slot9;
};

// The other font's slot 5 holds 1, 2, 3: cut at the bottom it becomes 1, 2 and at the top 2, 3.
// With Missing the font's own 2, 2 stays, because slot 5 is filled already.
const TImportCase ImportCases[] = {
    {"AllCutAtTheBottom", TImportChoice::All, TRowEdge::Bottom, {1, 2}, {3, 3, 3, 2, 2, 2}},
    {"AllCutAtTheTop", TImportChoice::All, TRowEdge::Top, {2, 3}, {2, 2, 2, 1, 1, 1}},
    {"MissingOnly", TImportChoice::Missing, TRowEdge::Bottom, {2, 2}, {3, 3, 3, 2, 2, 2}},
    {"PickedOnly", TImportChoice::Picked, TRowEdge::Bottom, {1, 2}, {}},
};

class FontChangesImport : public ::testing::TestWithParam<TImportCase> {};

TEST_P(FontChangesImport, CopiesTheChosenGlyphsAtTheFontsHeight) {
    Ttipofont1 Font = SmallFont();
    const Ttipofont1 Other = TallerFont();
    TEditHistory History(Font);
    TGlyphImport Import;
    Import.Choice = GetParam().Choice;
    Import.Edge = GetParam().Edge;
    // Set in each case, though only the Picked choice leaves slot 9 out because of it.
    Import.Picked[5] = true;
    ImportGlyphs(History, Font, Other, Import);
    History.EndStep(-1);
    EXPECT_EQ(Font.Letters[5].Data, GetParam().Slot5);
    EXPECT_EQ(Font.Letters[9].Data, GetParam().Slot9);
    // The other font has nothing in slot 3, and an import must not empty it.
    EXPECT_EQ(Font.Letters[3], SmallFont().Letters[3]);
    EXPECT_TRUE(Consistent(Font));
    History.Undo();
    EXPECT_EQ(Font, SmallFont());
}

INSTANTIATE_TEST_SUITE_P(Choices, FontChangesImport, ::testing::ValuesIn(ImportCases), CaseName);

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
