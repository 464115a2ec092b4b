// ff1 lint: one line a finding and a count, the same findings as JSON, and its exit codes.

#include "check/DesignCheck.h"
#include "tests/support/BlockFont.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A "1" narrower than the other digits, and an "A" with a stray pixel in its top left corner.
TChanges NarrowOneAndAStray() {
    // Levels are 1 white, 2 grey, 3 silver and 0 empty. The "1" breaks only the digit widths, at 3
    // columns where the widest digit has 4. The grey pixel of the "A" at 0,0 is clear of the white
    // block, which starts at column 1, row 3, even diagonally. Tests that use both glyphs count on
    // exactly these two findings.
    return {{SlotOfCode('1'), {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
            {SlotOfCode('A'),
             {{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}}}};
}

// GoogleTest builds a new fixture for each test, so files of the same name, such as one.ff1, don't
// meet between tests.
class Ff1Lint : public ::testing::Test {
protected:
    TTempFolder Folder;
};

TEST_F(Ff1Lint, IsQuietOnBothSamples) {
    // Naming the type of the first, empty list gives the outer braces their element type; the
    // nested braces alone have none to deduce. That empty list is also the run with no target.
    for (const char* Sample : {"DejaVuSans-11.ff1", "Serif-17.ff1"})
        for (const std::vector<std::string>& Target : {std::vector<std::string>{},
                                                       {"--target", "gfx"},
                                                       {"--target", "lvgl"},
                                                       {"--target", "sheet"},
                                                       {"--target", "godot"},
                                                       {"--target", "love"}}) {
            std::vector<std::string> Arguments = {"lint",
                                                  std::string(TESSOLVANE_SAMPLES) + "/" + Sample};
            Arguments.insert(Arguments.end(), Target.begin(), Target.end());
            const TRun Run = Ff1(Arguments);
            EXPECT_EQ(Run.Out, "0 findings\n") << Sample;
            EXPECT_EQ(Run.Exit, ExitOk);
        }
}

TEST_F(Ff1Lint, PrintsALineAFindingAndTheCount) {
    const std::string Path = Folder.Write("one.ff1", BlockFont(NarrowOneAndAStray()).Build());
    const TRun Run = Ff1({"lint", Path});
    EXPECT_EQ(Run.Exit, ExitProblems);
    EXPECT_EQ(Run.Err, "");
    // The whole output is compared, so the order counts too: slot 50 comes before slot 66. A slot
    // is the character's code plus one, as "1" is code 49.
    EXPECT_EQ(Run.Out, "slot 50 \"1\": digit-widths: 3 columns wide, the widest digit (\"0\") 4: "
                       "numbers jump as their digits change (tabular digits give every digit the "
                       "widest one's width)\n"
                       "slot 66 \"A\": stray-pixel: the grey pixel at 0,0 touches no other ink: a "
                       "speck a conversion left, most likely, which a small screen shows as dirt\n"
                       "2 findings\n");
}

TEST_F(Ff1Lint, WritesTheSameFindingsAsJson) {
    const std::string Path = Folder.Write("one.ff1", BlockFont(NarrowOneAndAStray()).Build());
    const TRun Run = Ff1({"lint", Path, "--target", "gfx", "--json"});
    EXPECT_EQ(Run.Exit, ExitProblems);
    QJsonParseError Error;
    const QJsonDocument Json = QJsonDocument::fromJson(QByteArray::fromStdString(Run.Out), &Error);
    // This stops the test on output that doesn't parse, where Qt would hand back a null document
    // and the later checks would mislead.
    ASSERT_EQ(Error.error, QJsonParseError::NoError) << Run.Out;
    ASSERT_TRUE(Json.isArray());
    const QJsonArray Findings = Json.array();
    ASSERT_EQ(Findings.size(), 2);
    const QJsonObject Stray = Findings[1].toObject();
    // Qt returns an object's keys sorted, so this list is alphabetical whatever order they are
    // printed in. A key added to or dropped from a finding fails here.
    EXPECT_EQ(Stray.keys(), QStringList({"cells", "character", "message", "rule", "slot"}));
    EXPECT_EQ(Stray["slot"].toInt(), 66);
    EXPECT_EQ(Stray["character"].toString(), "A");
    EXPECT_EQ(Stray["rule"].toString(), "stray-pixel");
    EXPECT_EQ(Stray["cells"].toArray(), (QJsonArray{QJsonArray{0, 0}}));
    EXPECT_EQ(Findings[0].toObject()["rule"].toString(), "digit-widths");
    // Six is one cell for each row of a single column in this six-row glyph, not the 18 cells of
    // its 3 by 6 box nor its 4 inked pixels.
    EXPECT_EQ(Findings[0].toObject()["cells"].toArray().size(), 6);
}

TEST_F(Ff1Lint, WritesAWholeFontsFindingAsSlotMinusOneWithNoCharacter) {
    TFontBuilder Font = BlockFont();
    // Slot 5 is code 4, a control character below the 32 where GFX starts. The unchanged block
    // font has no findings, so this glyph alone causes the one expected.
    Font.Glyph(5, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    const std::string Path = Folder.Write("control.ff1", Font.Build());
    const TRun Text = Ff1({"lint", Path, "--target", "gfx"});
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(Text.Out.rfind("font: target-limit: Adafruit GFX holds codes 32 to 126: its export "
                             "leaves out 1 glyph of control characters",
                             0),
              0u)
        << Text.Out;
    const TRun Run = Ff1({"lint", Path, "--target", "gfx", "--json"});
    const QJsonArray Findings = QJsonDocument::fromJson(QByteArray::fromStdString(Run.Out)).array();
    ASSERT_EQ(Findings.size(), 1);
    // A missing number would read as 0, so -1 also shows that the slot was written.
    EXPECT_EQ(Findings[0].toObject()["slot"].toInt(), -1);
    EXPECT_TRUE(Findings[0].toObject()["character"].isNull());
    EXPECT_EQ(Findings[0].toObject()["cells"].toArray(), QJsonArray());
}

TEST_F(Ff1Lint, WritesAnEmptyArrayForASoundFont) {
    const std::string Path = Folder.Write("sound.ff1", BlockFont().Build());
    // The option stands before the font here and after it in the other tests; both orders must be
    // accepted.
    const TRun Run = Ff1({"lint", "--json", Path});
    EXPECT_EQ(Run.Out, "[]\n");
    EXPECT_EQ(Run.Exit, ExitOk);
}

// The options of a target are read as ff1 export reads them: at one bit by the ink rule named.
TEST_F(Ff1Lint, ReadsTheTargetsBitsAndInkAsExportDoes) {
    TRows Grey(6, std::vector<std::uint8_t>(4, 0));
    // Rows come first, then columns: two grey pixels, one above the other in column 1. They touch,
    // so neither is a stray pixel, and they are the hyphen's only ink.
    Grey[2][1] = Grey[3][1] = 2;
    const std::string Path = Folder.Write("grey.ff1", BlockFont({{SlotOfCode('-'), Grey}}).Build());
    // With no --bits the OpenType target keeps its first depth, two bits, which holds grey, so
    // nothing is lost.
    EXPECT_EQ(Ff1({"lint", Path, "--target", "otb"}).Exit, ExitOk);
    // At one bit the default ink rule turns grey to empty, and the hyphen loses its two pixels.
    // Naming grey as ink below keeps them, and the same file passes.
    const TRun OneBit = Ff1({"lint", Path, "--target", "otb", "--bits", "1"});
    EXPECT_NE(OneBit.Out.find("slot 46 \"-\": one-bit-vanishes: "), std::string::npos)
        << OneBit.Out;
    EXPECT_EQ(OneBit.Exit, ExitProblems);
    EXPECT_EQ(Ff1({"lint", Path, "--target", "otb", "--bits", "1", "--ink", "grey,white"}).Exit,
              ExitOk);
}

TEST_F(Ff1Lint, NamesThePanelsLevelsThatLookAlike) {
    TRows Grey(6, std::vector<std::uint8_t>(4, 0));
    Grey[2][1] = 2;
    Grey[2][2] = 1;
    const std::string Path = Folder.Write("grey.ff1", BlockFont({{SlotOfCode('-'), Grey}}).Build());
    const TRun Run = Ff1({"lint", Path, "--palette", "epaper"});
    // The finding belongs to the font, not to a slot, and a count of one takes the singular. The
    // same file passes on the grey panel below, so the panel's levels decide it, not the drawing.
    EXPECT_EQ(Run.Out, "font: palette-levels: grey and empty show 0 of 255 apart in luminance on "
                       "E-paper, black on white: a reader cannot tell them apart\n1 finding\n");
    EXPECT_EQ(Ff1({"lint", Path, "--palette", "epaper-grey"}).Exit, ExitOk);
}

TEST_F(Ff1Lint, RefusesAFileThatIsNoFont) {
    std::string Text;
    // This makes 1,160 bytes of plain text, so the file is refused for what it holds and not for
    // being empty.
    for (int Line = 0; Line < 30; ++Line)
        Text += "user" + std::to_string(Line) + ":x:1000:1000::/home/user:/bin/sh\n";
    const std::string Path = Folder.Write("passwd", TBytes(Text.begin(), Text.end()));
    const TRun Run = Ff1({"lint", Path});
    // A file that can't be read has its own exit code, apart from the one for findings, and its
    // message goes to the error stream with nothing on the output.
    EXPECT_EQ(Run.Exit, ExitUsage);
    EXPECT_EQ(Run.Err.rfind("ff1: " + Path + ": not an FF_1 font, or one cut short", 0), 0u)
        << Run.Err;
    EXPECT_EQ(Run.Out, "");
    const TRun Missing = Ff1({"lint", Folder.PathOf("missing.ff1")});
    EXPECT_EQ(Missing.Exit, ExitUsage);
    EXPECT_EQ(Missing.Err.rfind("ff1: Cannot open file", 0), 0u) << Missing.Err;
}

TEST_F(Ff1Lint, ItsHelpNamesAndExplainsEveryRule) {
    const TRun Run = Ff1({"help", "lint"});
    EXPECT_EQ(Run.Out.rfind("usage: ff1 lint FONT [--target FORMAT [--bits 2|1 [--ink LEVELS]]] "
                            "[--palette PANEL] [--json]\n",
                            0),
              0u)
        << Run.Out;
    // The names come from the rule table itself, so a rule added without help text fails here. The
    // line break before and the colon after keep a name from matching inside a longer one.
    for (const TDesignRule& Rule : DesignRules())
        EXPECT_NE(Run.Out.find("\n" + Rule.Name + ": "), std::string::npos) << Rule.Name;
    EXPECT_NE(Run.Out.find("oled-yellow-blue"), std::string::npos);
    EXPECT_NE(Run.Out.find("bmfont-xml"), std::string::npos);
}

// The README's example is what lint prints of the samples: every line it shows after a command,
// in order, "..." leaving lines out.
TEST(Ff1LintReadme, ShowsWhatLintPrintsOfTheSamples) {
    std::ifstream Readme(TESSOLVANE_README);
    std::string Line;
    // If the heading is gone, this reads to the end of the README, no commands are gathered and
    // the count check below fails.
    while (std::getline(Readme, Line) && Line != "## The design check") {
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> Commands;
    bool InBlock = false;
    // The section ends at the next heading of the same level; a "### " heading doesn't match and
    // stays within it.
    while (std::getline(Readme, Line) && !Line.starts_with("## ")) {
        // A fence line flips the state, with or without a language after it. Six characters, "$
        // ff1 ", are cut from a command, leaving "lint ..."; the lines after it are its output
        // until the next command.
        if (Line.starts_with("```"))
            InBlock = !InBlock;
        else if (InBlock && Line.starts_with("$ ff1 "))
            Commands.push_back({Line.substr(6), {}});
        else if (InBlock && !Commands.empty())
            Commands.back().second.push_back(Line);
    }
    // Without a minimum, a README whose examples were no longer recognised would pass with nothing
    // compared.
    ASSERT_GE(Commands.size(), 4u);
    for (const auto& [Command, Shown] : Commands) {
        std::vector<std::string> Arguments;
        // Words are split at white space alone, with no shell quoting. Cutting 7 of the 8
        // characters of "samples/" keeps the slash, so "samples/Serif-17.ff1" becomes the samples
        // folder plus "/Serif-17.ff1".
        std::istringstream Words(Command);
        for (std::string Word; Words >> Word;)
            Arguments.push_back(Word.starts_with("samples/")
                                    ? std::string(TESSOLVANE_SAMPLES) + Word.substr(7)
                                    : Word);
        const std::string Out = Ff1(Arguments).Out;
        std::size_t At = 0;
        for (const std::string& Expected : Shown) {
            if (Expected == "...")
                continue;
            // The search starts where the last match ended, which enforces the order, and the
            // added line break means the shown text must run to the end of a printed line.
            const std::size_t Found = Out.find(Expected + "\n", At);
            ASSERT_NE(Found, std::string::npos) << Command << ": " << Expected << "\n" << Out;
            At = Found + Expected.size();
        }
    }
}

} // namespace
