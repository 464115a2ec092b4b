// ff1 transform as a shell runs it: the real program, each effect and its options making the font
// the editor's effects make, refusals that leave the output as it was, and a folder of fonts in a
// shell loop.

#include "edit/GlyphEffects.h"
#include "font/FontReader.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Digits of three widths ('0' to '2' in slots 49 to 51), 'A' and 'B' (slots 66 and 67), in every
// level, five rows high.
TFontBuilder Sample() {
    // The digits are 3, 1 and 5 pixels wide, so tabular digits have widths to even out, and each
    // level from 0 to 3 occurs in the glyphs, so effects that treat levels differently have
    // something to act on.
    return TFontBuilder()
        .Height(5)
        .Glyph(49, {{0, 1, 0}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {0, 1, 0}})
        .Glyph(50, {{1}, {1}, {1}, {1}, {1}})
        .Glyph(
            51,
            {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}, {0, 3, 3, 3, 0}, {2, 0, 0, 0, 0}, {1, 1, 1, 1, 1}})
        .Glyph(66, {{0, 2, 1, 0}, {3, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 3}, {1, 0, 0, 2}})
        .Glyph(67, {{1, 1, 2}, {1, 0, 1}, {1, 1, 3}, {1, 0, 1}, {1, 1, 2}});
}

class Ff1Transform : public ::testing::Test {
protected:
    // Takes the list by value, so putting the program and its subcommand in front leaves the
    // caller's arguments as they were.
    TChildRun Run(std::vector<std::string> Arguments) {
        Arguments.insert(Arguments.begin(), {TESSOLVANE_FF1_PROGRAM, "transform"});
        return RunChild(Arguments);
    }

    TTempFolder Folder;
};

// Both ends are included, as in the program's --slots: SlotRange(66, 66) sets one bit. Last must
// stay below GlyphSlots, since the subscript of a bitset does not check its range.
std::bitset<GlyphSlots> SlotRange(int First, int Last) {
    std::bitset<GlyphSlots> Slots;
    for (int Slot = First; Slot <= Last; ++Slot)
        Slots[Slot] = true;
    return Slots;
}

// One effect told twice: Options goes to the program, Effect and Slots go to FontWithEffect.
// Nothing derives one from the other, so a change to either side of a case needs the same change
// to the other.
struct TTransformCase {
    const char* Name;
    // The options after FONT and OUT.
    std::vector<std::string> Options;
    // Members a case does not name keep the defaults of TEffect, so a bare option such as --shadow
    // also compares the program's defaults with the editor's.
    TEffect Effect;
    std::bitset<GlyphSlots> Slots;
};

// Must stay above TransformCases, which copies it while being initialised; objects at namespace
// scope in one file are initialised in the order of their definitions.
const std::bitset<GlyphSlots> All = std::bitset<GlyphSlots>().set();

// The pairs show how options map to the effect: "white" is level 1 and "silver" level 3, and "3,2"
// is DeltaX 3 and DeltaY 2. Slots 50-66 take in the sample's glyphs 50, 51 and 66 and leave 49 and
// 67 out. TabularDigitsOfTwo puts --slots before the effect, the other cases with slots after it.
const TTransformCase TransformCases[] = {
    {"Embolden", {"--embolden"}, {.Kind = TEffectKind::Embolden}, All},
    {"EmboldenKeepingWidths",
     {"--embolden", "--keep-widths"},
     {.Kind = TEffectKind::Embolden, .KeepWidths = true},
     All},
    {"Outline", {"--outline"}, {.Kind = TEffectKind::Outline}, All},
    {"OutlineOfSlotsHollowInWhite",
     {"--outline", "--slots", "50-66", "--neighbours", "4", "--hollow", "--level", "white"},
     {.Kind = TEffectKind::Outline, .Level = 1, .Neighbours = 4, .Hollow = true},
     SlotRange(50, 66)},
    {"ShadowOfOnePixel", {"--shadow"}, {.Kind = TEffectKind::Shadow}, All},
    {"ShadowFarInSilverOfOneSlot",
     {"--shadow", "3,2", "--level", "silver", "--slots", "66"},
     {.Kind = TEffectKind::Shadow, .Level = 3, .DeltaX = 3, .DeltaY = 2},
     SlotRange(66, 66)},
    {"Soften", {"--soften"}, {.Kind = TEffectKind::Soften}, All},
    {"OneBit", {"--one-bit"}, {.Kind = TEffectKind::OneBit}, All},
    {"OneBitOfEveryLevel",
     {"--one-bit", "--ink", "grey,silver,white"},
     {.Kind = TEffectKind::OneBit, .Ink = {false, true, true, true}},
     All},
    {"TabularDigits", {"--tabular-digits"}, {.Kind = TEffectKind::TabularDigits}, All},
    {"TabularDigitsOfTwo",
     {"--slots", "49-50", "--tabular-digits"},
     {.Kind = TEffectKind::TabularDigits},
     SlotRange(49, 50)},
};

class Ff1TransformEffect : public Ff1Transform,
                           public ::testing::WithParamInterface<TTransformCase> {};

// What ff1 writes is what the editor's effect makes of the same font, glyph for glyph.
TEST_P(Ff1TransformEffect, WritesTheFontTheEffectMakes) {
    const std::string Input = Folder.Write("in.ff1", Sample().Build());
    std::vector<std::string> Arguments = {Input, Folder.PathOf("out.ff1")};
    Arguments.insert(Arguments.end(), GetParam().Options.begin(), GetParam().Options.end());
    const TChildRun Done = Run(Arguments);
    // Stops here on a failure, as there may be no output to load; the program's own message is
    // shown as the reason.
    ASSERT_EQ(Done.Exit, 0) << Done.Err;
    EXPECT_EQ(Done.Err, "");
    Ttipofont1 Font, Written;
    // The input is read back from disk, so both fonts compared have passed through the same
    // reader.
    LoadFont(Input, Font);
    LoadFont(Folder.PathOf("out.ff1"), Written);
    const Ttipofont1 Expected = FontWithEffect(Font, GetParam().Effect, GetParam().Slots);
    // Without this, a program that merely copied its input would agree with an effect that does
    // nothing to the sample. Each case must therefore change at least one glyph.
    EXPECT_NE(Written.Letters, Font.Letters);
    EXPECT_EQ(Written.Letters, Expected.Letters);
    EXPECT_EQ(Written.Height, Expected.Height);
    EXPECT_EQ(Written.Widths, Expected.Widths);
    EXPECT_EQ(Written.MaxWidth, Expected.MaxWidth);
}

INSTANTIATE_TEST_SUITE_P(Effects, Ff1TransformEffect, ::testing::ValuesIn(TransformCases),
                         CaseName);

struct TRefusedCase {
    const char* Name;
    TFontBuilder Font;
    std::vector<std::string> Options;
    // After "ff1: Cannot transform "FONT". ".
    const char* Reason;
};

// Slot 3 is one pixel wide and slot 20 is Width wide, both fully inked, so a case can pick the
// narrow or the wide glyph with --slots. Rows must fit in the eight bits it is cast to.
TFontBuilder WithAGlyph(int Width, int Rows) {
    // The round brackets matter: they give a count and a value, so (Width, 1) is Width pixels of
    // level 1, where braces would make a row of two pixels.
    return TFontBuilder()
        .Height(static_cast<std::uint8_t>(Rows))
        .Glyph(3, TRows(Rows, std::vector<std::uint8_t>(1, 1)))
        .Glyph(20, TRows(Rows, std::vector<std::uint8_t>(Width, 1)));
}

// Each case goes just past its limit: emboldening makes 255 + 1 = 256 columns, the outline adds a
// row above and below for 253 + 2 = 255, and the shadow makes 250 + 6 = 256. The outline case
// picks only the narrow slot 3, so the height is what refuses it.
const TRefusedCase RefusedCases[] = {
    {"EmboldenPastTheWidest",
     WithAGlyph(255, 2),
     {"--embolden"},
     "Emboldening would make slot 20 256 pixels wide, wider than the 255 a glyph can be."},
    {"OutlinePastTheTallest",
     WithAGlyph(2, 253),
     {"--outline", "--slots", "3"},
     "The outline would make the glyphs 255 rows high, taller than the 254 a font can hold."},
    {"ShadowPastTheWidest",
     WithAGlyph(250, 2),
     {"--shadow", "6,0", "--slots", "10-30"},
     "The shadow would make slot 20 256 pixels wide, wider than the 255 a glyph can be."},
};

class Ff1TransformRefused : public Ff1Transform,
                            public ::testing::WithParamInterface<TRefusedCase> {};

// Exit 2 with the slot and the limit; the output that was there is as it was, and nothing is left
// beside it.
TEST_P(Ff1TransformRefused, ExitsTwoAndLeavesTheOutputUntouched) {
    const std::string Input = Folder.Write("in.ff1", GetParam().Font.Build());
    const TBytes Old(10, 'x');
    const std::string Output = Folder.Write("out.ff1", Old);
    std::vector<std::string> Arguments = {Input, Output};
    Arguments.insert(Arguments.end(), GetParam().Options.begin(), GetParam().Options.end());
    const TChildRun Done = Run(Arguments);
    EXPECT_EQ(Done.Exit, 2);
    // The whole error text is compared, so a further line of output would fail the test too.
    EXPECT_EQ(Done.Err, "ff1: Cannot transform \"" + Input + "\". " + GetParam().Reason + "\n");
    EXPECT_EQ(Folder.Read("out.ff1"), Old);
    // Counts the input and the old output; a temporary file left behind would make three. A
    // default directory_iterator is the end of the walk.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.PathOf("")),
                            std::filesystem::directory_iterator()),
              2);
}

INSTANTIATE_TEST_SUITE_P(Limits, Ff1TransformRefused, ::testing::ValuesIn(RefusedCases), CaseName);

// Slots that hold nothing to change are said so on the standard error; the font is written all the
// same, so that a loop over many fonts makes every output.
TEST_F(Ff1Transform, SaysSoWhenTheSlotsHoldNothingToChange) {
    // Slots 60-70 hold the sample's "A" and "B" but none of its digits, which are in 49 to 51, so
    // the range has glyphs and still nothing for this effect.
    const std::string Input = Folder.Write("in.ff1", Sample().Build());
    const TChildRun Done =
        Run({Input, Folder.PathOf("out.ff1"), "--tabular-digits", "--slots", "60-70"});
    EXPECT_EQ(Done.Exit, 0);
    EXPECT_EQ(Done.Err, "ff1: no glyphs of the digits 0 to 9 in slots 60-70 to change\n");
    Ttipofont1 Font, Written;
    LoadFont(Input, Font);
    LoadFont(Folder.PathOf("out.ff1"), Written);
    EXPECT_EQ(Written.Letters, Font.Letters);
}

// A user's loop over a folder of fonts, in the shell.
TEST_F(Ff1Transform, RunsOverAFolderOfFontsInAShellLoop) {
    std::filesystem::create_directories(Folder.PathOf("fonts"));
    // The loop does not make its output folder, so it has to be there first.
    std::filesystem::create_directories(Folder.PathOf("bold"));
    // The space in "b c.ff1" shows that a quoted name reaches the program as one argument.
    const std::vector<std::string> Names = {"a.ff1", "b c.ff1", "sample.ff1"};
    Folder.Write("fonts/a.ff1", Sample().Build());
    Folder.Write("fonts/b c.ff1", WithAGlyph(7, 9).Build());
    std::filesystem::copy_file(TESSOLVANE_SAMPLE_FONT, Folder.PathOf("fonts/sample.ff1"));
    // After the script, "sh" becomes $0, the folder $1 and the program $2. The "|| exit 1" stops
    // at the first failure; without it the shell would return the status of the last font alone.
    const TChildRun Done = RunChild(
        {"/bin/sh", "-c",
         "for f in \"$1\"/fonts/*.ff1; do \"$2\" transform \"$f\" \"$1/bold/$(basename \"$f\")\" "
         "--embolden || exit 1; done",
         "sh", Folder.PathOf(""), TESSOLVANE_FF1_PROGRAM});
    ASSERT_EQ(Done.Exit, 0) << Done.Err;
    for (const std::string& Name : Names) {
        Ttipofont1 Font, Written;
        LoadFont(Folder.PathOf("fonts/" + Name), Font);
        LoadFont(Folder.PathOf("bold/" + Name), Written);
        // The empty braces give a default TEffect, which has to mean the same as a plain
        // --embolden for this to hold.
        EXPECT_EQ(Written.Letters, FontWithEffect(Font, {}, All).Letters) << Name;
    }
}

// The README's lines for the effects run as a user types them: each ff1 line on the samples, and
// the loop over a folder of fonts in the shell, with ff1 on the PATH.
TEST_F(Ff1Transform, TheReadmesLinesRun) {
    std::ifstream Readme(TESSOLVANE_README);
    std::string Line;
    // Ends with the heading already read. If the heading is missing, this runs to the end of the
    // file, the next loop collects nothing and the count below fails.
    while (std::getline(Readme, Line) && Line != "## Effects over many glyphs") {
    }
    std::vector<std::string> Lines;
    // Stops at the next heading of the same level; a "### " heading does not start with "## ", so
    // subsections are still read.
    while (std::getline(Readme, Line) && !Line.starts_with("## "))
        if (Line.starts_with("$ "))
            Lines.push_back(Line.substr(2));
    ASSERT_GE(Lines.size(), 5u);
    std::filesystem::create_directories(Folder.PathOf("fonts"));
    // Each sample is copied twice: into fonts/ for the folder loop, and beside it with the prefix
    // "samples-" for the lines that name a single font.
    for (const char* Sample : {"DejaVuSans-11.ff1", "Serif-17.ff1"}) {
        std::filesystem::copy_file(std::string(TESSOLVANE_SAMPLES) + "/" + Sample,
                                   Folder.PathOf(std::string("fonts/") + Sample));
        std::filesystem::copy_file(std::string(TESSOLVANE_SAMPLES) + "/" + Sample,
                                   Folder.PathOf(std::string("samples-") + Sample));
    }
    // The folder of ff1 comes first, and the system folders follow for the other tools the shell
    // lines call.
    const std::string Path =
        std::filesystem::path(TESSOLVANE_FF1_PROGRAM).parent_path().string() + ":/usr/bin:/bin";
    for (std::string Command : Lines) {
        // Turns "samples/Serif-17.ff1" into "samples-Serif-17.ff1", the copy made above. The
        // search ends because the replacement no longer contains "samples/".
        for (std::size_t At; (At = Command.find("samples/")) != std::string::npos;)
            Command.replace(At, 8, "samples-");
        // The folder is passed as $1 instead of being pasted into the script, so its characters
        // need no escaping, and "&&" keeps the line from running anywhere else.
        const TChildRun Done =
            RunChild({"/bin/sh", "-c", "cd \"$1\" && " + Command, "sh", Folder.PathOf("")},
                     {.Environment = {"PATH=" + Path}});
        EXPECT_EQ(Done.Exit, 0) << Command << ": " << Done.Err;
        EXPECT_EQ(Done.Err, "") << Command;
    }
    // These names come from the README's commands and must change with them.
    for (const char* Made :
         {"dejavu-bold.ff1", "serif-soft.ff1", "dejavu-hollow.ff1", "serif-shadow.ff1",
          "dejavu-clock.ff1", "soft/DejaVuSans-11.ff1", "soft/Serif-17.ff1"})
        EXPECT_TRUE(std::filesystem::exists(Folder.PathOf(Made))) << Made;
}

TEST_F(Ff1Transform, HelpStatesEveryEffectAndItsRule) {
    const TChildRun Done = RunChild({TESSOLVANE_FF1_PROGRAM, "help", "transform"});
    EXPECT_EQ(Done.Exit, 0);
    std::string Help = Done.Out;
    // Lets a phrase match across a line break, provided the next line starts without an indent,
    // since only the break itself becomes a space.
    std::replace(Help.begin(), Help.end(), '\n', ' ');
    for (const char* Said :
         {"--embolden", "--keep-widths", "--outline", "--neighbours 8|4", "--hollow",
          "--shadow [DX,DY]", "--soften", "--one-bit [--ink LEVELS]", "--tabular-digits",
          "--slots FIRST-LAST", "--force", "reads each glyph as it was", "FT_Bitmap_Embolden",
          "an odd extra column on the right", "takes the rows the font gains, empty",
          "refused whole with the slot and the limit"})
        EXPECT_NE(Help.find(Said), std::string::npos) << Said;
}

} // namespace
