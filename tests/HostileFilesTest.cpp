// Files a user might pick that are not good fonts. Each either loads as a defined font or is
// refused with a message naming the file and the reason; a refused file leaves the font, its
// file name and the picture on screen exactly as they were.

#include "font/FontReader.h"
#include "platform/FileStream.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A file made for one case, and anything that must stay alive while it is opened.
struct THostileFile {
    std::string Path;
    // Set only for the file that is held open: its exclusive stream must live until the editor has
    // tried to open the path. The other cases leave it null.
    std::shared_ptr<TFileStream> Holder;
};

// One row of the table. Make runs inside the test, so the file lands in that test's own temporary
// folder. CheckLoad is called only when Refusal is empty, which is why the refused cases can pass
// nullptr for it.
struct THostileCase {
    const char* Name;
    std::function<THostileFile(const TTempFolder&)> Make;
    // Empty when the file loads; otherwise the reason the message must give.
    const char* Refusal;
    std::function<void(const Ttipofont1&)> CheckLoad;
    bool NeedsNonRoot = false;
};

THostileFile Bytes(const TTempFolder& Folder, const TBytes& Content) {
    return {Folder.Write("hostile.ff1", Content), nullptr};
}

THostileFile Built(const TTempFolder& Folder, const TFontBuilder& Font) {
    return Bytes(Folder, Font.Build());
}

TBytes RandomBytes(std::size_t Size) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 Generator(20261215);
    TBytes Bytes(Size);
    for (std::uint8_t& Byte : Bytes)
        Byte = static_cast<std::uint8_t>(Generator());
    return Bytes;
}

// Only a fragment of the message: the test searches for it, so the byte count before it may differ
// from case to case.
const char* const TooShort = "too short to be an FF_1 font";

const THostileCase HostileCases[] = {
    {"Empty", [](const TTempFolder& F) { return Bytes(F, {}); }, TooShort, nullptr},
    {"OneByte", [](const TTempFolder& F) { return Bytes(F, {7}); }, TooShort, nullptr},
    {"OneShortOfTheHeader", [](const TTempFolder& F) { return Bytes(F, TBytes(385, 1)); }, TooShort,
     nullptr},
    {"Folder",
     [](const TTempFolder& F) {
         // The empty name stands for the temporary folder itself, so the editor is asked to open a
         // directory.
         return THostileFile{F.PathOf(""), nullptr};
     },
     "Is a directory", nullptr},
    {"HeldOpenByAnotherStream",
     [](const TTempFolder& F) {
         THostileFile File = Built(F, TFontBuilder().Height(1).Glyph(0, {{1}}));
         // The stream opens the file after it has been written and closes when the last copy of
         // Holder goes, at the end of the test body.
         File.Holder = std::make_shared<TFileStream>(File.Path, fmOpenReadWrite | fmShareExclusive);
         return File;
     },
     "The file is in use by another program.", nullptr},
    {"WithoutReadPermission",
     [](const TTempFolder& F) {
         THostileFile File = Built(F, TFontBuilder().Height(1));
         // This replaces the whole permission set, leaving the owner write access but no read
         // access. Root is not bound by it, hence the true at the end of this case.
         std::filesystem::permissions(File.Path, std::filesystem::perms::owner_write);
         return File;
     },
     "Permission denied", nullptr, true},
    {"OffsetInsideTheHeader",
     [](const TTempFolder& F) { return Built(F, TFontBuilder().Height(1).Slot(0, 4, 0)); }, "",
     [](const Ttipofont1& Font) {
         // Offset 0 is taken as it stands, so the header's own first byte is decoded as pixels:
         // 0x01 is 00 00 00 01 in two-bit codes.
         EXPECT_EQ(Font.Letters[0].Data, (TBytes{0, 0, 0, 1}));
     }},
    {"OffsetPastTheEnd",
     [](const TTempFolder& F) { return Built(F, TFontBuilder().Height(3).Slot(9, 7, 65535)); }, "",
     [](const Ttipofont1& Font) { EXPECT_EQ(Font.Letters[9].Data, TBytes(21, 0)); }},
    {"BitmapRunsPastTheEnd",
     [](const TTempFolder& F) {
         return Built(F, TFontBuilder().Height(2).Slot(4, 4, 386).Append({0x55}));
     },
     "",
     [](const Ttipofont1& Font) {
         // The single byte 0x55 is 01 01 01 01 and fills the first row; the second row lies past
         // the end and reads as zeros.
         EXPECT_EQ(Font.Letters[4].Data, (TBytes{1, 1, 1, 1, 0, 0, 0, 0}));
     }},
    {"EverySlotAtTheSameOffset",
     [](const TTempFolder& F) {
         TFontBuilder Font;
         Font.Height(1);
         // All 128 slots name the one byte after the header, 0x1B, which is 00 01 10 11 and so
         // gives 0, 1, 2, 3 in each glyph.
         for (int Slot = 0; Slot < 128; ++Slot)
             Font.Slot(Slot, 4, 386);
         return Built(F, Font.Append({0x1B}));
     },
     "",
     [](const Ttipofont1& Font) {
         for (const TLetter& Letter : Font.Letters)
             EXPECT_EQ(Letter.Data, (TBytes{0, 1, 2, 3}));
     }},
    {"AllSlots255By255", [](const TTempFolder& F) { return Built(F, HeaviestFont()); }, "",
     [](const Ttipofont1& Font) {
         EXPECT_EQ(Font.MaxWidth, 255);
         // The font's height is the file's plus one in 8 bits, so 255 wraps to 0 while the glyphs
         // keep 255 rows.
         EXPECT_EQ(Font.Height, 0);
         EXPECT_EQ(Font.Letters[127].Data.size(), 255u * 255u);
         // Row 254, column 252: the first pixel of the last byte of the last row, since 252 / 4 =
         // 63 and a row of 255 pixels takes 64 bytes.
         EXPECT_EQ(Font.Letters[127].Data[254 * 255 + 252], 3);
     }},
    {"HeaderHeightZero",
     [](const TTempFolder& F) { return Built(F, TFontBuilder().Height(0).Slot(2, 5, 386)); }, "",
     [](const Ttipofont1& Font) {
         EXPECT_TRUE(Font.Letters[2].Present);
         // Five columns of no rows make no pixels, yet the slot still counts as present because
         // its width is not zero.
         EXPECT_TRUE(Font.Letters[2].Data.empty());
         EXPECT_EQ(Font.Height, 1);
     }},
    {"HeaderHeight255",
     [](const TTempFolder& F) { return Built(F, TFontBuilder().Height(255).Slot(2, 1, 386)); }, "",
     [](const Ttipofont1& Font) {
         EXPECT_EQ(Font.Letters[2].Height, 255);
         EXPECT_EQ(Font.Height, 0);
     }},
    {"RandomBytes", [](const TTempFolder& F) { return Bytes(F, RandomBytes(5000)); }, "",
     [](const Ttipofont1& Font) { EXPECT_EQ(Font.GlyphCount, 128); }},
};

class HostileFile : public EditorTest, public ::testing::WithParamInterface<THostileCase> {
protected:
    // Reads the overview pixel by pixel, row after row, so two pictures taken at the same size can
    // be compared as plain vectors.
    std::vector<TColor> OverviewPicture() {
        std::vector<TColor> Picture;
        for (int Y = 0; Y < Window->PaintBox->Height(); ++Y)
            for (int X = 0; X < Window->PaintBox->Width(); ++X)
                Picture.push_back(PixelOf(Window->PaintBox, X, Y));
        return Picture;
    }

    // What must hold for any file that loads, however odd its content: 128 slots, a pixel array
    // that matches width times height, and absent slots equal to a default TLetter.
    static void CheckInvariants(const Ttipofont1& Font) {
        EXPECT_EQ(Font.GlyphCount, 128);
        for (int Slot = 0; Slot < 128; ++Slot) {
            const TLetter& Letter = Font.Letters[Slot];
            EXPECT_EQ(Letter.Data.size(), std::size_t{Letter.Width} * Letter.Height) << Slot;
            if (!Letter.Present) {
                EXPECT_EQ(Letter, TLetter{}) << Slot;
            }
        }
    }
};

TEST_P(HostileFile, LoadsAsADefinedFontOrIsRefusedWithNothingLost) {
    const THostileCase& Case = GetParam();
    // Root would open the unreadable file, and the expected refusal would not come.
    if (Case.NeedsNonRoot && geteuid() == 0)
        GTEST_SKIP() << "running as root, which may read a file without read permission";
    OpenFont(TFontBuilder().Height(2).Glyph(0, {{1, 2}, {3, 1}}), "shown.ff1");
    const Ttipofont1 Before = MainFont;
    const std::vector<TColor> PictureBefore = OverviewPicture();
    // Kept in a local until the test ends, so a stream in Holder still blocks the file during
    // ClickOpen.
    const THostileFile File = Case.Make(Folder);
    TMessageCatcher Catcher;
    AnswerOpenDialogWith(File.Path);
    ClickOpen();

    if (std::string(Case.Refusal).empty()) {
        EXPECT_TRUE(Catcher.Messages.empty());
        EXPECT_EQ(FontFileName, File.Path);
        CheckInvariants(MainFont);
        Case.CheckLoad(MainFont);
        return;
    }
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    const std::string& Message = Catcher.Messages[0];
    EXPECT_NE(Message.find("\"" + File.Path + "\""), std::string::npos) << Message;
    EXPECT_NE(Message.find(Case.Refusal), std::string::npos) << Message;
    EXPECT_EQ(MainFont, Before);
    EXPECT_EQ(FontFileName, Folder.PathOf("shown.ff1"));
    EXPECT_EQ(OverviewPicture(), PictureBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(HostileCases), CaseName);

// Bytes this process has read through system calls so far, or -1 where the system does not say.
long long BytesReadSoFar() {
    // Where this file cannot be opened the stream starts out failed, the loop below does not run,
    // and the result is -1.
    std::ifstream Counters("/proc/self/io");
    std::string Key;
    long long Value = 0;
    while (Counters >> Key >> Value)
        if (Key == "rchar:")
            return Value;
    return -1;
}

// A user may pick a large file that is not a font; only the header and the bitmaps it names are
// read, never the whole file.
TEST_F(HostileFile, ALargeNonFontFileIsReadOnlyWhereTheHeaderPoints) {
    TFontBuilder Font;
    Font.Height(200).MaxWidth(3);
    // A row of 255 pixels takes 64 bytes, so a bitmap of 200 rows takes 12800. With starts only
    // 500 bytes apart the bitmaps overlap, and the last offset, 386 + 127 * 500 = 63886, still
    // fits in 16 bits.
    for (int Slot = 0; Slot < 128; ++Slot)
        Font.Slot(Slot, 255, static_cast<std::uint16_t>(386 + Slot * 500));
    const std::string Path = Folder.Write("large.bin", Font.Build());
    // Growing the file fills it with zeros, so every bitmap lies wholly inside it and has to be
    // read.
    std::filesystem::resize_file(Path, 256ll << 20);
    const long long Before = BytesReadSoFar();
    if (Before < 0)
        GTEST_SKIP() << "the system does not report bytes read";
    Ttipofont1 Loaded;
    LoadFont(Path, Loaded);
    const long long Read = BytesReadSoFar() - Before;
    // Reading all 128 bitmaps separately takes 128 * 12800 = 1638400 bytes, under the limit of
    // 2097152. The rest is room for the header and for reading the counters themselves.
    EXPECT_LT(Read, 2ll << 20) << "bytes read of a 256 MiB file";
    EXPECT_EQ(Loaded.Letters[127].Data.size(), 255u * 200u);
}

} // namespace
