/*
 * Follows the command line from its arguments to an open font. AnswerInformationOptions and
 * ReadCommandLine are first called directly with tables of arguments, their output caught in
 * string streams. The built program is then run as a child process without a display, to check its
 * exit code and its messages. The last tests open files in the fixture's window and look at the
 * font, its name and the reported errors.
 */
#include "CommandLine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <sstream>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

struct TInformationCase {
    const char* Name;
    std::vector<std::string> Arguments;
    // No value means that the arguments asked for no information and the program is to go on.
    std::optional<int> Exit;
    const char* OutStart;
};

// The options are found after a file name too, but not after "--", where "--help" counts as a file
// name.
const TInformationCase InformationCases[] = {
    {"Help", {"--help"}, 0, "usage: Tessolvane [FILE]"},
    {"ShortHelp", {"-h"}, 0, "usage: Tessolvane [FILE]"},
    {"Version", {"--version"}, 0, "Tessolvane " TESSOLVANE_VERSION "\n"},
    {"AfterAFile", {"font.ff1", "--version"}, 0, "Tessolvane "},
    {"NeitherForAFile", {"font.ff1"}, std::nullopt, ""},
    {"NeitherPastTheEndOfOptions", {"--", "--help"}, std::nullopt, ""},
};

class CommandLineInformation : public ::testing::TestWithParam<TInformationCase> {};

TEST_P(CommandLineInformation, AnswersHelpAndVersion) {
    std::ostringstream Out;
    EXPECT_EQ(AnswerInformationOptions(GetParam().Arguments, Out), GetParam().Exit);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the text free.
    EXPECT_EQ(Out.str().rfind(GetParam().OutStart, 0), 0u) << Out.str();
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineInformation, ::testing::ValuesIn(InformationCases),
                         CaseName);

struct TReadCase {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* FileName;
    // No value means that the editor may start; 2 marks faulty arguments.
    std::optional<int> Exit;
    // The reason before the usage lines, or nothing when the arguments are good.
    const char* Reason;
};

// Values of toolkit options must not be taken for the font: "offscreen" and "t" are passed over,
// "--style=fusion" carries its value itself, and "-reverse" has none. With two files the first is
// still kept in FileName, and of several faults only the first is written.
const TReadCase ReadCases[] = {
    {"NoFile", {}, "", std::nullopt, nullptr},
    {"AFile", {"font.ff1"}, "font.ff1", std::nullopt, nullptr},
    {"AFileThatLooksLikeAnOption", {"--", "-font.ff1"}, "-font.ff1", std::nullopt, nullptr},
    {"ToolkitOptionsAndTheirValuesAreLeftToIt",
     {"-platform", "offscreen", "--style=fusion", "-reverse", "font.ff1", "--qwindowtitle", "t"},
     "font.ff1",
     std::nullopt,
     nullptr},
    {"UnknownOption",
     {"--frobnicate"},
     "",
     2,
     "Tessolvane: no option \"--frobnicate\"; Tessolvane --help lists them\n"},
    {"UnknownOptionAmongToolkitOptions",
     {"-platform", "offscreen", "--bogus"},
     "",
     2,
     "Tessolvane: no option \"--bogus\"; Tessolvane --help lists them\n"},
    {"TwoFiles",
     {"a.ff1", "b.ff1"},
     "a.ff1",
     2,
     "Tessolvane: opens one font at a time, not also \"b.ff1\"\n"},
    {"OnlyTheFirstFaultIsTold",
     {"--bogus", "a.ff1", "b.ff1"},
     "a.ff1",
     2,
     "Tessolvane: no option \"--bogus\"; Tessolvane --help lists them\n"},
};

class CommandLineRead : public ::testing::TestWithParam<TReadCase> {};

TEST_P(CommandLineRead, TakesOneFontToOpen) {
    std::ostringstream Err;
    const TCommandLine Line = ReadCommandLine(GetParam().Arguments, ToolkitArgumentCount, Err);
    EXPECT_EQ(Line.FileName, GetParam().FileName);
    EXPECT_EQ(Line.ExitCode, GetParam().Exit);
    // A fault is followed by the usage text, while good arguments must write nothing. The null
    // Reason is tested first because it cannot be added to a string.
    EXPECT_EQ(Err.str(), GetParam().Reason ? GetParam().Reason + std::string(EditorUsage) : "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRead, ::testing::ValuesIn(ReadCases), CaseName);

// The program as a shell starts it, on a machine with no display at all.
struct TProcessCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int Exit;
    const char* ErrStart;
    // Counted in line ends: a faulty argument gives its reason and the usage, three lines in all,
    // while a missing display gives one line without the usage.
    std::size_t ErrLines;
};

const TProcessCase ProcessCases[] = {
    {"UnknownOption", {"--bogus"}, 2, "Tessolvane: no option \"--bogus\"", 3},
    {"TwoFiles", {"a.ff1", "b.ff1"}, 2, "Tessolvane: opens one font at a time", 3},
    {"NoDisplay",
     {},
     1,
     "Tessolvane: no display to show the window on (DISPLAY is not set): could not connect to "
     "display",
     1},
    {"NoDisplayForAFile", {"a.ff1"}, 1, "Tessolvane: no display to show the window on", 1},
    {"NoServerOnTheDisplay",
     {"-display", ":97"},
     1,
     "Tessolvane: no display to show the window on (DISPLAY is not set): could not connect to "
     "display :97",
     1},
};

class CommandLineProcess : public ::testing::TestWithParam<TProcessCase> {};

TEST_P(CommandLineProcess, AnswersWithoutADisplay) {
    // The program's path comes first, as in any argument list, and the case's arguments follow it.
    std::vector<std::string> Arguments = {TESSOLVANE_EDITOR_PROGRAM};
    Arguments.insert(Arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const TChildRun Run =
        RunChild(Arguments, {.Environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
    // The program must end by its own exit code; an abort inside the toolkit would show here as a
    // signal.
    EXPECT_EQ(Run.Signal, 0);
    EXPECT_EQ(Run.Exit, GetParam().Exit);
    EXPECT_EQ(Run.Err.rfind(GetParam().ErrStart, 0), 0u) << Run.Err;
    EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), GetParam().ErrLines) << Run.Err;
    EXPECT_EQ(Run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineProcess, ::testing::ValuesIn(ProcessCases),
                         CaseName);

using CommandLineFile = EditorTest;

// The program opens its file argument as main() does once the window is shown.
TEST_F(CommandLineFile, AGoodFileIsShownAtStart) {
    const std::string Path =
        Folder.Write("start.ff1", TFontBuilder().Height(1).Glyph(0, {{1}}).Build());
    Dispatch([&] { Window->OpenFontFile(Path); });
    EXPECT_EQ(FontFileName, Path);
    // The font's only pixel has code 1, which is drawn white, so the glyph itself has reached the
    // screen and not just the file's name.
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 0), clWhite);
    EXPECT_EQ(Window->OpenDialog->FileName, Path);
}

// A font of another kind named on the command line opens after its preview, unsaved under its
// name with ".ff1"; a file of a name no kind has is read as FF_1, as the window's design reads it.
TEST_F(CommandLineFile, AFontOfAnotherKindOpensThroughItsPreview) {
    // Set up before the file is opened, because the preview comes up during the opening.
    TakePreviews();
    Dispatch([&] { Commands().OpenFileArgument("/usr/share/fonts/X11/misc/6x13.pcf.gz"); });
    EXPECT_EQ(RowsOf(MainFont), 13);
    // Both endings are replaced, ".pcf.gz" by ".ff1". The test reads the font installed at this
    // path, and its 13 rows show that it was really loaded.
    EXPECT_EQ(FontFileName, "/usr/share/fonts/X11/misc/6x13.ff1");
    EXPECT_TRUE(EditHistory.Modified());
    const std::string Path =
        Folder.Write("start.font", TFontBuilder().Height(1).Glyph(0, {{1}}).Build());
    Dispatch([&] { Commands().OpenFileArgument(Path); });
    EXPECT_EQ(FontFileName, Path);
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 0), clWhite);
}

TEST_F(CommandLineFile, ABadFileIsReportedAndTheWindowShowsNoFont) {
    TMessageCatcher Catcher;
    Dispatch([&] { Window->OpenFontFile(Folder.PathOf("missing.ff1")); });
    // Exactly one message is required before the first is read. Only its start is compared, up to
    // the path.
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Catcher.Messages[0].rfind("Cannot open file \"" + Folder.PathOf("missing.ff1"), 0),
              0u);
    // A failed opening must leave neither glyphs nor a file name behind, with the window still
    // usable on the screen.
    EXPECT_EQ(MainFont.GlyphCount, 0);
    EXPECT_EQ(FontFileName, "");
    EXPECT_TRUE(Window->Visible());
}

} // namespace
