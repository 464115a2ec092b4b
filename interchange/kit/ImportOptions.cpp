/*
 * Declares each import option once as a table entry and turns the text given for it into a field
 * of TImportOptions. An entry carries a pointer to the member it sets, so ReadImportOption needs
 * to know only the kind of the value, not the option. Each entry is a static local, built on the
 * first call, so its address stays the same and can be kept and compared. A value that is refused
 * comes back as a complaint, and leaves the options as they were.
 */
#include "interchange/kit/ImportOptions.h"

#include "font/FontRecord.h"

#include <charconv>

// The entries, in the order of the table.

const TImportOption* SizeOption() {
    // The range ends at TallestGlyph, and starts at 1 because 0 is the field's default, which
    // stands for no size asked for; so the default cannot be typed as a value.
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
    // Both texts print the default through LevelBoundsText, from the same constant that
    // initialises the field, so a change of NearestLevelBounds reaches the messages too. Takes is
    // needed because the kind Bounds has no wording of its own in ReadImportOption.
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
    // The values are written out because a word without one stands for its place, counted from 0:
    // grey would then be 0, the brightness of an empty pixel, and white 2. WordsTaken completes
    // Takes to "one level: grey, silver or white".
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

// The options of a picture of glyphs, its cells' layout, which its format's help tells.
namespace {

// Takes the entry by value and returns it with the refusal wording that the picture options share,
// so that each of them states only what sets it apart.
TImportOption PictureOption(TImportOption Option) {
    Option.For = "pictures of glyphs (PNG)";
    Option.Lacks = "is none";
    return Option;
}

} // namespace

const TImportOption* GridOption() {
    // Least and Most hold for the width and the height alike. As 0 is refused, a GridWidth of 0
    // can go on meaning that no grid was given.
    static const TImportOption Option = PictureOption({.Flag = "--grid",
                                                       .Kind = TOptionKind::Size,
                                                       .Value = "WxH",
                                                       .Least = 1,
                                                       .Most = 32768,
                                                       .Unit = " of pixels",
                                                       .Number = &TImportOptions::GridWidth,
                                                       .Height = &TImportOptions::GridHeight});
    return &Option;
}

const TImportOption* GridGutterOption() {
    // Unlike a cell's size, a gutter may be 0, which is also its default: cells that touch.
    static const TImportOption Option = PictureOption({.Flag = "--gutter",
                                                       .Kind = TOptionKind::Number,
                                                       .Value = "G",
                                                       .Least = 0,
                                                       .Most = 4096,
                                                       .Unit = " of pixels",
                                                       .Number = &TImportOptions::Gutter});
    return &Option;
}

const TImportOption* GridMarginOption() {
    static const TImportOption Option = PictureOption({.Flag = "--margin",
                                                       .Kind = TOptionKind::Number,
                                                       .Value = "M",
                                                       .Least = 0,
                                                       .Most = 4096,
                                                       .Unit = " of pixels",
                                                       .Number = &TImportOptions::Margin});
    return &Option;
}

const TImportOption* GridZoomOption() {
    // Without a Unit the complaint reads "--zoom takes a whole number from 1 to 8". The least is 1
    // because the picture reader divides cell sizes by the zoom.
    static const TImportOption Option = PictureOption({.Flag = "--zoom",
                                                       .Kind = TOptionKind::Number,
                                                       .Value = "Z",
                                                       .Least = 1,
                                                       .Most = 8,
                                                       .Number = &TImportOptions::Zoom});
    return &Option;
}

const TImportOption* GridFirstOption() {
    static const TImportOption Option = PictureOption({.Flag = "--first",
                                                       .Kind = TOptionKind::Number,
                                                       .Value = "CODE",
                                                       .Least = 0,
                                                       .Most = 255,
                                                       .Number = &TImportOptions::FirstCode});
    return &Option;
}

const TImportOption* FixedOption() {
    // A flag needs no range or value word: ReadImportOption sets the bool behind Switch and
    // ignores the text.
    static const TImportOption Option = PictureOption(
        {.Flag = "--fixed", .Kind = TOptionKind::Flag, .Switch = &TImportOptions::Fixed});
    return &Option;
}

const TImportOption* StripOption() {
    static const TImportOption Option = PictureOption(
        {.Flag = "--strip", .Kind = TOptionKind::Flag, .Switch = &TImportOptions::Strip});
    return &Option;
}

// The order here is the order of the usage lines. A new option needs its function listed here as
// well, or whatever walks the table will not meet it.
const std::vector<const TImportOption*>& ImportOptions() {
    static const std::vector<const TImportOption*> Options = {
        SizeOption(),       // --size
        LevelsOption(),     // --levels
        InkLevelOption(),   // --ink
        GridOption(),       // --grid
        GridGutterOption(), // --gutter
        GridMarginOption(), // --margin
        GridZoomOption(),   // --zoom
        GridFirstOption(),  // --first
        FixedOption(),      // --fixed
        StripOption(),      // --strip
    };
    return Options;
}

bool TakesAValue(const TImportOption& Option) {
    return Option.Kind != TOptionKind::Flag;
}

// The kind decides which member pointers of the entry are followed, so an entry must set those of
// its kind: Number for a number or a word, Number and Height for a size, Switch for a flag, Bounds
// for bounds. The others stay null and must not be followed.
std::optional<std::string> ReadImportOption(const TImportOption& Option, const std::string& Text,
                                            TImportOptions& Options) {
    switch (Option.Kind) {
    case TOptionKind::Number:
        if (ReadWholeNumber(Text, Option.Least, Option.Most, Options.*Option.Number))
            return std::nullopt;
        return Option.Flag + " takes a whole number" + Option.Unit + " from " +
               std::to_string(Option.Least) + " to " + std::to_string(Option.Most);
    case TOptionKind::Word:
        // ValueOfWord gives -1 for an unknown word, so 0 still counts as a value.
        if (const int Value = ValueOfWord(Option.Words, Text); Value >= 0) {
            Options.*Option.Number = Value;
            return std::nullopt;
        }
        return Option.Flag + " takes " + Option.Takes + WordsTaken(Option.Words);
    case TOptionKind::Flag:
        Options.*Option.Switch = true;
        return std::nullopt;
    case TOptionKind::Size: {
        // Splits at the first small x. "8x12" gives 8 and 12; "8x12x3" leaves "12x3" for the
        // height, which ReadWholeNumber refuses, as it does the empty half of "8x".
        const std::size_t By = Text.find('x');
        int Width = 0, Height = 0;
        if (By != std::string::npos &&
            ReadWholeNumber(Text.substr(0, By), Option.Least, Option.Most, Width) &&
            ReadWholeNumber(Text.substr(By + 1), Option.Least, Option.Most, Height)) {
            // Stored only once both halves have been read, so that a bad height never leaves a new
            // width beside an old height.
            Options.*Option.Number = Width;
            Options.*Option.Height = Height;
            return std::nullopt;
        }
        return Option.Flag + " takes a width and a height" + Option.Unit + " from " +
               std::to_string(Option.Least) + " to " + std::to_string(Option.Most) +
               " joined by an x: 8x12";
    }
    // Bounds is the one kind of the table that ends up here. An entry of a further kind needs a
    // case of its own, since this branch follows Option.Bounds.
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

// Reads into a local array and copies it out at the end, so Bounds is untouched by a refusal.
// "43,128,213" passes; "128,43,213" fails at its second number, which does not rise, and
// "0,128,213" at its first.
bool ReadLevelBounds(const std::string& Text, std::array<int, 3>& Bounds) {
    std::array<int, 3> Read{};
    const char* At = Text.data();
    const char* End = Text.data() + Text.size();
    for (std::size_t Index = 0; Index < Read.size(); ++Index) {
        const auto [Next, Error] = std::from_chars(At, End, Read[Index]);
        const bool Last = Index + 1 == Read.size();
        // The first two numbers must be followed by a comma and the third by the end of the text.
        // In "43,128" Next reaches the end after the second number, where the string's closing
        // null is read, which is no comma.
        if (Error != std::errc() || Read[Index] < 1 || Read[Index] > 255 ||
            (Index > 0 && Read[Index] <= Read[Index - 1]) || (Last ? Next != End : *Next != ','))
            return false;
        At = Next + 1;
    }
    Bounds = Read;
    return true;
}
