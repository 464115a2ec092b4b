/*
 * Runs the ff1 commands on small built fonts and on samples, then compares the exit status, the
 * text on both output streams and the files left behind. Ff1() hands back a TRun for most tests,
 * while RunChild starts the built program itself where a process of its own matters, as with an
 * environment or a file size limit. Most of the variety sits in case tables, each fed to one
 * parameterised body, so a new case is usually a new row. Tests write into a temporary folder of
 * their own, and where glyphs matter they read the result back with LoadFont or QImage. The render
 * tests also need the editor window, whose paint box is the reference for the picture.
 */
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/kit/FileBytes.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/InterchangeFonts.h"
#include "tests/support/NamedCases.h"
#include "typeface/FontFromTypeface.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Googletest builds a new fixture object for every test, so the folder and its files are not
// shared between tests or between the cases of a table.
class Ff1Test : public ::testing::Test {
protected:
    // Builds the font's bytes, stores them in the test's folder and gives back the path to pass to
    // ff1. A test that needs a second font has to pass another name, as the default names the same
    // file again.
    std::string Write(const TFontBuilder& Font, const std::string& Name = "font.ff1") {
        return Folder.Write(Name, Font.Build());
    }

    TTempFolder Folder;
};

// One font for ff1 check and the findings it must give. An empty Lines means a font without
// problems, which also changes the exit status expected from ExitProblems to ExitOk.
struct TCheckCase {
    const char* Name;
    // A function rather than a finished builder, so that the font is put together inside the test
    // that uses it and not while the table is initialised.
    std::function<TFontBuilder()> Font;
    std::vector<std::string> Lines; // after "FILE: "
};

// Two rows of two pixels take one byte a row, so the file is 386 + 2 = 388 bytes long. The cases
// that add slots at offset 389 rely on that size, and their messages quote it.
TFontBuilder Good() {
    return TFontBuilder().Height(2).Glyph(1, {{1, 2}, {3, 0}});
}

// Slot takes a slot number, a width and a bitmap offset, and Append adds the raw bytes after the
// 386-byte header. The offsets and file sizes in the messages follow from these numbers, so
// changing a font here means working out its lines again.
const TCheckCase CheckCases[] = {
    {"GoodFont", Good, {}},
    {"SharedBitmapIsFine",
     [] { return TFontBuilder().Height(1).Slot(1, 4, 386).Slot(2, 4, 386).Append({0}); },
     {}},
    {"OffsetInsideTheHeader",
     [] { return TFontBuilder().Height(1).Slot(3, 4, 100); },
     {"slot 3: bitmap offset 100 lies inside the 386-byte header"}},
    {"BitmapPastTheEnd",
     [] {
         // A pixel takes two bits and a row whole bytes, so width 8 needs 2 bytes a row and two
         // rows need 4: bytes 386 to 390, the end not included. Three appended bytes end the file
         // at 389, one short.
         return TFontBuilder().Height(2).Slot(5, 8, 386).Append({0, 0, 0});
     },
     {"slot 5: bitmap runs past the end of the file (bytes 386 to 390, file of 389); those "
      "pixels read as empty"}},
    {"BitmapsOverlap",
     [] {
         // Both bitmaps are 2 bytes long, at 386-387 and 387-388, so they share byte 387 but start
         // apart. Two slots with the same offset and width, as in SharedBitmapIsFine, are accepted
         // instead.
         return TFontBuilder().Height(2).Slot(1, 4, 386).Slot(2, 4, 387).Append({0, 0, 0});
     },
     {"slots 1 and 2: bitmaps overlap without being the same"}},
    {"HeightZero",
     [] { return TFontBuilder().Height(0); },
     {"glyph height 0: glyphs have no rows and the editor shows none of them"}},
    {"Height255",
     [] { return TFontBuilder().Height(255); },
     {"glyph height 255: the overview's row pitch wraps to 1 and its rows overlap",
      "glyph height 255 is over 100: the editor's height box shows 100"}},
    {"WidthOver100",
     [] { return TFontBuilder().Height(1).Glyph(9, {std::vector<std::uint8_t>(150, 1)}); },
     {"slot 9: width 150 is over 100: the editor's width box shows 100"}},
    {"TwoSlotsPastTheEndAreToldApart",
     [] { return Good().Slot(5, 8, 389).Slot(6, 8, 389); },
     {"slot 5: bitmap runs past the end of the file (bytes 389 to 393, file of 388); those "
      "pixels read as empty",
      "slot 6: bitmap runs past the end of the file (bytes 389 to 393, file of 388); those "
      "pixels read as empty"}},
    {"ManySlotsPastTheEndAreToldOnce",
     [] { return Good().Slot(5, 8, 389).Slot(6, 8, 389).Slot(7, 8, 389).Slot(9, 8, 389); },
     {"4 slots (5-7, 9): bitmaps run past the end of the file (file of 388 bytes); those pixels "
      "read as empty"}},
    {"MostOfAFullTableOutsideTheFileIsNoFont",
     [] {
         // Slots 0 to 2 are 12 pixels wide, 3 bytes each at offsets 100, 101 and 102, so they lie
         // inside the header and overlap in three pairs. Slots 3 to 19 share offset 900, past the
         // 387-byte file, and being the same bitmap they are no overlap. That puts 20 of the 21
         // glyphs outside the bitmap data.
         TFontBuilder Font = TFontBuilder().Height(1);
         for (int Slot = 0; Slot < 20; ++Slot)
             Font.Slot(Slot, Slot < 3 ? 12 : 4, Slot < 3 ? 100 + Slot : 900);
         // The one sound glyph: its single byte is the one appended at 386, which makes the file
         // 387 bytes long.
         return Font.Slot(20, 4, 386).Append({0});
     },
     {"not an FF_1 font, or one cut short: the bitmaps of 20 of its 21 glyphs lie past the end "
      "of the file or inside its header",
      "3 slots (0-2): bitmap offsets lie inside the 386-byte header",
      "17 slots (3-19): bitmaps run past the end of the file (file of 387 bytes); those pixels "
      "read as empty",
      "3 pairs of slots (0-2): bitmaps overlap without being the same"}},
};

// Joins the folder of Ff1Test to the case parameter, so the body can use both Write and GetParam.
class Ff1Check : public Ff1Test, public ::testing::WithParamInterface<TCheckCase> {};

// Compares the whole output, so a finding too many, one missing or a changed order fails as much
// as a wrong word.
TEST_P(Ff1Check, ReportsEachProblemOnALine) {
    const std::string Path = Write(GetParam().Font());
    const TRun Run = Ff1({"check", Path});
    std::string Expected;
    for (const std::string& Line : GetParam().Lines)
        Expected += Path + ": " + Line + "\n";
    EXPECT_EQ(Run.Out, Expected);
    // Problems in a font are the result of the check and not an error of the program: they go to
    // standard output with a status of their own, and standard error stays empty.
    EXPECT_EQ(Run.Exit, GetParam().Lines.empty() ? ExitOk : ExitProblems);
    EXPECT_EQ(Run.Err, "");
}

INSTANTIATE_TEST_SUITE_P(Fonts, Ff1Check, ::testing::ValuesIn(CheckCases), CaseName);

// A real font whose glyph height was raised, as the fonts of bench/check-bench are: its bitmaps
// now overlap pair after pair, told in one line, while the two that pass the end are told apart.
TEST_F(Ff1Test, CheckOfASampleWithItsHeightRaisedTellsEachKindOnce) {
    std::string Sample = WholeFile(std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1");
    // The first byte of the file is the glyph height. Widths and offsets stay as they were, so
    // each bitmap now claims 40 rows from its old start and runs into those after it.
    Sample[0] = 40;
    const std::string Path = Folder.Write("raised.ff1", TBytes(Sample.begin(), Sample.end()));
    const TRun Run = Ff1({"check", Path});
    // The ends follow from the new height: slot 126 takes 2 bytes a row, 2726 + 40 * 2 = 2806, and
    // slot 127 takes 3, 2752 + 40 * 3 = 2872. Both pass the file's 2791 bytes.
    EXPECT_EQ(Run.Out, Path +
                           ": slot 126: bitmap runs past the end of the file (bytes 2726 to "
                           "2806, file of 2791); those pixels read as empty\n" +
                           Path +
                           ": slot 127: bitmap runs past the end of the file (bytes 2752 to "
                           "2872, file of 2791); those pixels read as empty\n" +
                           Path +
                           ": 267 pairs of slots (33-127): bitmaps overlap without being "
                           "the same\n");
    EXPECT_EQ(Run.Exit, ExitProblems);
    // The text form shortens the slots to the range 33-127, while the JSON form must list them one
    // by one and set "slot" to null, since the finding belongs to no single slot.
    const TRun Json = Ff1({"check", "--json", Path});
    std::string Slots;
    // Joins 33 to 127 with a comma and a space, leaving the separator out before the first: "33,
    // 34, ..., 127".
    for (int Slot = 33; Slot < 128; ++Slot)
        Slots += (Slot == 33 ? "" : ", ") + std::to_string(Slot);
    EXPECT_NE(Json.Out.find("{\"file\": \"" + Path + "\", \"slot\": null, \"slots\": [" + Slots +
                            "], \"problem\": \"bitmaps-overlap\""),
              std::string::npos)
        << Json.Out;
}

TEST_F(Ff1Test, CheckCallsAShortFileNoFont) {
    // Twenty bytes cannot hold the header, so no slot can be judged, and the one line about the
    // length has to be the entire report.
    const std::string Path = Folder.Write("short.ff1", TBytes(20, 0));
    const TRun Run = Ff1({"check", Path});
    EXPECT_EQ(Run.Out, Path + ": shorter than the 386-byte header: not an FF_1 font\n");
    EXPECT_EQ(Run.Exit, ExitProblems);
}

// The missing file comes first on purpose: the finding for the second font then proves that check
// went on. Of the two outcomes the unreadable file decides the exit status, although the other
// font has a problem too.
TEST_F(Ff1Test, CheckGoesOnPastAnUnreadableFileAndExitsTwo) {
    const std::string Bad = Write(TFontBuilder().Height(0), "bad.ff1");
    const TRun Run = Ff1({"check", Folder.PathOf("missing.ff1"), Bad});
    EXPECT_EQ(Run.Err, "ff1: Cannot open file \"" + Folder.PathOf("missing.ff1") +
                           "\". No such file or directory\n");
    EXPECT_NE(Run.Out.find(Bad + ": glyph height 0"), std::string::npos);
    EXPECT_EQ(Run.Exit, ExitUsage);
}

TEST_F(Ff1Test, CheckWritesJsonLines) {
    // The quotes in the file name are there to be escaped in the JSON string. The font has a
    // single fault, so exactly one JSON line is expected.
    const std::string Path = Write(TFontBuilder().Height(1).Slot(3, 4, 100), "odd \"name\".ff1");
    const TRun Run = Ff1({"check", "--json", Path});
    std::string Escaped = Path;
    // Escapes the first quote from the front and the second from the back. A second search from
    // the front would meet the quote just escaped again. The name ends up as odd \"name\".ff1.
    Escaped.replace(Escaped.find('"'), 1, "\\\"");
    Escaped.replace(Escaped.rfind('"'), 1, "\\\"");
    EXPECT_EQ(Run.Out,
              "{\"file\": \"" + Escaped +
                  "\", \"slot\": 3, \"slots\": [3], \"problem\": \"offset-inside-header\", "
                  "\"message\": "
                  "\"slot 3: bitmap offset 100 lies inside the 386-byte header\"}\n");
}

// A file that is no font at all (here a text) is called so first, and its findings fill a few
// lines, not two for each of 128 slots.
TEST_F(Ff1Test, CheckOfATextFileSaysItIsNoFontInAFewLines) {
    // Ten lines of 38 bytes and twenty of 39 make 1,160 bytes, well past the 386 of the header.
    // The text is therefore read as a slot table and not turned away for being short.
    std::string Text;
    for (int Line = 0; Line < 30; ++Line)
        Text += "user" + std::to_string(Line) + ":x:1000:1000::/home/user:/bin/sh\n";
    const std::string Path = Folder.Write("passwd", TBytes(Text.begin(), Text.end()));
    const TRun Run = Ff1({"check", Path});
    // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
    // output begins with the verdict. The tests below use the same idiom for messages whose
    // beginning is what matters.
    EXPECT_EQ(Run.Out.rfind(Path + ": not an FF_1 font, or one cut short: ", 0), 0u) << Run.Out;
    EXPECT_LE(std::count(Run.Out.begin(), Run.Out.end(), '\n'), 6) << Run.Out;
    EXPECT_EQ(Run.Exit, ExitProblems);
    const TRun Json = Ff1({"check", "--json", Path});
    EXPECT_NE(Json.Out.find("\"slot\": null, \"slots\": [0, 1, 2, "), std::string::npos)
        << Json.Out;
}

TEST_F(Ff1Test, InfoShowsTheHeaderAndEverySlot) {
    // The header's widest glyph is set to 2 although the glyph is 5 wide, and info must print the
    // 2 as stored, not a width worked out from the slots.
    const std::string Path = Write(TFontBuilder().Height(3).MaxWidth(2).Glyph(
        66, {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}));
    const TRun Run = Ff1({"info", Path});
    EXPECT_EQ(Run.Exit, ExitOk);
    EXPECT_EQ(Run.Out.rfind(Path +
                                ": FF_1 font, glyph height 3, widest glyph 2, 1 glyphs present\n\n"
                                "slot  char  width  offset  bytes\n"
                                "   0     -      0       -      -\n",
                            0),
              0u);
    // Character code 65, "A", sits in slot 66, as a character's slot is its code plus one. Five
    // pixels at two bits fill 2 bytes a row, so three rows give the 6 bytes shown.
    EXPECT_NE(Run.Out.find("\n  66     A      5     386      6\n"), std::string::npos);
}

TEST_F(Ff1Test, DumpShowsEveryPresentGlyphAsAGrid) {
    // Slot 66 is added before slot 0, yet the dump must list them by slot number. Pixel values 0
    // to 3 become . # + o, so the row {3, 0, 1} reads "o.#".
    const std::string Path = Write(TFontBuilder()
                                       .Height(2)
                                       .Glyph(66, {{0, 1, 2}, {3, 0, 1}})
                                       .Glyph(0, {{1, 1, 1}, {0, 0, 0}}));
    const TRun Run = Ff1({"dump", Path});
    EXPECT_EQ(Run.Out,
              "# FF_1 glyphs, one character a pixel: . 0 empty, # 1 white, + 2 grey, o 3 silver\n"
              "height 2\n"
              "widest 3\n"
              "\nslot 0 - width 3\n###\n...\n"
              "\nslot 66 A width 3\n.#+\no.#\n");
}

// One font paired with the file extension it travels through; the extension is what tells export
// and import the format.
struct TRoundTrip {
    std::string Extension;
    TInterchangeFont Case;
};

// Googletest finds this by argument lookup when it prints a parameter. Without it a failing case
// would be shown as the raw bytes of the struct.
void PrintTo(const TRoundTrip& Trip, std::ostream* Out) {
    *Out << Trip.Extension << " " << Trip.Case.Name;
}

// Pairs each font with the text format, and with BDF where the font's Bdf flag allows it. A font
// without the flag is therefore still tested, through text.
std::vector<TRoundTrip> EveryRoundTrip() {
    std::vector<TRoundTrip> Trips;
    // The list holds character pointers, and the loop variable turns each into a std::string, so
    // the comparison with ".txt" below compares text and not addresses.
    for (const std::string Extension : {".txt", ".bdf"})
        for (const TInterchangeFont& Case : InterchangeFonts)
            if (Extension == ".txt" || Case.Bdf)
                Trips.push_back({Extension, Case});
    return Trips;
}

class Ff1RoundTrip : public Ff1Test, public ::testing::WithParamInterface<TRoundTrip> {};

// Compares the fonts as loaded and not the two files byte by byte, so import is free to lay out
// the bitmaps in another way as long as glyphs, widths, height and widest glyph agree.
TEST_P(Ff1RoundTrip, ExportThenImportGivesTheSameGlyphs) {
    const std::string Source = Folder.Write("source.ff1", GetParam().Case.Font());
    const std::string Between = Folder.PathOf("font" + GetParam().Extension);
    // An assertion that stops the test, because the import and the loads after it need the file
    // written here.
    ASSERT_EQ(Ff1({"export", Source, Between}).Exit, ExitOk);
    const TRun Import = Ff1({"import", Between, Folder.PathOf("back.ff1")});
    ASSERT_EQ(Import.Exit, ExitOk) << Import.Err;
    Ttipofont1 Before, After;
    LoadFont(Source, Before);
    LoadFont(Folder.PathOf("back.ff1"), After);
    EXPECT_EQ(After.Letters, Before.Letters);
    EXPECT_EQ(After.Widths, Before.Widths);
    EXPECT_EQ(After.Height, Before.Height);
    EXPECT_EQ(After.MaxWidth, Before.MaxWidth);
}

INSTANTIATE_TEST_SUITE_P(Fonts, Ff1RoundTrip, ::testing::ValuesIn(EveryRoundTrip()),
                         [](const auto& Info) {
                             // Drops the dot of the extension, which a googletest name may not
                             // contain: ".bdf" becomes "bdf_" and the font's name.
                             return Info.param.Extension.substr(1) + "_" + Info.param.Case.Name;
                         });

// A text font that import must refuse. Error starts with the number of the offending line, counted
// from 1, because the expected message joins it to the path with a colon.
struct TBadTextCase {
    const char* Name;
    const char* Text;
    const char* Error; // after "ff1: FILE:"
};

const TBadTextCase BadTexts[] = {
    {"NoHeight", "slot 1 x width 1\n#\n", "1: expected \"height N\" before the glyphs"},
    {"Empty", "# nothing\n", "1: no \"height N\" line"},
    {"HeightTooLarge", "height 256\n", "1: \"256\" is not a height from 0 to 255"},
    {"ShortRow", "height 2\nslot 5 x width 3\n.#.\n.#\n",
     "4: a row of 2 pixels in slot 5, which is 3 wide"},
    {"NotAPixel", "height 1\nslot 5 x width 2\n.x\n", "3: \"x\" is not a pixel (one of . # + o)"},
    {"SlotOutOfRange", "height 1\nslot 128 x width 1\n#\n",
     "2: \"128\" is not a slot from 0 to 127"},
    {"SlotTwice", "height 1\nslot 3 x width 1\n#\nslot 3 x width 1\n#\n",
     "4: slot 3 is given twice"},
    {"GlyphCutShort", "height 3\nslot 3 x width 1\n#\n", "3: slot 3 ends after 1 of its 3 rows"},
    {"WidthZero", "height 1\nslot 3 x width 0\n", "2: \"0\" is not a width from 1 to 255"},
};

class Ff1BadText : public Ff1Test, public ::testing::WithParamInterface<TBadTextCase> {};

TEST_P(Ff1BadText, IsRefusedWithTheLineAndTheReason) {
    // The range ends at strlen, so the terminating zero of the literal stays out of the file and
    // the parser sees the text alone.
    const std::string Text = Folder.Write(
        "font.txt", TBytes(GetParam().Text, GetParam().Text + std::strlen(GetParam().Text)));
    const TRun Run = Ff1({"import", Text, Folder.PathOf("out.ff1")});
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_EQ(Run.Err, "ff1: " + Text + ":" + GetParam().Error + "\n");
    // A refused text must not leave an output font behind, not even an empty or partial one.
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("out.ff1")));
}

INSTANTIATE_TEST_SUITE_P(Texts, Ff1BadText, ::testing::ValuesIn(BadTexts), CaseName);

// Arguments that ff1 must turn down, without the program name in front.
struct TUsageCase {
    const char* Name;
    std::vector<std::string> Arguments;
    // Compared as a prefix, so a case can stop where the rest of the message adds nothing, as
    // "ff1: --bits " does.
    const char* ErrStart;
};

// Names such as a.ff1 stand for fonts that these tests do not create, so an expected complaint
// about an option also shows that arguments are checked before a font is opened. Numeric cases
// tend to sit just past a limit: spacing 17 where 16 is the most, shadow 9 where 8 is, slot 128
// where 127 is the last. Paths under /nonexistent are used where a file must surely be missing.
const TUsageCase UsageCases[] = {
    {"NoArguments", {}, "usage: ff1 SUBCOMMAND"},
    {"UnknownSubcommand", {"frobnicate"}, "ff1: no subcommand \"frobnicate\""},
    {"HelpOfAnUnknownSubcommand", {"help", "nope"}, "ff1: no subcommand \"nope\""},
    {"InfoOfTwoFonts", {"info", "a", "b"}, "ff1: info takes one font"},
    {"CheckOfNothing", {"check"}, "ff1: check takes at least one font"},
    {"CheckWithAnUnknownOption", {"check", "--fast", "a"}, "ff1: check has no option --fast"},
    {"RenderWithoutOutput", {"render", "a.ff1"}, "ff1: render needs a font and -o OUT.png"},
    {"RenderScaleZero",
     {"render", "a", "-o", "b.png", "--scale", "0"},
     "ff1: --scale takes a whole number"},
    {"RenderScaleNotANumber",
     {"render", "a", "-o", "b.png", "--scale", "2x"},
     "ff1: --scale takes a whole number"},
    {"RenderUnknownRamp",
     {"render", "a", "-o", "b.png", "--ramp", "sepia"},
     "ff1: --ramp is normal or inverted"},
    {"RenderOptionWithoutValue", {"render", "a", "-o"}, "ff1: -o needs a value"},
    {"RenderSpacingPastItsRange",
     {"render", "a", "-o", "b.png", "--text", "A", "--spacing", "17"},
     "ff1: --spacing takes a whole number from 0 to 16"},
    {"ExportBaseLinePastItsRange",
     {"export", "--base-line", "300", "a.ff1", "a.c"},
     "ff1: --base-line takes a whole number of rows from 0 to 253"},
    {"ExportSpacingBelowItsRange",
     {"export", "--spacing", "-1", "a.ff1", "a.c"},
     "ff1: --spacing takes a whole number from 0 to 16"},
    {"ExportToAnotherFormat",
     {"export", "a.ff1", "a.gif"},
     "ff1: \"a.gif\" is none of BDF (.bdf), text (.txt), LVGL (.c), LVGL binary (.bin), Adafruit "
     "GFX (.h), OpenType bitmap (.otb), PSF (.psf, .psf.gz, .psfu, .psfu.gz), BMFont (.fnt), "
     "BMFont XML (.xml), C array (.inc), PNG sheet (.png), Godot image font (.png) and LÖVE image "
     "font (.png); --format names the format"},
    {"ImportOfOneFile",
     {"import", "a.txt"},
     "ff1: import takes an FF_1, BDF, PCF, Windows FNT, outline, text, OpenType bitmap, PSF or "
     "PNG sheet font and an output font"},
    {"DumpOfAMissingFile",
     {"dump", "/nonexistent/font.ff1"},
     "ff1: Cannot open file \"/nonexistent/font.ff1\""},
    {"NewWithoutASize",
     {"new", "--typeface", "DejaVu Sans", "a.ff1"},
     "ff1: new needs --typeface FAMILY, --size N and OUT.ff1"},
    {"NewOfSizeZero",
     {"new", "--typeface", "DejaVu Sans", "--size", "0", "a.ff1"},
     "ff1: --size takes a whole number of pixels from 1 to 254"},
    {"NewOfTwoFonts",
     {"new", "--typeface", "DejaVu Sans", "--size", "9", "a.ff1", "b.ff1"},
     "ff1: new writes one font"},
    {"NewOfATypefaceNotInstalled",
     {"new", "--typeface", "No Such Typeface", "--size", "9", "/nonexistent/a.ff1"},
     "ff1: There is no typeface \"No Such Typeface\" on this system"},
    {"TransformWithoutAnEffect",
     {"transform", "a.ff1", "b.ff1"},
     "ff1: transform takes one effect: --embolden, --outline, --shadow, --soften, --one-bit or "
     "--tabular-digits"},
    {"TransformWithTwoEffects",
     {"transform", "a.ff1", "b.ff1", "--soften", "--outline"},
     "ff1: transform takes one effect"},
    {"TransformOfOneFile",
     {"transform", "a.ff1", "--soften"},
     "ff1: transform takes a font and an output font"},
    {"TransformWithAnotherEffectsOption",
     {"transform", "a.ff1", "b.ff1", "--embolden", "--level", "grey"},
     "ff1: --level is for --outline, --shadow and --soften"},
    {"TransformHollowWithoutOutline",
     {"transform", "a.ff1", "b.ff1", "--soften", "--hollow"},
     "ff1: --hollow is for --outline"},
    {"TransformOfAnUnknownLevel",
     {"transform", "a.ff1", "b.ff1", "--soften", "--level", "empty"},
     "ff1: --level takes grey, silver or white"},
    {"TransformWithSixNeighbours",
     {"transform", "a.ff1", "b.ff1", "--outline", "--neighbours", "6"},
     "ff1: --neighbours takes 8 or 4"},
    {"TransformShadowPastEight",
     {"transform", "a.ff1", "b.ff1", "--shadow", "9,1"},
     "ff1: --shadow takes DX,DY, each a whole number from 0 to 8, such as 1,1"},
    {"TransformShadowOfOneNumber",
     {"transform", "a.ff1", "b.ff1", "--shadow", "2"},
     "ff1: --shadow takes DX,DY"},
    {"TransformOfSlotsBackwards",
     {"transform", "a.ff1", "b.ff1", "--soften", "--slots", "70-60"},
     "ff1: --slots takes a slot, or two joined by a dash, from 0 to 127, such as 33-127"},
    {"TransformOfSlotsPastTheTable",
     {"transform", "a.ff1", "b.ff1", "--soften", "--slots", "100-128"},
     "ff1: --slots takes a slot"},
    {"TransformOfAnInkThatIsNoLevel",
     {"transform", "a.ff1", "b.ff1", "--one-bit", "--ink", "black"},
     "ff1: --ink takes levels joined by commas"},
    {"LintOfNothing", {"lint"}, "ff1: lint needs a font"},
    {"LintOfTwoFonts", {"lint", "a.ff1", "b.ff1"}, "ff1: lint takes one font"},
    {"LintForNoTarget", {"lint", "a.ff1", "--target", "png"}, "ff1: --target takes bdf, text, "},
    {"LintOfBitsWithoutATarget",
     {"lint", "a.ff1", "--bits", "1"},
     "ff1: --bits goes with --target FORMAT"},
    {"LintOfBitsForATargetOfOneDepth",
     {"lint", "a.ff1", "--target", "gfx", "--bits", "1"},
     "ff1: --bits is for --target bdf, otb and c"},
    {"LintOfInkAtTwoBits",
     {"lint", "a.ff1", "--target", "otb", "--ink", "white"},
     "ff1: --ink is for one bit a pixel: --target gfx and psf, or bdf, otb and c with --bits 1"},
    {"LintOfBitsOutOfRange", {"lint", "a.ff1", "--target", "otb", "--bits", "3"}, "ff1: --bits "},
    {"LintOfAnInkThatIsNoLevel",
     {"lint", "a.ff1", "--target", "gfx", "--ink", "black"},
     "ff1: --ink takes levels joined by commas"},
    {"LintOnNoPanel",
     {"lint", "a.ff1", "--palette", "crt"},
     "ff1: --palette is one of oled-white, "},
    {"LintWithAnUnknownOption", {"lint", "a.ff1", "--fast"}, "ff1: lint has no option --fast"},
};

// Needs no folder, as every case here is expected to fail before it writes anything.
class Ff1Usage : public ::testing::TestWithParam<TUsageCase> {};

TEST_P(Ff1Usage, GivesAShortErrorAndExitsTwo) {
    const TRun Run = Ff1(GetParam().Arguments);
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_EQ(Run.Err.rfind(GetParam().ErrStart, 0), 0u) << Run.Err;
    // A usage error leaves standard output empty, so a script that reads the output of ff1 does
    // not take the message for data.
    EXPECT_EQ(Run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, Ff1Usage, ::testing::ValuesIn(UsageCases), CaseName);

// Codes 32 to 126 of the typeface in slots 33 to 127, as the editor's File > New from a typeface.
TEST(Ff1New, DrawsAFontFromAnInstalledTypeface) {
    // The fixture name Ff1New is shared by plain tests without a fixture class, so each makes its
    // own folder.
    TTempFolder Folder;
    const TRun Run =
        Ff1({"new", "--typeface", "DejaVu Sans", "--size", "14", Folder.PathOf("new.ff1")});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    Ttipofont1 Font;
    LoadFont(Folder.PathOf("new.ff1"), Font);
    // The 33 slots from 0 to 32 must be empty and the 95 from 33 to 127 present; the slot number
    // is printed with a failure, as the loop would not show it otherwise.
    for (int Slot = 0; Slot < 128; ++Slot)
        EXPECT_EQ(Font.Letters[Slot].Present, Slot >= 33) << Slot;
    // The rows must exceed the 14 pixels asked for, so a font cut down to exactly the requested
    // size would fail here.
    EXPECT_GT(RowsOf(Font), 14);
    // "W" is wider than "i", and has ink.
    EXPECT_GT(Font.Letters['W' + 1].Width, Font.Letters['i' + 1].Width);
    // A character's slot is its code plus one, so "W", code 87, is read from slot 88.
    const TBytes& W = Font.Letters['W' + 1].Data;
    // The value 1 is the white level, so the glyph needs at least one fully inked pixel; grey and
    // silver alone would not pass.
    EXPECT_NE(std::count(W.begin(), W.end(), 1), 0);
}

// Under the sanitizers, the leak checker's own summary of what it was told to ignore is not the
// program's: the setting that keeps it from the standard error of a real ff1.
std::string QuietLeakChecker() {
    // getenv gives null when the variable is unset, and a std::string must not be built from null,
    // hence the tests below.
    const char* Lsan = std::getenv("LSAN_OPTIONS");
    // Keeps the caller's own options and adds the setting after a colon. With LSAN_OPTIONS set to
    // "a=1" the result is "LSAN_OPTIONS=a=1:print_suppressions=0"; unset, the colon is left out
    // too.
    return "LSAN_OPTIONS=" + std::string(Lsan ? Lsan : "") + (Lsan ? ":" : "") +
           "print_suppressions=0";
}

// The real ff1, as a shell starts it without a session's runtime folder: the toolkit that draws
// the typeface says nothing of its own set-up.
TEST(Ff1New, WritesNothingOfTheToolkitsOwnOnStandardError) {
    TTempFolder Folder;
    const TChildRun Run =
        RunChild({TESSOLVANE_FF1_PROGRAM, "new", "--typeface", "DejaVu Sans", "--size", "9",
                  Folder.PathOf("new")},
                 {.Environment = {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", QuietLeakChecker()}});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Err, "");
}

// A typeface and pixel size to draw. With a null Sample the result is compared with the editor's
// code alone.
struct TTypefaceCase {
    const char* Name;
    const char* Family;
    int Size;
    // The sample drawn from it by the editor's code, or none.
    const char* Sample;
};

// The samples, and sizes that take the typefaces' hinting and the size limits of FF_1 through
// their changes.
const TTypefaceCase TypefaceCases[] = {
    {"DejaVuSans11", "DejaVu Sans", 11, "DejaVuSans-11.ff1"},
    {"LiberationSerif17", "Liberation Serif", 17, "Serif-17.ff1"},
    {"DejaVuSansMono5", "DejaVu Sans Mono", 5, nullptr},
    {"LiberationSans23", "Liberation Sans", 23, nullptr},
    {"DejaVuSerif48", "DejaVu Serif", 48, nullptr},
};

class Ff1NewDraws : public ::testing::TestWithParam<TTypefaceCase> {};

// The real ff1, which loads the toolkit with the typeface module, writes the font that the
// editor's File > New from a typeface and make samples draw, byte for byte.
TEST_P(Ff1NewDraws, TheFontTheEditorDraws) {
    // Two comparisons follow. The first sets the program's file against one drawn in this process
    // by FontFromTypeface, the second against a stored sample where there is one.
    const TTypefaceCase& Case = GetParam();
    TTempFolder Folder;
    const TChildRun Run = RunChild({TESSOLVANE_FF1_PROGRAM, "new", "--typeface", Case.Family,
                                    "--size", std::to_string(Case.Size), Folder.PathOf("new.ff1")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    // Saved through SaveFont and read back, so that both sides are compared as complete files,
    // header and bitmap layout included.
    SaveFont(Folder.PathOf("editor.ff1"), FontFromTypeface(Case.Family, Case.Size));
    EXPECT_EQ(Folder.Read("new.ff1"), Folder.Read("editor.ff1"));
    if (Case.Sample == nullptr)
        return;
    // The comparison above would miss a change that alters both drawings alike; the stored sample
    // catches it.
    const std::string Sample = WholeFile(std::string(TESSOLVANE_SAMPLES) + "/" + Case.Sample);
    EXPECT_EQ(Folder.Read("new.ff1"), TBytes(Sample.begin(), Sample.end()));
}

INSTANTIATE_TEST_SUITE_P(Typefaces, Ff1NewDraws, ::testing::ValuesIn(TypefaceCases), CaseName);

// What the typeface module refuses reaches the real ff1, whose C++ runtime is its own, as words.
TEST(Ff1New, ATypefaceNotInstalledIsSaidByTheRealProgram) {
    TTempFolder Folder;
    const TChildRun Run = RunChild({TESSOLVANE_FF1_PROGRAM, "new", "--typeface", "No Such Typeface",
                                    "--size", "9", Folder.PathOf("new.ff1")},
                                   {.Environment = {QuietLeakChecker()}});
    EXPECT_EQ(Run.Exit, ExitUsage);
    // The message is compared in full, including the advice on listing the installed typefaces, so
    // nothing else may appear on standard error.
    EXPECT_EQ(Run.Err, "ff1: There is no typeface \"No Such Typeface\" on this system; fc-list : "
                       "family lists those installed.\n");
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("new.ff1")));
}

TEST(Ff1Help, ListsTheSubcommandsAndExplainsEach) {
    const TRun Run = Ff1({"--help"});
    EXPECT_EQ(Run.Exit, ExitOk);
    // The two spaces before the name look for an indented entry of the list, so a subcommand
    // merely mentioned after a single space in a sentence does not count.
    for (const char* Name : {"info", "check", "render", "dump", "new", "export", "import"})
        EXPECT_NE(Run.Out.find(std::string("  ") + Name), std::string::npos) << Name;
    EXPECT_EQ(Ff1({"help", "render"}).Out.rfind("usage: ff1 render FONT -o OUT.png", 0), 0u);
}

// The rendered overview is the editor's overview, pixel for pixel.
class Ff1Render : public EditorTest {
protected:
    // Runs ff1 render on FontPath, which the test must have set, with Options after the fixed
    // arguments, and loads the picture. A failed run does not stop here, since a fatal assertion
    // needs a void function. QImage is then null with width 0, so the size checks of the callers
    // stop the test.
    QImage Render(const std::vector<std::string>& Options) {
        std::vector<std::string> Arguments = {"render", FontPath, "-o", Folder.PathOf("out.png")};
        Arguments.insert(Arguments.end(), Options.begin(), Options.end());
        const TRun Run = Ff1(Arguments);
        EXPECT_EQ(Run.Exit, ExitOk) << Run.Err;
        return QImage(QString::fromStdString(Folder.PathOf("out.png")));
    }

    // Opens the same file in the editor that Render will use, so the two pictures show one font.
    // The dialog's answer has to be in place before the click that brings the dialog up.
    void OpenSample() {
        FontPath = TESSOLVANE_SAMPLE_FONT;
        AnswerOpenDialogWith(FontPath);
        ClickOpen();
    }

    // Set by OpenSample, or directly by the tests that render text and need nothing open in the
    // editor.
    std::string FontPath;
};

TEST_F(Ff1Render, TheOverviewMatchesTheEditorPixelForPixel) {
    OpenSample();
    const QImage Image = Render({});
    // The sizes are fatal checks because the loops below address pixels up to these bounds.
    ASSERT_EQ(Image.width(), 257);
    ASSERT_EQ(Image.height(), 329);
    // Counts the differing pixels and reports one number; a separate expectation for each of the
    // 257 * 329 = 84,553 pixels could flood the log. The mask drops the alpha byte that
    // QImage::pixel returns above the colour.
    int Differences = 0;
    for (int Y = 0; Y < 329; ++Y)
        for (int X = 0; X < 257; ++X)
            Differences += (Image.pixel(X, Y) & 0xFFFFFF) != PixelOf(Window->PaintBox, X, Y);
    EXPECT_EQ(Differences, 0);
}

TEST_F(Ff1Render, ScaleAndInvertedRamp) {
    OpenSample();
    const QImage Image = Render({"--scale", "3", "--ramp", "inverted"});
    ASSERT_EQ(Image.width(), 257 * 3);
    // Samples three overview pixels and checks the whole 3 by 3 block each grows into: (100, 40)
    // covers columns 300 to 302 and rows 120 to 122. The editor shows the normal ramp, so the
    // exclusive or flips every colour bit to get the inverted one, white to black for instance.
    for (const auto& [X, Y] : {std::pair{0, 0}, {100, 40}, {200, 60}})
        for (int Dy = 0; Dy < 3; ++Dy)
            for (int Dx = 0; Dx < 3; ++Dx)
                ASSERT_EQ(Image.pixel(3 * X + Dx, 3 * Y + Dy) & 0xFFFFFF,
                          0xFFFFFF ^ PixelOf(Window->PaintBox, X, Y));
}

TEST_F(Ff1Render, TextIsSetFromTheSlotsPastTheOemCodes) {
    FontPath = Folder.Write("text.ff1", TFontBuilder()
                                            .Height(2)
                                            .Glyph(66, {{1, 1}, {1, 1}})       // A
                                            .Glyph(67, {{2, 2, 2}, {2, 2, 2}}) // B
                                            .Build());
    // Each glyph advances by its width and the letter spacing, none by default.
    for (const int Spacing : {0, 1, 3}) {
        // Spacing 0 goes through the call without the option, which pins down the default as well
        // as the width.
        const QImage Image = Spacing
                                 ? Render({"--text", "AB", "--spacing", std::to_string(Spacing)})
                                 : Render({"--text", "AB"});
        // The spacing goes between the two glyphs and not after the last: widths 2 and 3 with
        // spacing 3 give 8, not 11.
        ASSERT_EQ(Image.width(), 2 + Spacing + 3);
        ASSERT_EQ(Image.height(), 2);
        EXPECT_EQ(Image.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
        // "B" starts right after "A" and the gap, at column 2 + Spacing, and its level 2 comes out
        // as the middle grey.
        EXPECT_EQ(Image.pixel(2 + Spacing, 0) & 0xFFFFFF, 0x808080u);
        // Without spacing there is no gap to look at: column 2 already belongs to "B".
        if (Spacing > 0) {
            EXPECT_EQ(Image.pixel(2, 0) & 0xFFFFFF, 0u);
        }
    }
}

// The euro sign is Windows-1252 but not code page 850: the font cannot show it, even with a '?'.
TEST_F(Ff1Render, ACharacterWithoutAnOemCodeIsLeftOutNotDrawnAsAQuestionMark) {
    // The font does have a question mark, in slot 64, so a fallback to it would be possible and
    // would show as a picture two pixels wide.
    FontPath = Folder.Write("text.ff1", TFontBuilder()
                                            .Height(1)
                                            .Glyph(64, {{1}}) // ?
                                            .Glyph(66, {{2}}) // A
                                            .Build());
    const TRun Run = Ff1({"render", FontPath, "--text", "A\u20AC", "-o", Folder.PathOf("t.png")});
    // A character left out is worth a message on standard error but is no failure: the picture is
    // still written and the status stays 0.
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Err, "ff1: the font has no glyph for \"\u20AC\"; left out\n");
    EXPECT_EQ(QImage(QString::fromStdString(Folder.PathOf("t.png"))).width(), 1);
}

TEST_F(Ff1Render, AFolderThatDoesNotExistIsAnError) {
    // The font itself is a valid sample, which leaves the output folder as the one cause of the
    // error.
    OpenSample();
    const TRun Run = Ff1({"render", FontPath, "-o", "/nonexistent/folder/out.png"});
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_EQ(Run.Err, "ff1: Cannot save picture \"/nonexistent/folder/out.png\". No such file or "
                       "directory\n");
}

} // namespace

namespace {

// The real ff1, as a shell starts it, writing past a file size limit of 1,000 bytes.
struct TLimitCase {
    const char* Name;
    // The arguments after "ff1"; SOURCE stands for the sample font and its BDF form, TARGET for
    // the file written.
    std::vector<std::string> Arguments;
    // A bare file name in the test's folder. For the export cases its extension also chooses the
    // format, .bdf or .txt.
    const char* Target;
};

// Each output has to be larger than 1,000 bytes, or the write would succeed under the limit. The
// read-only tests further down run the same commands, so a row added here must suit both.
const TLimitCase LimitCases[] = {
    {"ExportAsBdf", {"export", "SOURCE.ff1", "TARGET"}, "out.bdf"},
    {"ExportAsText", {"export", "SOURCE.ff1", "TARGET"}, "out.txt"},
    {"ImportFromBdf", {"import", "SOURCE.bdf", "TARGET"}, "out.ff1"},
    {"Render", {"render", "SOURCE.ff1", "--scale", "8", "-o", "TARGET"}, "out.png"},
    {"Transform", {"transform", "SOURCE.ff1", "TARGET", "--outline"}, "out.ff1"},
};

class Ff1UnderAFileSizeLimit : public Ff1Test, public ::testing::WithParamInterface<TLimitCase> {};

// The write fails like a full disk: exit 2 with the file and the reason, the old file whole,
// nothing left beside it.
TEST_P(Ff1UnderAFileSizeLimit, ReportsTheFailedWriteAndLeavesNothingBehind) {
    // The copy carries the placeholder's own name, so an argument such as SOURCE.ff1 becomes a
    // path just by joining it to the folder.
    std::filesystem::copy_file(TESSOLVANE_SAMPLE_FONT, Folder.PathOf("SOURCE.ff1"));
    // Made before the limited run and outside its limit, as the BDF form is input for the import
    // case.
    ASSERT_EQ(Ff1({"export", Folder.PathOf("SOURCE.ff1"), Folder.PathOf("SOURCE.bdf")}).Exit, 0);
    const TBytes Old(10, 'x');
    // The target exists beforehand with ten known bytes, so the test can tell an untouched file
    // from one that was cut off or replaced.
    const std::string Target = Folder.Write(GetParam().Target, Old);
    std::vector<std::string> Arguments = {TESSOLVANE_FF1_PROGRAM};
    // TARGET becomes the full target path and anything starting with SOURCE a path in the folder,
    // while subcommands and options such as "--scale" pass through unchanged.
    for (const std::string& Argument : GetParam().Arguments)
        Arguments.push_back(Argument == "TARGET"             ? Target
                            : Argument.starts_with("SOURCE") ? Folder.PathOf(Argument)
                                                             : Argument);
    const TChildRun Run = RunChild(Arguments, {.FileSizeLimit = 1000});
    // By default the system kills a process that writes past its file size limit, with SIGXFSZ.
    // Signal 0 shows that the program ended by itself, having met the limit as a failed write.
    EXPECT_EQ(Run.Signal, 0);
    EXPECT_EQ(Run.Exit, 2);
    // Checked in two pieces, because the words between "Cannot save " and the path depend on what
    // is being saved.
    EXPECT_EQ(Run.Err.rfind("ff1: Cannot save ", 0), 0u) << Run.Err;
    EXPECT_NE(Run.Err.find("\"" + Target + "\". File too large"), std::string::npos) << Run.Err;
    EXPECT_EQ(Folder.Read(GetParam().Target), Old);
    // Lists the whole folder, so a temporary file under any name would show up as an extra entry.
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder.PathOf("")))
        Names.push_back(Entry.path().filename().string());
    // A directory is walked in no particular order. After sorting, capitals come before small
    // letters, which puts both SOURCE files ahead of the target as in the expected list.
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(Names, (std::vector<std::string>{"SOURCE.bdf", "SOURCE.ff1", GetParam().Target}));
}

INSTANTIATE_TEST_SUITE_P(Writes, Ff1UnderAFileSizeLimit, ::testing::ValuesIn(LimitCases), CaseName);

// A BMFont is two files, which go together: past a limit that the page fits within and the
// description does not (the sample's are about 3.6 and 8.3 KB), the export fails without putting
// its new page beside the earlier export's description.
TEST_F(Ff1Test, ABmfontThatFailsLeavesTheEarlierExportsFilesAsTheyWere) {
    std::filesystem::copy_file(TESSOLVANE_SAMPLE_FONT, Folder.PathOf("SOURCE.ff1"));
    // Different bytes for the two files, so that each is checked against its own old content.
    const TBytes OldDescription(10, 'x'), OldPage(10, 'y');
    const std::string Target = Folder.Write("out.fnt", OldDescription);
    // The page's name is the description's with _0.png in place of .fnt, so this is the file a
    // successful export would replace.
    Folder.Write("out_0.png", OldPage);
    const TChildRun Run =
        RunChild({TESSOLVANE_FF1_PROGRAM, "export", Folder.PathOf("SOURCE.ff1"), Target},
                 {.FileSizeLimit = 5000});
    EXPECT_EQ(Run.Exit, 2);
    EXPECT_NE(Run.Err.find("\"" + Target + "\". File too large"), std::string::npos) << Run.Err;
    EXPECT_EQ(Folder.Read("out.fnt"), OldDescription);
    EXPECT_EQ(Folder.Read("out_0.png"), OldPage) << "a new page beside the old description";
    // Counts the folder's entries: SOURCE.ff1, out.fnt and out_0.png. A fourth would be something
    // left over from the failed export.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.PathOf("")),
                            std::filesystem::directory_iterator()),
              3);
}

} // namespace

namespace {

// Takes the commands of LimitCases for another way a write can be refused: the target is there and
// its mode forbids writing.
class Ff1OverAReadOnlyFile : public Ff1Test, public ::testing::WithParamInterface<TLimitCase> {
protected:
    // Runs the case's ff1 over a read-only target of old bytes, with Extra after the subcommand.
    TRun RunOverReadOnly(const std::vector<std::string>& Extra) {
        std::filesystem::copy_file(TESSOLVANE_SAMPLE_FONT, Folder.PathOf("SOURCE.ff1"));
        EXPECT_EQ(Ff1({"export", Folder.PathOf("SOURCE.ff1"), Folder.PathOf("SOURCE.bdf")}).Exit,
                  0);
        // The old bytes are written first and the mode is narrowed after, as the file could not be
        // filled once it is read-only.
        Target = Folder.Write(GetParam().Target, Old);
        std::filesystem::permissions(Target, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read);
        // The extra options go between the subcommand and its own arguments: export with --force
        // becomes "export --force SOURCE.ff1 TARGET", with the paths filled in.
        std::vector<std::string> Arguments = {GetParam().Arguments.front()};
        Arguments.insert(Arguments.end(), Extra.begin(), Extra.end());
        for (std::size_t Index = 1; Index < GetParam().Arguments.size(); ++Index) {
            const std::string& Argument = GetParam().Arguments[Index];
            Arguments.push_back(Argument == "TARGET"             ? Target
                                : Argument.starts_with("SOURCE") ? Folder.PathOf(Argument)
                                                                 : Argument);
        }
        return Ff1(Arguments);
    }

    const TBytes Old = TBytes(10, 'x');
    // Empty until RunOverReadOnly fills it, so a test may use it only after that call.
    std::string Target;
};

TEST_P(Ff1OverAReadOnlyFile, IsRefusedAndLeftAsItWas) {
    const TRun Run = RunOverReadOnly({});
    EXPECT_EQ(Run.Exit, ExitUsage);
    // The same words are expected from export, import, render and transform alike, including the
    // hint at --force.
    EXPECT_EQ(Run.Err, "ff1: Cannot replace \"" + Target +
                           "\": it is read-only. --force replaces it all the same.\n");
    EXPECT_EQ(Folder.Read(GetParam().Target), Old);
}

TEST_P(Ff1OverAReadOnlyFile, IsReplacedWithForceAndKeepsItsMode) {
    const TRun Run = RunOverReadOnly({"--force"});
    EXPECT_EQ(Run.Exit, ExitOk) << Run.Err;
    // Shows that the ten old bytes are gone; whether the new content is right is left to other
    // tests.
    EXPECT_NE(Folder.Read(GetParam().Target), Old);
    // The owner and group read bits must survive the replacement, so --force overrides the
    // protection for one write and does not lift it.
    EXPECT_EQ(std::filesystem::status(Target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
}

INSTANTIATE_TEST_SUITE_P(Writes, Ff1OverAReadOnlyFile, ::testing::ValuesIn(LimitCases), CaseName);

// ff1 import takes an FF_1 file too, to copy or normalise one: it comes in slot by slot, whole.
TEST(Ff1Import, CopiesAnFf1FontWhole) {
    TTempFolder Folder;
    const std::string Source = std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1";
    const TRun Run = Ff1({"import", Source, Folder.PathOf("copy.ff1")});
    ASSERT_EQ(Run.Exit, ExitOk) << Run.Err;
    // A plain copy gives no cause for a warning, so any text on standard error counts as a failure
    // even with a good status.
    EXPECT_EQ(Run.Err, "");
    Ttipofont1 Before, After;
    LoadFont(Source, Before);
    LoadFont(Folder.PathOf("copy.ff1"), After);
    // Compares the loaded glyphs slot by slot, not the bytes of the files, so a normalised layout
    // in the copy is allowed.
    EXPECT_EQ(After.Letters, Before.Letters);
}

} // namespace
