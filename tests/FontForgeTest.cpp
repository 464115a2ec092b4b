// FontForge, a bitmap font editor of Debian's, as the peer that reads the BDF ff1 writes and
// writes BDF that ff1 reads. Skipped, with the reason, where fontforge is not installed.

#include "font/FontReader.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/InterchangeFonts.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

bool OnPath(const std::string& Program) {
    std::istringstream Path(getenv("PATH") != nullptr ? getenv("PATH") : "");
    for (std::string Folder; std::getline(Path, Folder, ':');)
        if (access((Folder + "/" + Program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs a program to its end with its output appended to Log; returns its exit code.
int RunProgram(const std::vector<std::string>& Arguments, const std::string& Log) {
    const pid_t Child = fork();
    if (Child == 0) {
        const int Out = open(Log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(Out, STDOUT_FILENO);
        dup2(Out, STDERR_FILENO);
        std::vector<char*> Argv;
        for (const std::string& Argument : Arguments)
            Argv.push_back(const_cast<char*>(Argument.c_str()));
        Argv.push_back(nullptr);
        execvp(Argv[0], Argv.data());
        _exit(127);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// ff1's exit code, with its error shown when it failed.
int Ff1Exit(const std::vector<std::string>& Arguments) {
    const TRun Run = Ff1(Arguments);
    EXPECT_EQ(Run.Exit, ExitOk) << Run.Err;
    return Run.Exit;
}

// What FontForge wrote of each glyph, by encoding: its advance, and its ink as FontForge cut it
// with the height above the lowest ink of the font, since the two files place the baseline apart.
std::map<int, std::string> InkOf(const std::string& Bdf) {
    struct TGlyph {
        std::string Width;
        int Box[4] = {};
        std::string Rows;
        bool Inked = false;
    };
    std::map<int, TGlyph> Glyphs;
    std::istringstream In(TextOf(Bdf));
    TGlyph* Glyph = nullptr;
    bool InBitmap = false;
    for (std::string Line; std::getline(In, Line);) {
        std::istringstream Words(Line);
        std::string Keyword;
        Words >> Keyword;
        if (Keyword == "ENCODING") {
            int Encoding = 0;
            Words >> Encoding;
            Glyph = &Glyphs[Encoding];
        } else if (Glyph != nullptr && Keyword == "DWIDTH")
            Glyph->Width = Line;
        else if (Glyph != nullptr && Keyword == "BBX")
            Words >> Glyph->Box[0] >> Glyph->Box[1] >> Glyph->Box[2] >> Glyph->Box[3];
        else if (Keyword == "BITMAP" || Keyword == "ENDCHAR")
            InBitmap = Keyword == "BITMAP";
        else if (InBitmap) {
            Glyph->Rows += Line + "\n";
            Glyph->Inked |= Line.find_first_not_of("0\r") != std::string::npos;
        }
    }
    int Lowest = 0;
    for (const auto& [Encoding, Ink] : Glyphs)
        if (Ink.Inked)
            Lowest = std::min(Lowest, Ink.Box[3]);
    std::map<int, std::string> Ink;
    for (const auto& [Encoding, Glyph] : Glyphs)
        Ink[Encoding] =
            Glyph.Width +
            (!Glyph.Inked ? std::string(", blank")
                          : ", BBX " + std::to_string(Glyph.Box[0]) + " " +
                                std::to_string(Glyph.Box[1]) + " " + std::to_string(Glyph.Box[2]) +
                                " " + std::to_string(Glyph.Box[3] - Lowest) + "\n" + Glyph.Rows);
    return Ink;
}

class FontForgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("fontforge"))
            GTEST_SKIP() << "fontforge is not installed, so FontForge's reading and writing of "
                            "BDF is not checked (scripts/install-deps installs it)";
    }

    // Runs a script of tests/fontforge in FontForge's language for it ("py" or "ff").
    void RunScript(const std::string& Language, const std::string& Script,
                   const std::vector<std::string>& Arguments) {
        std::vector<std::string> Command = {"fontforge", "-lang=" + Language, "-script",
                                            std::string(TESSOLVANE_FONTFORGE_SCRIPTS) + "/" +
                                                Script};
        Command.insert(Command.end(), Arguments.begin(), Arguments.end());
        ASSERT_EQ(RunProgram(Command, Folder.PathOf("fontforge.log")), 0)
            << TextOf(Folder.PathOf("fontforge.log"));
    }

    // The one BDF a FontForge script wrote into a new folder of that name.
    std::string WrittenBdf(const std::string& Name) {
        std::vector<std::string> Found;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder.PathOf(Name)))
            if (Entry.path().extension() == ".bdf")
                Found.push_back(Entry.path().string());
        EXPECT_EQ(Found.size(), 1u) << TextOf(Folder.PathOf("fontforge.log"));
        return Found.empty() ? std::string() : Found[0];
    }

    // The BDF as FontForge writes it after reading it.
    std::string Resave(const std::string& Bdf, const std::string& Name) {
        std::filesystem::create_directory(Folder.PathOf(Name));
        RunScript("py", "Resave.py", {Bdf, Folder.PathOf(Name)});
        return WrittenBdf(Name);
    }

    TTempFolder Folder;
};

class FontForgeReads : public FontForgeTest,
                       public ::testing::WithParamInterface<TInterchangeFont> {};

TEST_P(FontForgeReads, EveryPixelOfTheExport) {
    const std::string Source = Folder.Write("source.ff1", GetParam().Font());
    ASSERT_EQ(Ff1Exit({"export", Source, Folder.PathOf("font.bdf")}), ExitOk);
    const std::string Resaved = Resave(Folder.PathOf("font.bdf"), "resaved");
    ASSERT_EQ(Ff1Exit({"import", Resaved, Folder.PathOf("back.ff1")}), ExitOk);
    Ttipofont1 Before, After;
    LoadFont(Source, Before);
    LoadFont(Folder.PathOf("back.ff1"), After);
    EXPECT_EQ(After.Letters, Before.Letters);
    EXPECT_EQ(After.Widths, Before.Widths);
}

std::vector<TInterchangeFont> FontsFontForgeReads() {
    std::vector<TInterchangeFont> Fonts;
    std::copy_if(InterchangeFonts.begin(), InterchangeFonts.end(), std::back_inserter(Fonts),
                 [](const TInterchangeFont& Font) { return Font.FontForge; });
    return Fonts;
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontForgeReads, ::testing::ValuesIn(FontsFontForgeReads()),
                         CaseName);

// FontForge finds each glyph by its name and character, the symbol of slot 2 among them, keeps
// the baseline below "H" that the export gives, and what it writes comes back as the font was.
TEST_F(FontForgeTest, ItKeepsTheNamesCharactersAndBaseLineOfTheExport) {
    const std::string Source =
        Folder.Write("source.ff1", TFontBuilder()
                                       .Height(4)
                                       .Glyph(2, {{1}, {1}, {0}, {0}})
                                       .Glyph(73, {{1, 1}, {1, 1}, {0, 0}, {0, 0}})
                                       .Glyph(104, {{0, 0}, {3, 2}, {0, 2}, {1, 0}})
                                       .Build());
    ASSERT_EQ(Ff1Exit({"export", Source, Folder.PathOf("font.bdf")}), ExitOk);
    const std::string Resaved = Resave(Folder.PathOf("font.bdf"), "resaved");
    const std::string Text = TextOf(Resaved);
    for (const char* Said : {"STARTCHAR smileface\nENCODING 9786\n", "STARTCHAR H\nENCODING 72\n",
                             "STARTCHAR g\nENCODING 103\n", "FONT_DESCENT 2\n"})
        EXPECT_NE(Text.find(Said), std::string::npos) << Said << " in\n" << Text;
    ASSERT_EQ(Ff1Exit({"import", Resaved, Folder.PathOf("back.ff1")}), ExitOk);
    Ttipofont1 Before, After;
    LoadFont(Source, Before);
    LoadFont(Folder.PathOf("back.ff1"), After);
    EXPECT_EQ(After.Letters, Before.Letters);
}

// The way a user makes a font: drawn as outlines in FontForge, given a grey strike of 12 pixels,
// written as BDF, imported, and exported back to FontForge.
TEST_F(FontForgeTest, AGreyFontItMadeComesBackWithTheSameInk) {
    std::filesystem::create_directory(Folder.PathOf("made"));
    RunScript("py", "MakeGreyFont.py", {Folder.PathOf("drawn.sfd")});
    RunScript("ff", "GreyStrike.pe", {Folder.PathOf("drawn.sfd"), Folder.PathOf("made")});
    const std::string Made = WrittenBdf("made");
    ASSERT_EQ(Ff1Exit({"import", Made, Folder.PathOf("font.ff1")}), ExitOk);

    Ttipofont1 Font;
    LoadFont(Folder.PathOf("font.ff1"), Font);
    std::set<int> Codes;
    for (const TLetter& Letter : Font.Letters)
        Codes.insert(Letter.Data.begin(), Letter.Data.end());
    EXPECT_EQ(Codes, (std::set<int>{0, 1, 2, 3})) << "FontForge's strike is grey";
    for (const char Character : {' ', '/', 'A', 'g'})
        EXPECT_TRUE(Font.Letters[Character + 1].Present) << Character;

    ASSERT_EQ(Ff1Exit({"export", Folder.PathOf("font.ff1"), Folder.PathOf("font.bdf")}), ExitOk);
    EXPECT_EQ(InkOf(Resave(Folder.PathOf("font.bdf"), "again")), InkOf(Made));
}

} // namespace
