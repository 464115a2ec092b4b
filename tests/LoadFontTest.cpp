/*
 * Checks LoadFont by writing small FF_1 files, loading them and comparing the resulting record
 * with pixels worked out by hand or by GlyphOf. Tests of decoding and header values go through the
 * fixture's Load, which starts from an empty record. Tests of reloading and refusal call LoadFont
 * directly on a record that already holds a font, because what matters there is what the earlier
 * font leaves behind. The parameterised suites derive from the same fixture and so share its
 * helper and its temporary folder.
 */
#include "font/FontError.h"
#include "font/FontReader.h"
#include "platform/FileStream.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

class LoadFontTest : public ::testing::Test {
protected:
    // Writes to the same file name on each call, so a later call replaces the earlier file; the
    // returned font is a separate record and is not affected.
    Ttipofont1 Load(const TFontBuilder& Builder) {
        Ttipofont1 Font;
        LoadFont(Folder.Write("font.ff1", Builder.Build()), Font);
        return Font;
    }

    TTempFolder Folder;
};

TEST_F(LoadFontTest, DecodesTheFourCodesOfAByteFromTheTopBits) {
    // 0xE4 is 11 10 01 00, so reading from the top bits gives 3, 2, 1, 0; reading from the low
    // bits would give the reverse.
    const Ttipofont1 Font = Load(TFontBuilder().Height(1).Slot(0, 4, 386).Append({0xE4}));
    EXPECT_EQ(Font.Letters[0].Data, (TBytes{3, 2, 1, 0}));
}

TEST_F(LoadFontTest, EveryRowStartsOnAFreshByte) {
    // Width 5: two bytes a row; the second gives one pixel and its low six bits are ignored.
    const Ttipofont1 Font =
        Load(TFontBuilder().Height(2).Slot(7, 5, 386).Append({0x1B, 0xBF, 0xC0, 0x7F}));
    const TLetter& Letter = Font.Letters[7];
    EXPECT_EQ(Letter.Width, 5);
    // 0x1B gives 0, 1, 2, 3 and the top bits of 0xBF give 2; then 0xC0 gives 3, 0, 0, 0 and the
    // top bits of 0x7F give 1. The set bits left over in 0xBF and 0x7F would show as extra 3s if
    // they were not skipped.
    EXPECT_EQ(Letter.Data, (TBytes{0, 1, 2, 3, 2, 3, 0, 0, 0, 1}));
}

TEST_F(LoadFontTest, ReadsPixelsRowByRowIntoTheSlot) {
    // Nine columns need three bytes a row, the last holding one pixel. The three rows differ, so a
    // row read from the wrong place shows.
    const TRows Rows = {
        {1, 0, 2, 3, 1, 1, 0, 2, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 1}, {3, 3, 3, 3, 3, 3, 3, 3, 3}};
    const Ttipofont1 Font = Load(TFontBuilder().Height(3).Glyph(65, Rows));
    const TLetter& Letter = Font.Letters[65];
    ASSERT_TRUE(Letter.Present);
    // Stops the test here on a wrong size, since the loop below indexes the array without
    // checking.
    ASSERT_EQ(Letter.Data.size(), 27u);
    for (int Row = 0; Row < 3; ++Row)
        for (int Column = 0; Column < 9; ++Column)
            EXPECT_EQ(Letter.Data[Row * 9 + Column], Rows[Row][Column]) << Row << "," << Column;
}

// Every size a decoding treats apart: under four pixels, whole and partial bytes, glyphs of up to
// 16 x 64 and larger, rows of sixteen bytes and more; one row or several, the glyph's bitmap
// ending the file so that no decoding may read past it. Two glyphs side by side keep their own
// codes.
TEST_F(LoadFontTest, DecodesRowsOfEveryWidthExactly) {
    for (const int Width : {1, 2, 3, 4, 5, 15, 16, 17, 63, 64, 65, 67, 100, 128, 129, 193, 255})
        for (const int Height : {1, 2, 3, 5, 64, 65}) {
            TRows Rows(Height, std::vector<std::uint8_t>(Width));
            TRows Other = Rows;
            for (int Row = 0; Row < Height; ++Row)
                for (int Column = 0; Column < Width; ++Column) {
                    // Along a row the codes repeat every three pixels (row 0 runs 0, 1, 2, 0, 1,
                    // 2), while a byte holds four, so neighbouring bytes differ. Successive rows
                    // start at 0, 3, 2, 1. A byte or row taken from next door therefore gives
                    // wrong pixels.
                    Rows[Row][Column] = (Row * 7 + Column * 5 + Column / 3) % 4;
                    // 3 minus a code never equals that code, so a pixel taken from the other glyph
                    // is wrong at every position.
                    Other[Row][Column] = 3 - Rows[Row][Column];
                }
            const Ttipofont1 Font = Load(TFontBuilder()
                                             .Height(static_cast<std::uint8_t>(Height))
                                             .Glyph(65, Rows)
                                             .Glyph(66, Other));
            EXPECT_EQ(Font.Letters[65].Data, GlyphOf(Rows).Data) << Width << " x " << Height;
            EXPECT_EQ(Font.Letters[66].Data, GlyphOf(Other).Data) << Width << " x " << Height;
        }
}

struct THeightCase {
    const char* Name;
    std::uint8_t FileHeight;
    std::uint8_t GlyphHeight;
    // Eight bits wide like the font's own height, so the file height 255 is expected to give 0.
    std::uint8_t FontHeight;
};

// The font's height is one more than the file's, in 8 bits; each glyph keeps the file's.
const THeightCase HeightCases[] = {
    {"Seven", 7, 7, 8},
    {"Zero", 0, 0, 1},
    {"Largest", 255, 255, 0},
};

class LoadFontHeight : public LoadFontTest, public ::testing::WithParamInterface<THeightCase> {};

TEST_P(LoadFontHeight, GlyphsTakeTheFileHeightAndTheFontOneMore) {
    const THeightCase& Case = GetParam();
    // The offset 0 points into the header; the pixel values do not matter here, only the sizes.
    const Ttipofont1 Font = Load(TFontBuilder().Height(Case.FileHeight).Slot(3, 2, 0));
    const TLetter& Letter = Font.Letters[3];
    // Holds for height 0 too: the width of 2 makes the slot present even when it has no pixels.
    EXPECT_TRUE(Letter.Present);
    EXPECT_EQ(Letter.Height, Case.GlyphHeight);
    EXPECT_EQ(Letter.Data.size(), 2u * Case.GlyphHeight);
    EXPECT_EQ(Font.Height, Case.FontHeight);
}

INSTANTIATE_TEST_SUITE_P(Heights, LoadFontHeight, ::testing::ValuesIn(HeightCases), CaseName);

TEST_F(LoadFontTest, MaxWidthKeepsALargerHeaderValue) {
    EXPECT_EQ(Load(TFontBuilder().Height(1).MaxWidth(20).Glyph(1, {{1, 1, 1}})).MaxWidth, 20);
}

TEST_F(LoadFontTest, MaxWidthRisesToTheWidestGlyph) {
    const TRows Wide(1, std::vector<std::uint8_t>(30, 1));
    // The header says 20 but a glyph is 30 wide, so the loaded value is the larger of the two.
    EXPECT_EQ(Load(TFontBuilder().Height(1).MaxWidth(20).Glyph(1, {{1}}).Glyph(2, Wide)).MaxWidth,
              30);
}

TEST_F(LoadFontTest, AFontOfAbsentSlotsStillHas128Slots) {
    // A width of 0 marks a slot as absent, whatever its offset says.
    const Ttipofont1 Font = Load(TFontBuilder().Height(9).Slot(5, 0, 400));
    EXPECT_EQ(Font.GlyphCount, 128);
    EXPECT_TRUE(Font.Loaded);
    EXPECT_EQ(Font.NominalSize, 8);
    EXPECT_EQ(Font.CodesPerGlyph, 8);
    for (const TLetter& Letter : Font.Letters)
        EXPECT_EQ(Letter, TLetter{});
    // The offset is kept as the file gives it, even though the slot it belongs to is absent.
    EXPECT_EQ(Font.Offsets[5], 400);
}

TEST_F(LoadFontTest, OffsetsAreLittleEndian) {
    TFontBuilder Builder;
    // The 614 bytes of padding after the 386-byte header put 0x40 at offset 1000; its top two bits
    // are 01.
    Builder.Height(1).Append(TBytes(1000 - 386, 0)).Append({0x40});
    Builder.Slot(9, 1, 1000);
    const Ttipofont1 Font = Load(Builder);
    // 1000 is 0x03E8, stored as E8 03. Read in the other order it would be 59395, far past the end
    // of this 1001-byte file, and the pixel below would be 0.
    EXPECT_EQ(Font.Offsets[9], 1000);
    EXPECT_EQ(Font.Letters[9].Data, (TBytes{1}));
}

TEST_F(LoadFontTest, SlotsMaySharePixels) {
    const Ttipofont1 Font =
        Load(TFontBuilder().Height(1).Slot(1, 4, 386).Slot(2, 4, 386).Append({0x1B}));
    EXPECT_EQ(Font.Letters[1].Data, (TBytes{0, 1, 2, 3}));
    EXPECT_EQ(Font.Letters[2].Data, Font.Letters[1].Data);
}

TEST_F(LoadFontTest, PixelsPastTheEndOfTheFileReadAsEmpty) {
    // Nothing follows the header, so slot 1 starts exactly at the end of the file and slot 0 far
    // beyond it. Both get their full size, 4 x 2 and 6 x 2 pixels, filled with zeros.
    const Ttipofont1 Font = Load(TFontBuilder().Height(2).Slot(0, 4, 60000).Slot(1, 6, 386));
    EXPECT_EQ(Font.Letters[0].Data, TBytes(8, 0));
    EXPECT_EQ(Font.Letters[1].Data, TBytes(12, 0));
}

// A full byte at the file's end must not leak its remaining bits into the rows past the end.
TEST_F(LoadFontTest, BitsOfAnEarlierRowNeverShowPastTheEnd) {
    const Ttipofont1 Font = Load(TFontBuilder().Height(3).Slot(0, 2, 386).Append({0xFF}));
    // Row 0 uses only the top half of 0xFF. The two codes left in that byte are also 3 and must
    // not turn up in rows 1 and 2.
    EXPECT_EQ(Font.Letters[0].Data, (TBytes{3, 3, 0, 0, 0, 0}));
}

TEST_F(LoadFontTest, BitsOfAnEarlierLoadNeverShowPastTheEnd) {
    Ttipofont1 Font;
    LoadFont(Folder.Write("a.ff1", TFontBuilder().Height(1).Slot(0, 1, 386).Append({0xFF}).Build()),
             Font);
    // The same record is loaded again, now with a bitmap wholly past the end. Bytes or pixels kept
    // from the first load would show here as 3s.
    LoadFont(Folder.Write("b.ff1", TFontBuilder().Height(1).Slot(0, 4, 5000).Build()), Font);
    EXPECT_EQ(Font.Letters[0].Data, TBytes(4, 0));
}

// A load into a record that holds a font reuses the glyph arrays that fit; what it gives is the
// font a load into a fresh record gives, whatever the glyphs were before.
struct TReloadCase {
    const char* Name;
    TFontBuilder First;
    TFontBuilder Second;
};

// The pixel counts of the changed glyph choose the cases: 8 to 8, 16 to 8, 128 to 1, 1 to 9, then
// 4 pixels replaced by 4 past the end, and a glyph replaced by an absent slot.
const TReloadCase Reloads[] = {
    {"SameSizeGlyphs", TFontBuilder().Height(2).Glyph(0, {{3, 3, 3, 3}, {3, 3, 3, 3}}),
     TFontBuilder().Height(2).Glyph(0, {{0, 1, 2, 3}, {1, 0, 0, 2}})},
    {"ASmallerGlyphInAnArrayTwiceItsSize",
     TFontBuilder().Height(4).Glyph(0, TRows(4, std::vector<std::uint8_t>(4, 2))),
     TFontBuilder().Height(2).Glyph(0, {{1, 1, 0, 3}, {0, 0, 2, 1}})},
    {"AMuchSmallerGlyph",
     TFontBuilder().Height(8).Glyph(0, TRows(8, std::vector<std::uint8_t>(16, 3))),
     TFontBuilder().Height(1).Glyph(0, {{2}})},
    {"ALargerGlyph", TFontBuilder().Height(1).Glyph(0, {{2}}),
     TFontBuilder().Height(3).Glyph(0, {{1, 2, 3}, {3, 2, 1}, {0, 1, 0}})},
    {"AGlyphWherePastTheEndIsEmpty", TFontBuilder().Height(1).Glyph(5, {{3, 3, 3, 3}}),
     TFontBuilder().Height(1).Slot(5, 4, 4000)},
    {"ASlotEmptied", TFontBuilder().Height(1).Glyph(7, {{1, 1}}), TFontBuilder().Height(1)},
};

class LoadFontReload : public LoadFontTest, public ::testing::WithParamInterface<TReloadCase> {};

TEST_P(LoadFontReload, GivesWhatAFreshRecordGets) {
    Ttipofont1 Font;
    LoadFont(Folder.Write("first.ff1", GetParam().First.Build()), Font);
    LoadFont(Folder.Write("second.ff1", GetParam().Second.Build()), Font);
    // Load decodes the second font into a new record, and the whole records are compared, so
    // anything left from the first font fails the test.
    EXPECT_EQ(Font, Load(GetParam().Second));
}

INSTANTIATE_TEST_SUITE_P(Fonts, LoadFontReload, ::testing::ValuesIn(Reloads), CaseName);

TEST_F(LoadFontTest, ASecondLoadReplacesTheWholeFont) {
    Ttipofont1 Font;
    LoadFont(Folder.Write("a.ff1",
                          TFontBuilder().Height(2).MaxWidth(9).Glyph(10, {{1, 2}, {3, 1}}).Build()),
             Font);
    LoadFont(Folder.Write("b.ff1", TFontBuilder().Height(1).Glyph(11, {{2}}).Build()), Font);
    EXPECT_FALSE(Font.Letters[10].Present);
    EXPECT_TRUE(Font.Letters[10].Data.empty());
    EXPECT_EQ(Font.Letters[11].Data, (TBytes{2}));
    // The first font's 9 is not carried over: the maximum is worked out afresh, here from a single
    // glyph one pixel wide.
    EXPECT_EQ(Font.MaxWidth, 1);
    EXPECT_EQ(Font.Height, 2);
}

struct TBadFileCase {
    const char* Name;
    std::size_t Size;
};

// 385 is one byte less than the 386-byte header, the largest size that must be refused.
const TBadFileCase ShortFiles[] = {{"Empty", 0}, {"OneByte", 1}, {"OneShortOfTheHeader", 385}};

class LoadFontShortFile : public LoadFontTest,
                          public ::testing::WithParamInterface<TBadFileCase> {};

TEST_P(LoadFontShortFile, IsRefusedAndLeavesTheFontAsItWas) {
    Ttipofont1 Font;
    LoadFont(
        Folder.Write("good.ff1", TFontBuilder().Height(4).Glyph(1, {{1}, {2}, {3}, {1}}).Build()),
        Font);
    const Ttipofont1 Before = Font;
    const std::string Path = Folder.Write("short.ff1", TBytes(GetParam().Size, 0x11));
    try {
        LoadFont(Path, Font);
        // Reached only if LoadFont did not throw; it ends the test at once, before the comparison
        // with Before.
        FAIL() << "a short file loaded";
    } catch (const EFontError& Error) {
        // The whole text is compared, so any change to the wording of the message has to be made
        // here as well.
        EXPECT_EQ(Error.Message, "Cannot open font \"" + Path + "\". The file holds " +
                                     std::to_string(GetParam().Size) +
                                     " bytes, too short to be an FF_1 font (its header alone "
                                     "takes 386 bytes).");
    }
    EXPECT_EQ(Font, Before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadFontShortFile, ::testing::ValuesIn(ShortFiles), CaseName);

TEST_F(LoadFontTest, AFileThatCannotBeOpenedLeavesTheFontAsItWas) {
    Ttipofont1 Font;
    LoadFont(Folder.Write("good.ff1", TFontBuilder().Height(1).Glyph(1, {{1}}).Build()), Font);
    const Ttipofont1 Before = Font;
    EXPECT_THROW(LoadFont(Folder.PathOf("missing.ff1"), Font), EFOpenError);
    // The folder itself is no readable file and is refused with the same exception type as a
    // missing one, not with the EFontError of a short file.
    EXPECT_THROW(LoadFont(Folder.PathOf(""), Font), EFOpenError);
    EXPECT_EQ(Font, Before);
}

TEST_F(LoadFontTest, AFileHeldByAnotherExclusiveStreamCannotBeLoaded) {
    const std::string Path = Folder.Write("held.ff1", TFontBuilder().Build());
    // Must stay in scope until LoadFont has been tried. Both streams belong to this one process,
    // so the exclusive hold has to work within a process too.
    TFileStream Holder(Path, fmOpenReadWrite | fmShareExclusive);
    Ttipofont1 Font;
    EXPECT_THROW(LoadFont(Path, Font), EFOpenError);
}

} // namespace
