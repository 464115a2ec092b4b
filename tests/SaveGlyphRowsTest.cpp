/*
 * Checks SaveGlyphRows, which changes an existing file in place: byte 6 of the file says where to
 * start, and from there each of the 128 slots gets eight bytes, one code to a byte, 1,024 in all.
 * The tests load a font from builder bytes, make a target with a chosen byte 6, run the writer and
 * compare the target before and after. Bytes outside the run must stay as they were. A run that
 * starts at or before byte 6 also replaces the start offset, so the next run begins elsewhere.
 */
#include "font/FontError.h"
#include "font/FontReader.h"
#include "font/GlyphCodeWriter.h"
#include "platform/FileStream.h"
#include "tests/support/FontBuilder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Slot i holds a glyph of width 8 and height 2 whose codes are (i + k) mod 4 for pixel k.
TFontBuilder EveryGlyphEightWide() {
    // Slot 1, for example, has 1 2 3 0 1 2 3 0 in each row. Neighbouring slots begin with
    // different codes, so a slot written one place off shows up.
    TFontBuilder Builder;
    Builder.Height(2);
    for (int Slot = 0; Slot < 128; ++Slot) {
        TRows Rows(2, std::vector<std::uint8_t>(8));
        for (int Pixel = 0; Pixel < 16; ++Pixel)
            Rows[Pixel / 8][Pixel % 8] = static_cast<std::uint8_t>((Slot + Pixel) % 4);
        Builder.Glyph(Slot, Rows);
    }
    return Builder;
}

// The bytes the writer puts down for a font whose slots all hold at least 8 codes.
TBytes LeadingCodes(const Ttipofont1& Font) {
    // Codes are copied in slot order, unpacked. A slot with fewer than eight codes would be read
    // past its end, so fonts with short or empty slots need their expected bytes written out.
    TBytes Run;
    for (const TLetter& Letter : Font.Letters)
        Run.insert(Run.end(), Letter.Data.begin(), Letter.Data.begin() + 8);
    return Run;
}

class SaveGlyphRowsTest : public ::testing::Test {
protected:
    Ttipofont1 Loaded(const TFontBuilder& Builder) {
        Ttipofont1 Font;
        LoadFont(Folder.Write("source.ff1", Builder.Build()), Font);
        return Font;
    }

    // A file of Size bytes counting up from 100, whose byte 6 is Start.
    std::string Target(std::size_t Size, std::uint8_t Start) {
        TBytes Bytes(Size);
        // The count wraps at 256, so index 156 holds 0. The varied bytes let a comparison notice
        // old content that was moved or overwritten.
        for (std::size_t Index = 0; Index < Size; ++Index)
            Bytes[Index] = static_cast<std::uint8_t>(100 + Index);
        // A target of six bytes or fewer has no such byte to set.
        if (Size > 6)
            Bytes[6] = Start;
        return Folder.Write("target.bin", Bytes);
    }

    TTempFolder Folder;
};

TEST_F(SaveGlyphRowsTest, ByteSixZeroOverwritesTheFileFromItsStart) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    // The run covers bytes 0 to 1023 and so passes over byte 6 itself.
    const std::string Path = Target(1500, 0);
    const TBytes Before = Folder.Read("target.bin");
    SaveGlyphRows(Path, Font);
    const TBytes After = Folder.Read("target.bin");
    ASSERT_EQ(After.size(), 1500u);
    EXPECT_EQ(TBytes(After.begin(), After.begin() + 1024), LeadingCodes(Font));
    EXPECT_EQ(TBytes(After.begin() + 1024, After.end()),
              TBytes(Before.begin() + 1024, Before.end()));
    // Byte 6 now holds a glyph code, (0 + 6) mod 4 = 2, in place of the start offset 0.
    EXPECT_EQ(After[6], Font.Letters[0].Data[6]);
}

TEST_F(SaveGlyphRowsTest, ASecondRunStartsAtTheNewByteSix) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    const std::string Path = Target(1500, 0);
    SaveGlyphRows(Path, Font);
    const TBytes First = Folder.Read("target.bin");
    const std::uint8_t Start = First[6];
    // With a start of 0 the second run would repeat the first and prove nothing. Here it is 2, so
    // bytes 0 and 1 stay and the run covers 2 to 1025.
    ASSERT_NE(Start, 0);
    SaveGlyphRows(Path, Font);
    const TBytes Second = Folder.Read("target.bin");
    EXPECT_EQ(TBytes(Second.begin(), Second.begin() + Start),
              TBytes(First.begin(), First.begin() + Start));
    EXPECT_EQ(TBytes(Second.begin() + Start, Second.begin() + Start + 1024), LeadingCodes(Font));
}

TEST_F(SaveGlyphRowsTest, WritesTheLeadingCodesOfEachSlotFromByteSixOn) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    // The run covers bytes 40 to 1063, since 40 + 1024 = 1064.
    const std::string Path = Target(2000, 40);
    const TBytes Before = Folder.Read("target.bin");
    SaveGlyphRows(Path, Font);
    const TBytes After = Folder.Read("target.bin");
    EXPECT_EQ(TBytes(After.begin(), After.begin() + 40),
              TBytes(Before.begin(), Before.begin() + 40));
    EXPECT_EQ(TBytes(After.begin() + 40, After.begin() + 1064), LeadingCodes(Font));
    EXPECT_EQ(TBytes(After.begin() + 1064, After.end()),
              TBytes(Before.begin() + 1064, Before.end()));
    // Byte 6 lies before the run and still says 40, so a second run writes the same bytes to the
    // same place.
    SaveGlyphRows(Path, Font);
    EXPECT_EQ(Folder.Read("target.bin"), After);
}

TEST_F(SaveGlyphRowsTest, AWidthEightGlyphGivesItsFirstRowAndWidthFourItsFirstTwo) {
    // The codes are taken row after row, eight in all. Slot 0 fills bytes 20 to 27 from its first
    // row, and none of its threes from the second row appear. Slot 1 fills bytes 28 to 35 with
    // both of its rows.
    Ttipofont1 Font = Loaded(TFontBuilder()
                                 .Height(2)
                                 .Glyph(0, {{1, 2, 3, 0, 1, 2, 3, 0}, {3, 3, 3, 3, 3, 3, 3, 3}})
                                 .Glyph(1, {{1, 1, 1, 1}, {2, 2, 2, 2}}));
    SaveGlyphRows(Target(100, 20), Font);
    const TBytes After = Folder.Read("target.bin");
    EXPECT_EQ(TBytes(After.begin() + 20, After.begin() + 36),
              (TBytes{1, 2, 3, 0, 1, 2, 3, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
}

// Every slot takes exactly eight bytes, so slot i always starts 8 x i bytes after byte 6's offset.
TEST_F(SaveGlyphRowsTest, CodesASlotLacksAreWrittenAsZero) {
    Ttipofont1 Font =
        Loaded(TFontBuilder()
                   .Height(2)
                   .Glyph(0, {{1, 2, 3}, {3, 2, 1}})
                   .Glyph(2, {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2}}));
    // The run ends at 10 + 1024 = 1034, so the file of 50 bytes grows.
    SaveGlyphRows(Target(50, 10), Font);
    const TBytes After = Folder.Read("target.bin");
    ASSERT_EQ(After.size(), 10u + 1024u);
    // Slot 0 has six codes and two zeros after them, the empty slot 1 has eight zeros, and slot 2
    // gives the first eight of its nine columns.
    EXPECT_EQ(TBytes(After.begin() + 10, After.begin() + 34),
              (TBytes{1, 2, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Slots 3 to 127 are empty: 125 x 8 = 1000 zeros, which also replace the old bytes 34 to 49.
    EXPECT_EQ(TBytes(After.begin() + 34, After.end()), TBytes(1000, 0));
}

// A font with no slots in use writes nothing, though its glyphs hold codes to write.
TEST_F(SaveGlyphRowsTest, AFontWithNoSlotsWritesNothing) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    Font.GlyphCount = 0;
    const std::string Path = Target(30, 2);
    const TBytes Before = Folder.Read("target.bin");
    SaveGlyphRows(Path, Font);
    EXPECT_EQ(Folder.Read("target.bin"), Before);
}

TEST_F(SaveGlyphRowsTest, AFileWithoutByteSixIsRefusedUntouched) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    // Six bytes are numbered 0 to 5, the longest file that still lacks byte 6.
    const std::string Path = Target(6, 0);
    try {
        SaveGlyphRows(Path, Font);
        FAIL() << "wrote into a file without byte 6";
    } catch (const EFontError& Error) {
        EXPECT_EQ(Error.Message, "Cannot write glyph codes into \"" + Path +
                                     "\". The file holds 6 bytes, so it has no byte 6 to say where "
                                     "the codes go.");
    }
    EXPECT_EQ(Folder.Read("target.bin").size(), 6u);
}

TEST_F(SaveGlyphRowsTest, AMissingFileIsNotCreated) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    // The start offset comes from the file itself, so the writer needs one that exists and must
    // not create it.
    EXPECT_THROW(SaveGlyphRows(Folder.PathOf("missing.ff1"), Font), EFOpenError);
    EXPECT_THROW(SaveGlyphRows("", Font), EFOpenError);
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("missing.ff1")));
}

TEST_F(SaveGlyphRowsTest, AFileHeldByAnotherStreamIsLeftAlone) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    const std::string Path = Target(100, 0);
    const TBytes Before = Folder.Read("target.bin");
    // The stream lives to the end of the test, so its exclusive hold is still in force when the
    // writer tries to open the file.
    TFileStream Holder(Path, fmOpenRead | fmShareExclusive);
    EXPECT_THROW(SaveGlyphRows(Path, Font), EFOpenError);
    EXPECT_EQ(Folder.Read("target.bin"), Before);
}

// A write the system stops part way (here a file size limit) is an error that says how much was
// written; it is never taken for success.
TEST_F(SaveGlyphRowsTest, AWriteStoppedPartWayIsReported) {
    Ttipofont1 Font = Loaded(EveryGlyphEightWide());
    const std::string Path = Target(100, 0);
    // The limit cannot be raised again by a plain user, so it is set only in the process
    // EXPECT_EXIT makes for this call.
    const auto WriteUnderALimit = [&] {
        // With the default action the signal would end the process before the message is printed,
        // so the writer has to deal with it itself.
        std::signal(SIGXFSZ, SIG_DFL);
        // The run starts at byte 0, so the limit lets exactly 600 of its 1,024 bytes through. A
        // later start would leave room for fewer.
        const rlimit Limit{600, 600};
        setrlimit(RLIMIT_FSIZE, &Limit);
        try {
            SaveGlyphRows(Path, Font);
        } catch (const EInOutError& Error) {
            // EXPECT_EXIT compares its pattern with what the process prints to stderr, so the
            // message has to go there.
            std::fprintf(stderr, "%s\n", Error.Message.c_str());
            std::exit(3);
        }
        std::exit(0);
    };
    EXPECT_EXIT(WriteUnderALimit(), ::testing::ExitedWithCode(3),
                "Cannot write file \"" + Path +
                    "\". File too large; 600 of 1024 bytes were written.");
}

} // namespace
