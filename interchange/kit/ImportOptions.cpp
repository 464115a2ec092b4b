#include "interchange/kit/ImportOptions.h"

#include "font/FontRecord.h"

#include <charconv>

// The entries, in the order of the table.

const TImportOption* SizeOption() {
    static const TImportOption Option{.Flag = "--size",
                                      .Kind = TOptionKind::Number,
                                      .Value = "N",
                                      .Least = 1,
                                      .Most = TallestGlyph,
                                      .Unit = " of pixels",
                                      .For = "fonts of several strikes or outlines",
                                      .Lacks = "has one size",
                                      .Number = &TImportOptions::PixelSize};
    return &Option;
}

const TImportOption* LevelsOption() {
    static const TImportOption Option{
        .Flag = "--levels",
        .Kind = TOptionKind::Bounds,
        .Value = "G,S,W",
        .Takes = "three rising brightnesses from 1 to 255 joined by commas, from which a pixel is "
                 "grey, silver and white (" +
                 LevelBoundsText(NearestLevelBounds) + " by default)",
        .HelpPlace = THelpPlace::Sentence,
        .Help = "Deeper pixels go by brightness: from G of 255 a pixel is grey, from S silver and "
                "from W white (--levels " +
                LevelBoundsText(NearestLevelBounds) +
                ", the nearest of 0, 85, 170 and 255, by default).",
        .For = "fonts of more than 2 bits a pixel",
        .Lacks = "has none",
        .Bounds = &TImportOptions::LevelBounds};
    return &Option;
}

const TImportOption* InkLevelOption() {
    static const TImportOption Option{
        .Flag = "--ink",
        .Kind = TOptionKind::Word,
        .Value = "LEVEL",
        .Words = {{.Word = "grey", .Value = 1},
                  {.Word = "silver", .Value = 2},
                  {.Word = "white", .Value = 3}},
        .Takes = "one level: ",
        .HelpPlace = THelpPlace::Sentence,
        .Help = "At 1 bit a pixel ink takes the level --ink LEVEL names (grey, silver or white; "
                "white by default).",
        .For = "fonts of 1 bit a pixel",
        .Lacks = "has none",
        .Number = &TImportOptions::InkBrightness};
    return &Option;
}

const std::vector<const TImportOption*>& ImportOptions() {
    static const std::vector<const TImportOption*> Options = {
        SizeOption(),     // --size
        LevelsOption(),   // --levels
        InkLevelOption(), // --ink
    };
    return Options;
}

std::optional<std::string> ReadImportOption(const TImportOption& Option, const std::string& Text,
                                            TImportOptions& Options) {
    switch (Option.Kind) {
    case TOptionKind::Number:
        if (ReadWholeNumber(Text, Option.Least, Option.Most, Options.*Option.Number))
            return std::nullopt;
        return Option.Flag + " takes a whole number" + Option.Unit + " from " +
               std::to_string(Option.Least) + " to " + std::to_string(Option.Most);
    case TOptionKind::Word:
        if (const int Value = ValueOfWord(Option.Words, Text); Value >= 0) {
            Options.*Option.Number = Value;
            return std::nullopt;
        }
        return Option.Flag + " takes " + Option.Takes + WordsTaken(Option.Words);
    default:
        if (ReadLevelBounds(Text, Options.*Option.Bounds))
            return std::nullopt;
        return Option.Flag + " takes " + Option.Takes;
    }
}

std::string LevelBoundsText(const std::array<int, 3>& Bounds) {
    return std::to_string(Bounds[0]) + "," + std::to_string(Bounds[1]) + "," +
           std::to_string(Bounds[2]);
}

bool ReadLevelBounds(const std::string& Text, std::array<int, 3>& Bounds) {
    std::array<int, 3> Read{};
    const char* At = Text.data();
    const char* End = Text.data() + Text.size();
    for (std::size_t Index = 0; Index < Read.size(); ++Index) {
        const auto [Next, Error] = std::from_chars(At, End, Read[Index]);
        const bool Last = Index + 1 == Read.size();
        if (Error != std::errc() || Read[Index] < 1 || Read[Index] > 255 ||
            (Index > 0 && Read[Index] <= Read[Index - 1]) || (Last ? Next != End : *Next != ','))
            return false;
        At = Next + 1;
    }
    Bounds = Read;
    return true;
}
