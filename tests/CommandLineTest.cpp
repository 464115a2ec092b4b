#include "editor/CommandLine.h"
#include "tests/support/EditorFixture.h"

#include <sstream>

namespace {

struct TInformationCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::optional<int> Exit;
    const char* OutStart;
};

void PrintTo(const TInformationCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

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
    EXPECT_EQ(Out.str().rfind(GetParam().OutStart, 0), 0u) << Out.str();
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineInformation, ::testing::ValuesIn(InformationCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TReadCase {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* FileName;
    std::optional<int> Exit;
    const char* Err;
};

void PrintTo(const TReadCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const TReadCase ReadCases[] = {
    {"NoFile", {}, "", std::nullopt, ""},
    {"AFile", {"font.ff1"}, "font.ff1", std::nullopt, ""},
    {"AFileThatLooksLikeAnOption", {"--", "-font.ff1"}, "-font.ff1", std::nullopt, ""},
    {"UnknownOption",
     {"--frobnicate"},
     "",
     2,
     "Tessolvane: no option \"--frobnicate\"; Tessolvane --help lists them\n"},
    {"TwoFiles",
     {"a.ff1", "b.ff1"},
     "a.ff1",
     2,
     "Tessolvane: opens one font at a time, not also \"b.ff1\"\n"},
};

class CommandLineRead : public ::testing::TestWithParam<TReadCase> {};

TEST_P(CommandLineRead, TakesOneFontToOpen) {
    std::ostringstream Err;
    const TCommandLine Line = ReadCommandLine(GetParam().Arguments, Err);
    EXPECT_EQ(Line.FileName, GetParam().FileName);
    EXPECT_EQ(Line.ExitCode, GetParam().Exit);
    EXPECT_EQ(Err.str(), GetParam().Err);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRead, ::testing::ValuesIn(ReadCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using CommandLineFile = EditorTest;

// The program opens its file argument as main() does once the window is shown.
TEST_F(CommandLineFile, AGoodFileIsShownAtStart) {
    const std::string Path =
        Folder.Write("start.ff1", TFontBuilder().Height(1).Glyph(0, {{1}}).Build());
    Dispatch([&] { Window->OpenFontFile(Path); });
    EXPECT_EQ(FontFileName, Path);
    EXPECT_EQ(PixelOf(Window->PaintBox, 0, 0), clWhite);
    EXPECT_EQ(Window->OpenDialog->FileName, Path);
}

TEST_F(CommandLineFile, ABadFileIsReportedAndTheWindowShowsNoFont) {
    TMessageCatcher Catcher;
    Dispatch([&] { Window->OpenFontFile(Folder.PathOf("missing.ff1")); });
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_EQ(Catcher.Messages[0].rfind("Cannot open file \"" + Folder.PathOf("missing.ff1"), 0),
              0u);
    EXPECT_EQ(MainFont.GlyphCount, 0);
    EXPECT_EQ(FontFileName, "");
    EXPECT_TRUE(Window->Visible());
}

} // namespace
