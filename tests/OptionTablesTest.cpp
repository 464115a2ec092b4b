// The tables of options, walked option by option and format by format: every option ff1 takes is
// in the usage line and the help of exactly the formats that take it and a choice of the Export
// dialog for exactly those, and ff1 refuses it for any other format, naming the formats that do.

#include "editor/dialogs/ExportForm.h"
#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "tests/support/Ff1Run.h"
#include "tests/support/FontBuilder.h"
#include "tools/ff1/ExportRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The usage entries of a help, a line each whatever its wrapping, and a space at the end.
std::vector<std::string> UsageOf(const std::string& Help) {
    std::vector<std::string> Entries;
    std::istringstream Lines(Help.substr(0, Help.find("\n\n")));
    for (std::string Line; std::getline(Lines, Line);) {
        if (!Line.starts_with("                  ") || Entries.empty())
            Entries.emplace_back();
        Entries.back() += Line.substr(Line.find_first_not_of(' ')) + " ";
    }
    return Entries;
}

// The entry that ends with Words and a space (" FONT OUT.c "), and names Format where several
// formats write the same extension ("[--format godot]").
std::string EntryEndingWith(const std::vector<std::string>& Entries, const std::string& Words,
                            const std::string& Format = {}) {
    for (const std::string& Entry : Entries)
        if (Entry.ends_with(Words) &&
            (Format.empty() || Entry.find("[--format " + Format + "]") != std::string::npos))
            return Entry;
    ADD_FAILURE() << "no usage ends with" << Words;
    return {};
}

// The words that give an option a value it takes with a small font, and the value of the option
// it needs where the format takes that one.
std::vector<std::string> WordsGiving(const TExportOption& Option, const TFileFormat& Format) {
    std::vector<std::string> Words = {Option.Flags.front()};
    switch (Option.Kind) {
    case TOptionKind::Number:
        Words.push_back(std::to_string(Option.Least));
        break;
    case TOptionKind::Word:
        Words.push_back(Option.Words.front().Word);
        break;
    case TOptionKind::Levels:
        Words.push_back("white");
        break;
    case TOptionKind::Text:
        Words.push_back("tess_font");
        break;
    case TOptionKind::Codes:
        Words.push_back("32-126");
        break;
    case TOptionKind::Preset:
        Words.push_back(PresetsOf(ExportedFormats()).front().Name);
        break;
    default:
        break;
    }
    if (Option.Needs && Takes(Format, *Option.Needs()))
        Words.insert(Words.end(),
                     {Option.Needs()->Flags.front(), std::to_string(Option.NeedsValue)});
    return Words;
}

// The words that give an import option a value it takes: the flag alone for a flag.
std::vector<std::string> WordsGiving(const TImportOption& Option) {
    switch (Option.Kind) {
    case TOptionKind::Number:
        return {Option.Flag, std::to_string(Option.Least)};
    case TOptionKind::Word:
        return {Option.Flag, Option.Words.front().Word};
    case TOptionKind::Flag:
        return {Option.Flag};
    case TOptionKind::Size:
        return {Option.Flag, "8x12"};
    default:
        return {Option.Flag, LevelBoundsText(NearestLevelBounds)};
    }
}

class OptionTables : public ::testing::Test {
protected:
    OptionTables() {
        Ttipofont1 Font = EmptyFont(5);
        PlaceGlyph(Font, SlotOfCode('H'),
                   GlyphOf({{1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}}));
        PlaceGlyph(Font, SlotOfCode('!'), GlyphOf({{1}, {1}, {2}, {0}, {3}}));
        FontFile = Folder.PathOf("font.ff1");
        SaveFont(FontFile, Font);
        LoadFont(FontFile, Shown);
    }

    TRun Export(const TFileFormat& Format, const std::vector<std::string>& Options) {
        std::vector<std::string> Arguments = {"export", "--format", Format.Name};
        Arguments.insert(Arguments.end(), Options.begin(), Options.end());
        Arguments.insert(Arguments.end(),
                         {FontFile, Folder.PathOf("out" + Format.Extensions.front())});
        return Ff1(Arguments);
    }

    TTempFolder Folder;
    std::string FontFile;
    Ttipofont1 Shown;
};

TEST_F(OptionTables, AnExportOptionIsInTheUsageOfTheFormatsThatTakeItAndRefusedByTheOthers) {
    const std::string Help = Ff1({"help", "export"}).Out;
    const std::vector<std::string> Usage = UsageOf(Help);
    for (const TExportOption* Option : ExportOptions()) {
        const std::string Named =
            "is for --format " + NamesOf(FormatsTaking(ExportedFormats(), *Option), "and");
        for (const TFileFormat* Format : ExportedFormats()) {
            const std::string Name = Option->Flags.front() + " with " + Format->Name;
            const std::string Line =
                EntryEndingWith(Usage, " FONT OUT" + Format->Extensions.front() + " ",
                                Format->Use == TFormatUse::Target ? Format->Name : std::string());
            for (const std::string& Flag : Option->Flags)
                EXPECT_EQ(Line.find("[" + Flag + " ") != std::string::npos ||
                              Line.find("[" + Flag + "]") != std::string::npos,
                          Takes(*Format, *Option))
                    << Name << ": " << Line;
            const TRun Run = Export(*Format, WordsGiving(*Option, *Format));
            if (Takes(*Format, *Option)) {
                EXPECT_EQ(Run.Exit, ExitOk) << Name << ": " << Run.Err;
                continue;
            }
            EXPECT_EQ(Run.Exit, ExitUsage) << Name;
            EXPECT_NE(
                Run.Err.find(Option->Needs ? std::string(" is for ") + Option->NeedsWhat : Named),
                std::string::npos)
                << Name << ": " << Run.Err;
        }
        // The help says what each does: with its own words, or in its formats' paragraphs.
        std::string Told = Help.substr(Help.find("\n\n"));
        std::replace(Told.begin(), Told.end(), '\n', ' ');
        if (!Option->Help.empty()) {
            EXPECT_NE(Told.find(Option->Help), std::string::npos) << Option->Flags.front();
            continue;
        }
        for (const std::string& Flag : Option->Flags)
            EXPECT_NE(Told.find(Flag), std::string::npos) << Flag;
    }
}

// No format's own paragraph of the help tells an option it does not take.
TEST(OptionTablesHelp, AFormatsParagraphNamesOnlyTheOptionsItTakes) {
    for (const TFileFormat* Format : ExportedFormats())
        for (const TExportOption* Option : ExportOptions()) {
            if (Takes(*Format, *Option))
                continue;
            for (const std::string& Flag : Option->Flags)
                EXPECT_EQ(Format->WriteHelp.find(Flag + " "), std::string::npos)
                    << Format->Name << " " << Flag;
        }
}

// The Export dialog offers each option with a caption as a choice, enabled for the formats that
// take it (an option that needs another's value once that has it) and for no other.
TEST_F(OptionTables, AnExportOptionIsAChoiceOfTheDialogForTheFormatsThatTakeIt) {
    TForm Owner;
    for (const TFileFormat* Format : TargetFormats())
        for (const TExportOption* Option : ExportOptions()) {
            TExportForm Dialog(Owner, Shown, *Format, 0);
            TComboBox* Box = Dialog.Box(*Option);
            const std::string Name = Option->Flags.front() + " with " + Format->Name;
            if (Option->Choice.Caption.empty()) {
                EXPECT_EQ(Box, nullptr) << Name;
                continue;
            }
            ASSERT_NE(Box, nullptr) << Name;
            EXPECT_EQ(Dialog.Caption(*Option)->Caption(), Option->Choice.Caption);
            if (Option->Needs && Takes(*Format, *Option->Needs())) {
                TComboBox* Needed = Dialog.Box(*Option->Needs());
                TTargetOptions Needing;
                Needing.*Option->Needs()->Number = Option->NeedsValue;
                Needed->SetItemIndex(ChosenItem(*Option->Needs(), Needing, {}));
            }
            EXPECT_EQ(Box->Enabled(), Takes(*Format, *Option)) << Name;
        }
}

TEST_F(OptionTables, AnImportOptionIsInTheUsageOfTheFormatsThatTakeItAndRefusedByTheOthers) {
    const std::vector<std::string> Usage = UsageOf(Ff1({"help", "import"}).Out);
    for (const TImportOption* Option : ImportOptions())
        for (const TFileFormat* Format : ReadFormats()) {
            const std::string Name = Option->Flag + " with " + Format->Name;
            const std::string In = "IN" + Format->Extensions.front();
            const std::string Line = EntryEndingWith(Usage, " " + In + " OUT.ff1 ");
            EXPECT_EQ(Line.find("[" + Option->Flag + (TakesAValue(*Option) ? " " : "]")) !=
                          std::string::npos,
                      Takes(*Format, *Option))
                << Name << ": " << Line;
            if (Takes(*Format, *Option))
                continue;
            std::vector<std::string> Arguments = WordsGiving(*Option);
            Arguments.insert(Arguments.begin(), "import");
            Arguments.insert(Arguments.end(), {Folder.PathOf("x" + Format->Extensions.front()),
                                               Folder.PathOf("out.ff1")});
            const TRun Run = Ff1(Arguments);
            EXPECT_EQ(Run.Exit, ExitUsage) << Name;
            EXPECT_NE(Run.Err.find(Option->Flag + " is for " + Option->For + "; a " + Format->Kind +
                                   " font " + Option->Lacks),
                      std::string::npos)
                << Name << ": " << Run.Err;
        }
}

} // namespace
