/*
 * Saves fonts into a temporary folder and checks what is on disk afterwards: the same font when
 * the save succeeds, the old bytes and no stray file when it is refused or cut short. Most tests
 * turn builder bytes into a font through a file, change the font in memory, save it and load the
 * result again. That source file stays in the folder, so the folder listings expect it too. The
 * comparison of a file with a font, HoldsGlyphs, is also tested directly, with a font changed
 * after its file was saved.
 */
#include "font/FontError.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "font/ReadBack.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

class SaveFontTest : public ::testing::Test {
protected:
    // The bytes go through a real file, so the font is what LoadFont makes of them. Saving to the
    // same name replaces this source.
    Ttipofont1 Loaded(const TBytes& Bytes, const std::string& Name = "source.ff1") {
        Ttipofont1 Font;
        LoadFont(Folder.Write(Name, Bytes), Font);
        return Font;
    }

    Ttipofont1 Reloaded(const std::string& Name) {
        Ttipofont1 Font;
        LoadFont(Folder.PathOf(Name), Font);
        return Font;
    }

    // Only the target is in the folder: no file was left beside it under another name.
    std::vector<std::string> FolderNames() {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder.PathOf("")))
            Names.push_back(Entry.path().filename().string());
        // A directory iterator gives entries in no set order, so they are sorted before a list is
        // compared.
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    TTempFolder Folder;
};

struct TRoundTripCase {
    const char* Name;
    TBytes Source;
};

// A file that does not open gives empty bytes here, not an error. The table below calls this while
// the program starts, before a test runs.
TBytes ReadSample(const char* Name) {
    std::ifstream File(std::string(TESSOLVANE_SAMPLES) + "/" + Name, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// Slots 0 and 127 are the first and last. The font with a maximum width of 40 has one glyph of
// width 1, so a writer that worked the maximum out from the glyphs would fail.
const TRoundTripCase RoundTrips[] = {
    {"SmallGlyphs", TFontBuilder()
                        .Height(2)
                        .Glyph(0, {{1, 2, 3}, {0, 1, 0}})
                        .Glyph(127, {{3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}})
                        .Build()},
    {"WideMaxWidthKept", TFontBuilder().Height(1).MaxWidth(40).Glyph(5, {{1}}).Build()},
    {"HeightZero", TFontBuilder().Height(0).Slot(3, 7, 386).Build()},
    {"DejaVuSample", ReadSample("DejaVuSans-11.ff1")},
    {"SerifSample", ReadSample("Serif-17.ff1")},
};

class SaveFontRoundTrip : public SaveFontTest,
                          public ::testing::WithParamInterface<TRoundTripCase> {};

TEST_P(SaveFontRoundTrip, ReadsBackAsTheSameFont) {
    const Ttipofont1 Font = Loaded(GetParam().Source);
    SaveFont(Folder.PathOf("saved.ff1"), Font);
    const Ttipofont1 Again = Reloaded("saved.ff1");
    EXPECT_EQ(Again.Letters, Font.Letters);
    EXPECT_EQ(Again.Height, Font.Height);
    EXPECT_EQ(Again.MaxWidth, Font.MaxWidth);
}

INSTANTIATE_TEST_SUITE_P(Fonts, SaveFontRoundTrip, ::testing::ValuesIn(RoundTrips), CaseName);

TEST_F(SaveFontTest, AnEditedPixelIsSaved) {
    Ttipofont1 Font = Loaded(TFontBuilder().Height(1).Glyph(9, {{0, 0, 0}}).Build());
    Font.Letters[9].Data[1] = 1;
    SaveFont(Folder.PathOf("source.ff1"), Font);
    EXPECT_EQ(Reloaded("source.ff1").Letters[9].Data, (TBytes{0, 1, 0}));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"source.ff1"});
}

// The file is read back before it replaces the target: a glyph that does not come back (a code two
// bits cannot hold) leaves the target as it was.
TEST_F(SaveFontTest, AGlyphThatDoesNotReadBackIsRefused) {
    Ttipofont1 Font = Loaded(TFontBuilder().Height(1).Glyph(9, {{0, 0, 0}}).Build());
    // Code 5 is 101 in binary and needs three bits, while a stored pixel has room for 0 to 3.
    Font.Letters[9].Data[1] = 5;
    const TBytes Before = Folder.Read("source.ff1");
    EXPECT_THROW(SaveFont(Folder.PathOf("source.ff1"), Font), EFontError);
    EXPECT_EQ(Folder.Read("source.ff1"), Before);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"source.ff1"});
}

struct TReadBackCase {
    const char* Name;
    // Runs after the file is saved, so the file keeps the first font while the font and the map
    // move away from it. The map gives each slot the slot whose bitmap it uses: its own number for
    // a distinct glyph, another's for a repeat, -1 for an empty slot.
    std::function<void(Ttipofont1&, TSameGlyphs&)> Change;
    bool Holds;
};

// The file holds slots 1 and 2 as one shared bitmap of 1 2 / 3 0, and slot 3 as 2 1 / 1 2.
const TReadBackCase ReadBacks[] = {
    {"TheSameFont", [](Ttipofont1&, TSameGlyphs&) {}, true},
    {"APixelOfADistinctGlyph", [](Ttipofont1& Font, TSameGlyphs&) { Font.Letters[3].Data[0] = 1; },
     false},
    {"ASlotTheFileLacks",
     [](Ttipofont1& Font, TSameGlyphs& Same) {
         // Slot 4 becomes a distinct glyph in the font and the map, but it is empty in the file.
         Font.Letters[4] = Font.Letters[3];
         Same[4] = 4;
     },
     false},
    {"ASlotTheFontLacks",
     [](Ttipofont1& Font, TSameGlyphs& Same) {
         // The reverse case: the font and the map drop slot 3, and the file still holds it. A
         // check of the font's own glyphs alone would miss this.
         Font.Letters[3] = {};
         Same[3] = -1;
     },
     false},
    {"ASameGlyphWhoseBitmapDiffers",
     [](Ttipofont1& Font, TSameGlyphs& Same) {
         // Font and map agree that slot 3 repeats slot 1. Only the file's slot 3, still 2 1 / 1 2,
         // shows the difference, so repeats must be compared as well.
         Font.Letters[3] = Font.Letters[1];
         Same[3] = 1;
     },
     false},
    {"AGlyphOfAnotherHeight",
     [](Ttipofont1& Font, TSameGlyphs&) {
         // Six codes as 2 columns by 3 rows, against the file's 2 rows.
         Font.Letters[3] = {TBytes(6, 1), 2, 3, true};
     },
     false},
};

class SaveFontReadBack : public SaveFontTest,
                         public ::testing::WithParamInterface<TReadBackCase> {};

TEST_P(SaveFontReadBack, HoldsGlyphsComparesEverySlot) {
    Ttipofont1 Font = Loaded(TFontBuilder()
                                 .Height(2)
                                 .Glyph(1, {{1, 2}, {3, 0}})
                                 .Glyph(2, {{1, 2}, {3, 0}})
                                 .Glyph(3, {{2, 1}, {1, 2}})
                                 .Build());
    SaveFont(Folder.PathOf("saved.ff1"), Font);
    TSameGlyphs Same;
    // Slots not named below count as empty.
    Same.fill(-1);
    Same[1] = 1;
    Same[2] = 1;
    Same[3] = 3;
    GetParam().Change(Font, Same);
    EXPECT_EQ(HoldsGlyphs(Folder.PathOf("saved.ff1"), Font, Same), GetParam().Holds);
}

INSTANTIATE_TEST_SUITE_P(Changes, SaveFontReadBack, ::testing::ValuesIn(ReadBacks), CaseName);

TEST_F(SaveFontTest, IdenticalBitmapsShareAnOffset) {
    const Ttipofont1 Font = Loaded(
        TFontBuilder().Height(1).Glyph(1, {{1, 2}}).Glyph(2, {{1, 2}}).Glyph(3, {{2, 1}}).Build());
    SaveFont(Folder.PathOf("saved.ff1"), Font);
    const Ttipofont1 Again = Reloaded("saved.ff1");
    // The bitmaps start at 386. Two pixels of two bits fit in one byte, so slots 1 and 2 share
    // byte 386, slot 3 takes byte 387 and the file ends at 388.
    EXPECT_EQ(Again.Offsets[1], 386);
    EXPECT_EQ(Again.Offsets[2], 386);
    EXPECT_EQ(Again.Offsets[3], 387);
    EXPECT_EQ(std::filesystem::file_size(Folder.PathOf("saved.ff1")), 388u);
}

// 128 different glyphs of 255 x 255 need 128 x 16,320 bytes of bitmaps.
TEST_F(SaveFontTest, BitmapsPastTheLastOffsetAreRefusedAndTheTargetKept) {
    // A row of 255 pixels takes 510 bits, stored as 64 bytes, and 255 such rows make 16,320. The
    // bitmaps must differ, because equal ones would share an offset and take no more room. Slot
    // 100, for example, starts with codes 0, 1, 2, 1.
    Ttipofont1 Font = Loaded(HeaviestFont().Build());
    // The slot number in the first four pixels, two bits each, makes every bitmap different.
    for (int Slot = 0; Slot < 128; ++Slot)
        for (int Pixel = 0; Pixel < 4; ++Pixel)
            Font.Letters[Slot].Data[Pixel] = static_cast<std::uint8_t>(Slot >> (2 * Pixel) & 3);
    const std::string Target = Folder.Write("target.ff1", {1, 2, 3});
    try {
        // The overrun in the message is 2,073,026 - 65,535 = 2,007,491.
        SaveFont(Target, Font);
        FAIL() << "saved a font whose bitmaps do not fit";
    } catch (const EFontError& Error) {
        // The last of the 128 bitmaps would start at 386 + 127 x 16,320 = 2,073,026.
        EXPECT_EQ(Error.Message, "Cannot save font \"" + Target +
                                     "\". Its bitmaps do not fit: the last would start 2007491 "
                                     "bytes past offset 65535, the last offset an FF_1 header can "
                                     "name. A BDF file holds the font whole (Save As, BDF font); "
                                     "an FF_1 file needs fewer or smaller glyphs.");
    }
    EXPECT_EQ(Folder.Read("target.ff1"), (TBytes{1, 2, 3}));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"source.ff1", "target.ff1"}));
}

TEST_F(SaveFontTest, GlyphsOfAnotherHeightAreRefused) {
    Ttipofont1 Font = Loaded(TFontBuilder().Height(2).Glyph(4, {{1}, {1}}).Build());
    // One column of three rows in a font whose height is 2.
    Font.Letters[5] = {{1, 1, 1}, 1, 3, true};
    EXPECT_THROW(SaveFont(Folder.PathOf("saved.ff1"), Font), EFontError);
    // The target did not exist before, so a refused save must not leave even an empty one.
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("saved.ff1")));
}

TEST_F(SaveFontTest, AFolderThatDoesNotExistIsAnError) {
    const Ttipofont1 Font = Loaded(TFontBuilder().Height(1).Build());
    EXPECT_THROW(SaveFont(Folder.PathOf("no-such-folder/saved.ff1"), Font), EFOpenError);
}

// A write the system stops part way leaves the old file whole and nothing beside it.
TEST_F(SaveFontTest, AnInterruptedWriteLeavesTheTargetWhole) {
    const Ttipofont1 Font = Loaded(ReadSample("Serif-17.ff1"));
    const TBytes Old(100, 7);
    const std::string Target = Folder.Write("target.ff1", Old);
    // EXPECT_EXIT runs this in a process of its own, so the limit and the signal setting do not
    // reach the other tests.
    const auto SaveUnderALimit = [&] {
        // By default this signal ends the process when a write passes the limit. Exit code 3 is
        // therefore reached only if SaveFont keeps the signal from doing so and turns the failed
        // write into an exception.
        std::signal(SIGXFSZ, SIG_DFL);
        // The sample must need more than 1000 bytes for the limit to stop its write.
        const rlimit Limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &Limit);
        try {
            SaveFont(Target, Font);
        } catch (const EInOutError&) {
            std::exit(3);
        }
        std::exit(0);
    };
    EXPECT_EXIT(SaveUnderALimit(), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(Folder.Read("target.ff1"), Old);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"source.ff1", "target.ff1"}));
}

} // namespace
