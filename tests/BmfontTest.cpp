// Fonts exported as BMFont, proven by the readers game engines' web ports use: parse-bmfont-ascii
// and parse-bmfont-xml read the description, pngjs the page, and each glyph's rectangle holds the
// font's levels (white, alpha by brightness) or its own colours, with the fields the engines
// require (unicode, padding and spacing; one page, not packed; channel 15).

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/kit/TargetGlyphs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <zlib.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A glyph as the engine's reader found it.
struct TReadChar {
    // XOffset and YOffset place the rectangle inside the glyph's cell; X and Y place it on the
    // page.
    int XOffset, YOffset, XAdvance, Width, Height, X, Y, Channel;
    // Hex digits of the rectangle's pixels, row by row: two a pixel (alpha) when read without
    // colours, eight (colour and alpha) with them, and a lone "-" for an empty rectangle.
    std::string Pixels;
};

struct TReadFont {
    // The lines that describe no glyph, in the order printed. The tests take them by position: 0
    // is info, 1 common, 2 page, 3 kernings.
    std::vector<std::string> Header;
    std::map<int, TReadChar> Chars;
};

// Runs the Node reader on File and sorts its output into header lines and glyphs. The exit code is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value; after a
// failed run the output is still parsed, so callers check the header's size before they index it.
TReadFont ReadAsAnEngine(const std::string& File, bool Colours) {
    std::vector<std::string> Command = {"/usr/bin/node", TESSOLVANE_BMFONT_READER,
                                        TESSOLVANE_NODE_MODULES, File};
    if (Colours)
        Command.push_back("colours");
    const TChildRun Run = RunChild(Command);
    EXPECT_EQ(Run.Exit, 0) << Run.Err;
    TReadFont Font;
    std::istringstream Lines(Run.Out);
    for (std::string Line; std::getline(Lines, Line);) {
        if (!Line.starts_with("char ")) {
            Font.Header.push_back(Line);
            continue;
        }
        // Skips the five characters of "char ", so that the first word read is the code.
        std::istringstream Words(Line.substr(5));
        int Code = 0;
        TReadChar Char{};
        Words >> Code >> Char.XOffset >> Char.YOffset >> Char.XAdvance >> Char.Width >>
            Char.Height >> Char.X >> Char.Y >> Char.Channel >> Char.Pixels;
        // A code listed twice keeps its last entry, so the map's size counts distinct codes.
        Font.Chars[Code] = Char;
    }
    return Font;
}

// Two digits, the high half first: 170 gives "aa". Value has to lie within 0 to 255, since 256
// would already index past the sixteen digits.
std::string Hex(int Value) {
    static const char Digits[] = "0123456789abcdef";
    return {Digits[Value >> 4], Digits[Value & 15]};
}

// What the page holds for a pixel code: white with alpha by brightness, or the code's own colour
// with full alpha.
std::string PixelOf(std::uint8_t Code, bool Colours) {
    // Indexed by pixel code, so Code must be 0 to 3. Without Colours just the alpha comes back: a
    // brightness of 2 gives 2 * 85 = 170, "aa", and 3 gives 255, "ff". With Colours the background
    // is opaque black, "000000ff", not a transparent pixel.
    static const char* const Own[] = {"000000", "ffffff", "808080", "c0c0c0"};
    return Colours ? std::string(Own[Code]) + "ff" : Hex(BrightnessOfCode[Code] * 85);
}

struct TBmfontCase {
    const char* Name;
    std::string Font;
    std::string Out;
    std::vector<std::string> Options;
    // What the case's --spacing adds to each glyph's advance. It has to agree with Options, as
    // Gutter has to.
    int Spacing;
    bool Colours;
    // The empty pixels between glyphs on the page, which the description's spacing states.
    int Gutter = 1;
};

const std::string Samples = TESSOLVANE_SAMPLES;

// No case passes --format: the extension of Out picks the form, .fnt for text and .xml for XML.
const TBmfontCase BmfontCases[] = {
    {"TextOfTheSansSample", Samples + "/DejaVuSans-11.ff1", "sans.fnt", {}, 0, false},
    {"XmlOfTheSerifSample", Samples + "/Serif-17.ff1", "serif.xml", {}, 0, false},
    {"TextSpacedInOwnColours",
     Samples + "/Serif-17.ff1",
     "own.fnt",
     {"--colours", "font", "--spacing", "2"},
     2,
     true},
    {"XmlInOwnColours", Samples + "/DejaVuSans-11.ff1", "own.xml", {"--colours", "font"}, 0, true},
    {"TextWithoutAGutter",
     Samples + "/DejaVuSans-11.ff1",
     "tight.fnt",
     {"--gutter", "0"},
     0,
     false,
     0},
    {"XmlWithTheWidestGutter",
     Samples + "/Serif-17.ff1",
     "wide.xml",
     {"--gutter", "8", "--colours", "font"},
     0,
     true,
     8},
};

// Whether two glyphs' rectangles on the page stand at least Gap pixels apart, across or down.
bool Apart(const TReadChar& One, const TReadChar& Other, int Gap) {
    // One direction is enough, since rectangles clear of each other across may share rows. With
    // One at X 0, 5 wide, and Other at X 6 in the same rows, 0 + 5 + 1 <= 6 holds for a gap of 1
    // but 0 + 5 + 2 <= 6 fails for 2.
    return One.X + One.Width + Gap <= Other.X || Other.X + Other.Width + Gap <= One.X ||
           One.Y + One.Height + Gap <= Other.Y || Other.Y + Other.Height + Gap <= One.Y;
}

class BmfontExport : public ::testing::TestWithParam<TBmfontCase> {};

// Exports through ff1, reads the result back with the engine's reader, and compares it with the
// font loaded straight from its own file, so that the expected values do not come from the export.
TEST_P(BmfontExport, AnEnginesReaderFindsEveryGlyphLevelByLevel) {
    TTempFolder Folder;
    const TBmfontCase& Case = GetParam();
    std::vector<std::string> Command = {"export"};
    Command.insert(Command.end(), Case.Options.begin(), Case.Options.end());
    Command.insert(Command.end(), {Case.Font, Folder.PathOf(Case.Out)});
    const TRun Run = Ff1(Command);
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    Ttipofont1 Font;
    LoadFont(Case.Font, Font);
    const TReadFont Read = ReadAsAnEngine(Folder.PathOf(Case.Out), Case.Colours);
    const int Rows = RowsOf(Font);
    // Stops the test here when the reader printed too little, as the lines below index up to
    // Header[3].
    ASSERT_GE(Read.Header.size(), 4u);
    const std::string Gutter = std::to_string(Case.Gutter);
    EXPECT_EQ(Read.Header[0], "info unicode=1 padding=0,0,0,0 spacing=" + Gutter + "," + Gutter);
    // The description's base counts rows down from the top of the line, so BaseLineOf's result is
    // subtracted from the rows. The start and the end of the line are compared; what stands
    // between them is left open.
    EXPECT_TRUE(Read.Header[1].starts_with("common lineHeight=" + std::to_string(Rows) +
                                           " base=" + std::to_string(Rows - BaseLineOf(Font, {}))))
        << Read.Header[1];
    EXPECT_TRUE(Read.Header[1].ends_with(" pages=1 packed=0")) << Read.Header[1];
    EXPECT_EQ(Read.Header[3], "kernings 0");
    int PageWidth = 0, PageHeight = 0;
    // If the line does not match, both sizes stay 0 and the bounds checks below stop the test at
    // the first glyph with a rectangle.
    std::sscanf(Read.Header[2].c_str(), "page %dx%d", &PageWidth, &PageHeight);
    // One flag for each pixel of the page, set when a glyph's rectangle claims it. A pixel claimed
    // a second time means that two glyphs overlap.
    std::vector<std::vector<bool>> Taken(PageHeight, std::vector<bool>(PageWidth, false));
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code) {
        const TLetter* Letter = GlyphOfCode(Font, Code);
        // A code without a glyph must be absent from the description, not listed as an empty
        // entry. Being an ASSERT, this also keeps at() below from throwing for a missing code.
        ASSERT_EQ(Read.Chars.count(Code), Letter ? 1u : 0u) << Code;
        if (!Letter)
            continue;
        const TReadChar& Char = Read.Chars.at(Code);
        EXPECT_EQ(Char.Channel, 15);
        EXPECT_EQ(Char.XAdvance, Letter->Width + Case.Spacing) << Code;
        std::string Expected;
        for (int Row = 0; Row < Char.Height; ++Row)
            for (int Column = 0; Column < Char.Width; ++Column) {
                // The rectangle may be smaller than the glyph's cell, so the offsets turn its
                // columns and rows into the glyph's own: with XOffset 2, column 0 of the rectangle
                // is column 2 of the glyph.
                Expected +=
                    PixelOf(Letter->Code(Char.XOffset + Column, Char.YOffset + Row), Case.Colours);
                // Both bounds are asserted before Taken is indexed with them.
                ASSERT_LT(Char.Y + Row, PageHeight);
                ASSERT_LT(Char.X + Column, PageWidth);
                EXPECT_FALSE(Taken[Char.Y + Row][Char.X + Column]) << "glyphs overlap at " << Code;
                Taken[Char.Y + Row][Char.X + Column] = true;
            }
        EXPECT_EQ(Char.Pixels, Expected.empty() ? "-" : Expected) << "code " << Code;
        // Nothing of the glyph's ink lies outside its rectangle.
        int Inked = 0;
        // Ink is counted over the whole glyph and then inside the rectangle. The pixel comparison
        // above cannot see ink that was cut off, because it looks just at what the rectangle
        // holds; unequal counts reveal it.
        for (const std::uint8_t Pixel : Letter->Data)
            Inked += Pixel != 0;
        int Held = 0;
        for (int Row = 0; Row < Char.Height; ++Row)
            for (int Column = 0; Column < Char.Width; ++Column)
                Held += Letter->Code(Char.XOffset + Column, Char.YOffset + Row) != 0;
        EXPECT_EQ(Held, Inked) << "code " << Code;
    }
    // Every two glyphs stand the gutter apart, and the nearest of them no further on a row.
    bool Nearest = false;
    for (const auto& [Code, Char] : Read.Chars)
        for (const auto& [OtherCode, Other] : Read.Chars) {
            // Takes each pair once, the lower code first, and leaves out glyphs of no width, which
            // take no room on the page.
            if (OtherCode <= Code || Char.Width == 0 || Other.Width == 0)
                continue;
            EXPECT_TRUE(Apart(Char, Other, Case.Gutter)) << Code << " and " << OtherCode;
            // Finds a pair on the same Y that is Gutter apart but not Gutter + 1, which is exactly
            // the gutter. Without it, a page that spaced its glyphs too widely would pass the
            // check above.
            Nearest = Nearest || (Char.Y == Other.Y && !Apart(Char, Other, Case.Gutter + 1));
        }
    EXPECT_TRUE(Nearest) << "no two glyphs stand just the gutter apart";
    // The page is named after the description's stem: sans.fnt comes with sans_0.png.
    EXPECT_TRUE(std::filesystem::exists(
        Folder.PathOf(std::filesystem::path(Case.Out).stem().string() + "_0.png")));
}

INSTANTIATE_TEST_SUITE_P(Forms, BmfontExport, ::testing::ValuesIn(BmfontCases), CaseName);

// The rows of a PNG file as zlib inflates its IDAT chunks, strictly: every chunk's CRC holds, and
// the stream ends where its data does, its Adler-32 checked; empty for a file that fails.
std::string StrictlyInflatedRows(const TBytes& Png) {
    std::string Deflated;
    // Starts past the 8 bytes of the PNG signature. A chunk is 4 bytes of length, 4 of type, its
    // data and 4 of CRC, hence at least 12 bytes, and the condition ensures that the length can be
    // read.
    for (std::size_t At = 8; At + 12 <= Png.size();) {
        const std::uint32_t Length = std::uint32_t(Png[At]) << 24 |
                                     std::uint32_t(Png[At + 1]) << 16 |
                                     std::uint32_t(Png[At + 2]) << 8 | Png[At + 3];
        // A length that runs past the file's end is caught before the body and the CRC are
        // touched.
        if (At + 12 + Length > Png.size())
            return {};
        const std::uint8_t* Body = Png.data() + At + 4;
        const std::uint8_t* Crc = Body + 4 + Length;
        // A PNG chunk's CRC covers the type and the data but not the length field, so it runs over
        // 4 + Length bytes from the type on, and is stored high byte first.
        if (crc32(0, Body, 4 + Length) !=
            (std::uint32_t(Crc[0]) << 24 | std::uint32_t(Crc[1]) << 16 |
             std::uint32_t(Crc[2]) << 8 | Crc[3]))
            return {};
        // The IDAT chunks are pieces of a single zlib stream that may be cut anywhere, so they are
        // joined before inflating.
        if (std::string(reinterpret_cast<const char*>(Body), 4) == "IDAT")
            Deflated.append(reinterpret_cast<const char*>(Body + 4), Length);
        At += 12 + Length;
    }
    // Zeroed, so that zlib uses its own allocation functions.
    z_stream Stream{};
    inflateInit(&Stream);
    std::string Rows;
    std::vector<unsigned char> Buffer(1 << 20);
    Stream.next_in = reinterpret_cast<Bytef*>(Deflated.data());
    Stream.avail_in = static_cast<uInt>(Deflated.size());
    int Result = Z_OK;
    // Each round inflates up to one buffer. A truncated stream ends the loop as well: once there
    // is no input left and no progress, inflate returns Z_BUF_ERROR instead of Z_OK.
    while (Result == Z_OK) {
        Stream.next_out = Buffer.data();
        Stream.avail_out = static_cast<uInt>(Buffer.size());
        Result = inflate(&Stream, Z_NO_FLUSH);
        Rows.append(reinterpret_cast<const char*>(Buffer.data()), Buffer.size() - Stream.avail_out);
    }
    // Bytes left over after the stream's end count as a failure too.
    const bool Whole = Result == Z_STREAM_END && Stream.avail_in == 0;
    inflateEnd(&Stream);
    return Whole ? Rows : std::string();
}

// A page of more than 8 MB is deflated in bands at once and joined into one zlib stream: zlib
// inflates it strictly, and the reader finds every glyph whole, those that cross from one band to
// the next as well.
TEST(BmfontPage, APageOfSeveralBandsReadsWhole) {
    Ttipofont1 Font = EmptyFont(200);
    for (int Code = 'A'; Code < 'A' + 60; ++Code) {
        TRows Rows(200, std::vector<std::uint8_t>(200));
        // Code shifts the pattern, so neighbouring codes look different: row 1, column 2 of 'A'
        // (65) is (7 + 6 + 65) % 4 = 2.
        for (int Row = 0; Row < 200; ++Row)
            for (int Column = 0; Column < 200; ++Column)
                Rows[Row][Column] = static_cast<std::uint8_t>((Row * 7 + Column * 3 + Code) % 4);
        // Ink in two opposite corners makes the inked bounds the full 200 x 200, so the comparison
        // below can read the glyph from (0, 0) without adding offsets.
        Rows[0][0] = Rows[199][199] = 1;
        PlaceGlyph(Font, SlotOfCode(Code), GlyphOf(Rows));
    }
    TTempFolder Folder;
    const std::string FontFile = Folder.Write("wide.ff1", {});
    SaveFont(FontFile, Font);
    ASSERT_EQ(Ff1({"export", FontFile, Folder.PathOf("wide.fnt")}).Exit, ExitOk);
    const TReadFont Read = ReadAsAnEngine(Folder.PathOf("wide.fnt"), false);
    ASSERT_GE(Read.Header.size(), 3u);
    EXPECT_EQ(Read.Header[2], "page 2048x2048 1");
    // Each of the 2048 rows is one filter byte and 2048 pixels of 4 bytes, 16,779,264 bytes in
    // all. A stream that fails the strict reading gives an empty string and so a size of 0.
    EXPECT_EQ(StrictlyInflatedRows(Folder.Read("wide_0.png")).size(), 2048u * (2048 * 4 + 1));
    ASSERT_EQ(Read.Chars.size(), 60u);
    for (const auto& [Code, Char] : Read.Chars) {
        std::string Expected;
        for (int Row = 0; Row < Char.Height; ++Row)
            for (int Column = 0; Column < Char.Width; ++Column)
                Expected += PixelOf(GlyphOfCode(Font, Code)->Code(Column, Row), false);
        EXPECT_EQ(Char.Pixels, Expected) << "code " << Code;
    }
}

// LÖVE itself reads the text description and its page, with love.font.newBMFontRasterizer, and
// every glyph is the font's: its advance, its rectangle's place in the cell and its pixels, in
// both colourings, with all of the glyph's ink inside the rectangle.
TEST(BmfontInLove, TheEnginesOwnLoaderFindsEveryGlyph) {
    struct TLoveCase {
        std::string FontFile;
        bool Colours;
        std::vector<std::string> Options;
    };
    for (const auto& [FontFile, Colours, Options] :
         {TLoveCase{Samples + "/DejaVuSans-11.ff1", false, {}},
          TLoveCase{Samples + "/Serif-17.ff1", true, {"--colours", "font"}},
          TLoveCase{Samples + "/DejaVuSans-11.ff1", false, {"--gutter", "0"}},
          TLoveCase{Samples + "/Serif-17.ff1", false, {"--gutter", "8"}}}) {
        TTempFolder Folder;
        std::vector<std::string> Command = {"export", FontFile, Folder.PathOf("love.fnt")};
        // The options go in right after "export", ahead of the file names.
        Command.insert(Command.begin() + 1, Options.begin(), Options.end());
        ASSERT_EQ(Ff1(Command).Exit, ExitOk);
        // env -u takes DISPLAY out of the child's environment, so LÖVE starts without an X display
        // to connect to.
        const TChildRun Run =
            RunChild({"/usr/bin/env", "-u", "DISPLAY", "/usr/bin/love", TESSOLVANE_LOVE_READER,
                      Folder.PathOf("love.fnt"), Folder.PathOf("love_0.png")});
        ASSERT_EQ(Run.Exit, 0) << Run.Err;
        Ttipofont1 Font;
        LoadFont(FontFile, Font);
        std::istringstream Lines(Run.Out);
        std::string Line;
        std::getline(Lines, Line);
        EXPECT_EQ(Line, "height " + std::to_string(RowsOf(Font)));
        int Read = 0;
        // After the height, each line is one glyph; Read counts them for the comparison at the
        // end.
        for (; std::getline(Lines, Line); ++Read) {
            std::istringstream Words(Line.substr(5));
            int Code, Left, Up, Advance, Width, Height;
            std::string Pixels;
            Words >> Code >> Left >> Up >> Advance >> Width >> Height >> Pixels;
            const TLetter* Letter = GlyphOfCode(Font, Code);
            ASSERT_TRUE(Letter) << Line;
            // No case passes --spacing, so the advance is the glyph's plain width.
            EXPECT_EQ(Advance, Letter->Width) << Code;
            std::string Expected;
            int Held = 0;
            for (int Row = 0; Row < Height; ++Row)
                for (int Column = 0; Column < Width; ++Column) {
                    // Up counts upwards while rows count down: a rectangle that starts two rows
                    // below the top has Up -2, and its row 0 is the glyph's row 0 - (-2) = 2.
                    const std::uint8_t Pixel = Letter->Code(Left + Column, Row - Up);
                    // The comparison here has eight digits a pixel in both colourings, so white is
                    // put before the alpha that PixelOf returns alone.
                    Expected += Colours ? PixelOf(Pixel, true) : "ffffff" + PixelOf(Pixel, false);
                    Held += Pixel != 0;
                }
            EXPECT_EQ(Pixels, Expected.empty() ? "-" : Expected) << "code " << Code;
            EXPECT_EQ(Held, static_cast<int>(std::count_if(Letter->Data.begin(), Letter->Data.end(),
                                                           [](std::uint8_t P) { return P != 0; })))
                << "code " << Code;
        }
        int Present = 0;
        for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code)
            Present += GlyphOfCode(Font, Code) != nullptr;
        // The loop checks just the glyphs LÖVE printed; this count catches one that it left out.
        EXPECT_EQ(Read, Present);
    }
}

// The gutter takes 0 to 8 pixels, for pictures of glyphs alone.
TEST(BmfontOptions, TheGutterIsZeroToEightPixelsForPicturesAlone) {
    TTempFolder Folder;
    const std::string Font = Samples + "/DejaVuSans-11.ff1";
    // 9 is the first value past the upper limit.
    const TRun Wide = Ff1({"export", "--gutter", "9", Font, Folder.PathOf("font.fnt")});
    EXPECT_EQ(Wide.Exit, ExitUsage);
    EXPECT_NE(Wide.Err.find("--gutter takes a whole number of pixels from 0 to 8"),
              std::string::npos)
        << Wide.Err;
    // A gutter of 2 is within the range, so the refusal must come from the format, which the .c
    // extension picks.
    const TRun Lvgl = Ff1({"export", "--gutter", "2", Font, Folder.PathOf("font.c")});
    EXPECT_NE(Lvgl.Err.find("--gutter is for --format bmfont, bmfont-xml and sheet"),
              std::string::npos)
        << Lvgl.Err;
    // Holds for both runs: neither refusal may leave a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(Folder.PathOf("")));
}

TEST(BmfontOptions, ColoursAreForTheEnginesPicturesAlone) {
    TTempFolder Folder;
    const std::string Font = Samples + "/DejaVuSans-11.ff1";
    const TRun Lvgl = Ff1({"export", "--colours", "font", Font, Folder.PathOf("font.c")});
    EXPECT_EQ(Lvgl.Exit, ExitUsage);
    EXPECT_NE(Lvgl.Err.find("--colours is for --format bmfont, bmfont-xml and godot"),
              std::string::npos)
        << Lvgl.Err;
    // Here the format does take colours, and it is the value "red" that must be refused.
    const TRun Bad = Ff1({"export", "--colours", "red", Font, Folder.PathOf("font.fnt")});
    EXPECT_EQ(Bad.Exit, ExitUsage);
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("font.c")));
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("font_0.png")));
}

} // namespace
