// PNG pictures read through libpng: every kind a user's editor saves comes in as the RGBA it stands
// for, and a file that is no PNG, is cut short at any length, is damaged or is too large is
// refused with the reason, never a crash or a leak (make sanitize runs these too).

#include "platform/PngPicture.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/PilPictures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <zlib.h>

namespace {

std::string BytesOf(const std::string& File) {
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

class PngKinds : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        if (!PilMissing())
            WritePictureKinds(Folder().PathOf(""));
    }

    void SetUp() override {
        if (const auto Missing = PilMissing())
            GTEST_SKIP() << *Missing;
    }

    std::string PathOf(const std::string& Extension) const {
        return Folder().PathOf(GetParam() + Extension);
    }

    static const TTempFolder& Folder() {
        static const TTempFolder Made;
        return Made;
    }
};

// Palette, grey of 1 to 16 bits, RGB and RGBA of 8 and 16, a transparent colour of a palette, of
// grey and of RGB, text chunks, interlacing: each pixel is the file's own colour, alpha and all.
TEST_P(PngKinds, ReadsAsTheColoursItStandsFor) {
    TRgbaPicture Picture;
    const auto Failed = DecodePng(BytesOf(PathOf(".png")), Picture);
    ASSERT_FALSE(Failed) << *Failed;
    EXPECT_EQ(Picture.Width, 13);
    EXPECT_EQ(Picture.Height, 7);
    const std::string Expected = BytesOf(PathOf(".rgba"));
    EXPECT_EQ(std::string(Picture.Rgba.begin(), Picture.Rgba.end()), Expected);
}

// Cut after any number of bytes, the file is refused as cut short (or, within its first eight
// bytes, as no PNG at all).
TEST_P(PngKinds, CutShortAtAnyLengthIsRefusedWithTheReason) {
    const std::string Whole = BytesOf(PathOf(".png"));
    for (std::size_t Length = 0; Length < Whole.size(); ++Length) {
        TRgbaPicture Picture;
        const auto Failed = DecodePng(Whole.substr(0, Length), Picture);
        ASSERT_TRUE(Failed) << Length;
        EXPECT_EQ(*Failed, Length < 8 ? "it is not a PNG picture (it does not begin with PNG's "
                                        "signature)"
                                      : "it is cut short: the file ends before its picture does")
            << Length;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKinds, ::testing::ValuesIn(PictureKinds()),
                         [](const auto& Info) {
                             std::string Name = Info.param;
                             std::erase(Name, '-');
                             return Name;
                         });

// The bytes of a chunk with its length and checksum.
std::string Chunk(const std::string& Type, const std::string& Data) {
    const auto BigEndian = [](std::uint32_t Value) {
        return std::string{char(Value >> 24), char(Value >> 16), char(Value >> 8), char(Value)};
    };
    const std::string Body = Type + Data;
    return BigEndian(static_cast<std::uint32_t>(Data.size())) + Body +
           BigEndian(static_cast<std::uint32_t>(
               crc32(0, reinterpret_cast<const Bytef*>(Body.data()), Body.size())));
}

std::string HeaderOf(std::uint32_t Width, std::uint32_t Height) {
    std::string Data;
    for (const std::uint32_t Value : {Width, Height})
        for (int Shift = 24; Shift >= 0; Shift -= 8)
            Data += char(Value >> Shift);
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", Data + std::string("\x08\x06\x00\x00\x00", 5));
}

TEST(PngPicture, AFileOfAnotherKindIsNoPng) {
    TRgbaPicture Picture;
    EXPECT_EQ(DecodePng("GIF89a\x01\x00\x01\x00\x00\x00\x00;", Picture),
              "it is not a PNG picture (it does not begin with PNG's signature)");
    EXPECT_EQ(DecodePng("", Picture),
              "it is not a PNG picture (it does not begin with PNG's signature)");
}

// A picture past the largest read is refused from its header, before its pixels are allocated.
TEST(PngPicture, APictureTooLargeIsRefusedFromItsHeader) {
    for (const auto& [Width, Height] :
         {std::pair{40000u, 1u}, std::pair{1u, 40000u}, std::pair{10000u, 10000u}}) {
        TRgbaPicture Picture;
        const auto Failed =
            DecodePng(HeaderOf(Width, Height) + Chunk("IDAT", "") + Chunk("IEND", ""), Picture);
        ASSERT_TRUE(Failed);
        EXPECT_EQ(*Failed, "it is " + std::to_string(Width) + " x " + std::to_string(Height) +
                               " pixels, past the largest picture read (32768 pixels a side, "
                               "67108864 in all)");
        EXPECT_TRUE(Picture.Rgba.empty());
    }
}

// A byte changed inside the pixels breaks the chunk's checksum, which libpng names.
TEST(PngPicture, ADamagedPictureIsRefusedWithLibpngsWords) {
    const std::string Pixels = std::string(1, '\0') + std::string(4, '\x7F');
    std::string Deflated(64, '\0');
    uLongf Size = Deflated.size();
    compress(reinterpret_cast<Bytef*>(Deflated.data()), &Size,
             reinterpret_cast<const Bytef*>(Pixels.data()), Pixels.size());
    Deflated.resize(Size);
    const std::string Good = HeaderOf(1, 1) + Chunk("IDAT", Deflated) + Chunk("IEND", "");
    TRgbaPicture Picture;
    ASSERT_FALSE(DecodePng(Good, Picture));
    EXPECT_EQ(Picture.Rgba, (std::vector<std::uint8_t>{0x7F, 0x7F, 0x7F, 0x7F}));
    std::string Damaged = Good;
    Damaged[Good.size() - 12 - 6] ^= 0x40;
    const auto Failed = DecodePng(Damaged, Picture);
    ASSERT_TRUE(Failed);
    EXPECT_TRUE(Failed->starts_with("its picture is damaged (libpng: ")) << *Failed;
    EXPECT_NE(Failed->find("IDAT"), std::string::npos) << *Failed;
}

} // namespace
