/*
 * Holds the table of export options and moves their values between command-line text, dialog items
 * and TTargetOptions. Each entry is a static built on its first call and names its field by a
 * member pointer, so the functions below switch on Kind and write through the pointer that kind
 * uses. ReadExportOption goes from a flag's text to the field. ChoiceItems, ChosenItem and
 * ChooseItem serve the dialog and must agree on the order of the items, because an item is known
 * only by its place.
 */
#include "interchange/kit/ExportOptions.h"

#include "font/FontRecord.h"

#include <algorithm>
#include <sstream>

// The entries, in the order of the table.

const TExportOption* NameOption() {
    static const TExportOption Option{
        .Flags = {"--name"},
        .Kind = TOptionKind::Text,
        .Value = "NAME",
        .HelpPlace = THelpPlace::Word,
        .Help = "NAME is the font's C name (by default OUT's name made one)",
        .Text = &TTargetOptions::Name};
    return &Option;
}

const TExportOption* BaseLineOption() {
    // The range stops at TallestGlyph - 1, so the tallest glyph keeps at least one row above the
    // line. The field's default of -1 lies outside the range: it means the base line is worked out
    // from "H", and cannot be typed.
    static const TExportOption Option{
        .Flags = {"--base-line"},
        .Kind = TOptionKind::Number,
        .Value = "N",
        .Least = 0,
        .Most = TallestGlyph - 1,
        .Unit = " of rows",
        .HelpPlace = THelpPlace::Word,
        .Help = "N is the rows below the baseline (by default those below the lowest inked row of "
                "\"H\")",
        .Choice = {.Caption = "Rows below the baseline", .Row = 1, .OfTheFontsRows = true},
        .Number = &TTargetOptions::BaseLine};
    return &Option;
}

const TExportOption* SpacingOption() {
    // The help is put together from LargestLetterSpacing, the same constant that bounds the value,
    // so the text and the check cannot drift apart.
    static const TExportOption Option{
        .Flags = {"--spacing"},
        .Kind = TOptionKind::Number,
        .Value = "N",
        .Least = 0,
        .Most = LargestLetterSpacing,
        .HelpPlace = THelpPlace::Paragraph,
        .Help = "--spacing N puts N empty columns (0 to " + std::to_string(LargestLetterSpacing) +
                "; 0 by default) after each glyph of every target: a glyph advances by its width "
                "and N, as the editor's text preview and ff1 render --spacing N set a line, so "
                "that they show what the device will.",
        .Choice = {.Caption = "Empty columns after each glyph", .Row = 4},
        .Number = &TTargetOptions::Spacing};
    return &Option;
}

const TExportOption* BitsOption() {
    // The words stand with 2 first, the default, so an item's place is not its value: item 0 is 2
    // and item 1 is 1. Each word therefore carries its Value. With no Value text of its own, the
    // entry's usage line is made from the words.
    static const TExportOption Option{
        .Flags = {"--bits"},
        .Kind = TOptionKind::Number,
        .Least = 1,
        .Most = 2,
        .Words = {{.Word = "2", .Caption = "2: every grey level", .Value = 2},
                  {.Word = "1", .Caption = "1: ink or not", .Value = 1}},
        .Takes = "1 or 2",
        .Choice = {.Caption = "Bits a pixel", .Row = 2},
        .Number = &TTargetOptions::Bits};
    return &Option;
}

const TExportOption* InkOption() {
    // Needs holds the function BitsOption, not its result; whoever checks the need calls it and
    // compares NumberOf with NeedsValue. The default named in the help repeats the initial value
    // of TTargetOptions::Ink, so change both together.
    static const TExportOption Option{
        .Flags = {"--ink"},
        .Kind = TOptionKind::Levels,
        .Value = "LEVELS",
        .Takes = "levels joined by commas: grey, silver, white",
        .HelpPlace = THelpPlace::Sentence,
        .Help = "At one bit a pixel the levels LEVELS names are ink (grey, silver and white joined "
                "by commas; silver,white by default).",
        .Choice = {.Caption = "Ink at one bit", .Row = 3},
        .Needs = BitsOption,
        .NeedsValue = 1,
        .NeedsWhat = "one bit a pixel",
        .Levels = &TTargetOptions::Ink};
    return &Option;
}

const TExportOption* CellOption() {
    // A flag has no word to type, so the two words are empty and serve only for their captions.
    // Their order counts: ChooseItem turns the switch on for item 1.
    static const TExportOption Option{
        .Flags = {"--cell"},
        .Kind = TOptionKind::Flag,
        .Words = {{.Word = "", .Caption = "Its own"},
                  {.Word = "", .Caption = "The widest glyph's, one cell for all"}},
        .Choice = {.Caption = "Width of each glyph", .Column = 1, .Row = 5},
        .Switch = &TTargetOptions::FixedCell};
    return &Option;
}

const TExportOption* ColoursOption() {
    // A choice of two words kept in a bool: reading stores whether the word's value is other than
    // 0.
    static const TExportOption Option{.Flags = {"--colours"},
                                      .Kind = TOptionKind::Word,
                                      .Words = {{.Word = "alpha",
                                                 .Caption = "White, its alpha by brightness",
                                                 .Says = "white, its alpha by brightness"},
                                                {.Word = "font",
                                                 .Caption = "The font's own, opaque",
                                                 .Says = "the font's own colours"}},
                                      .Choice = {.Caption = "Colours of the picture", .Row = 5},
                                      .Switch = &TTargetOptions::OwnColours};
    return &Option;
}

const TExportOption* GutterOption() {
    // The range and the default appear again as plain text in the help, so a change to Most or to
    // the field's initial value must be made there too.
    static const TExportOption Option{
        .Flags = {"--gutter"},
        .Kind = TOptionKind::Number,
        .Value = "N",
        .Least = 0,
        .Most = 8,
        .Unit = " of pixels",
        .HelpPlace = THelpPlace::Paragraph,
        .Help = "--gutter N puts N pixels (0 to 8) between the glyphs of a picture: empty pixels "
                "between those of a BMFont's page (1 by default), as its description's spacing "
                "says, so that an engine that samples a glyph never reaches its neighbours' "
                "pixels, and pixels of a colour no glyph has between the cells of a sheet (none by "
                "default).",
        .Choice = {.Caption = "Gap between glyphs on the page", .Row = 6},
        .Number = &TTargetOptions::Gutter};
    return &Option;
}

const TExportOption* ColumnsOption() {
    // Most is 127, one column for each code from 0 to 126: the largest sheet, one that starts at
    // code 0, can still stand in a single row.
    static const TExportOption Option{.Flags = {"--columns"},
                                      .Kind = TOptionKind::Number,
                                      .Value = "N",
                                      .Least = 1,
                                      .Most = LastTargetCode + 1,
                                      .Unit = " of columns",
                                      .Choice = {.Caption = "Columns of the grid", .Column = 2},
                                      .Number = &TTargetOptions::Columns};
    return &Option;
}

const TExportOption* FirstOption() {
    // Ends at the last code a sheet holds, so that a sheet has at least one cell.
    static const TExportOption Option{
        .Flags = {"--first"},
        .Kind = TOptionKind::Number,
        .Value = "CODE",
        .Least = 0,
        .Most = LastTargetCode,
        .Choice = {.Caption = "First code of the sheet", .Column = 2, .Row = 1},
        .Number = &TTargetOptions::SheetFirstCode};
    return &Option;
}

const TExportOption* MarginOption() {
    static const TExportOption Option{
        .Flags = {"--margin"},
        .Kind = TOptionKind::Number,
        .Value = "M",
        .Least = 0,
        .Most = 64,
        .Unit = " of pixels",
        .Choice = {.Caption = "Margin around the grid, in pixels", .Column = 2, .Row = 2},
        .Number = &TTargetOptions::Margin};
    return &Option;
}

const TExportOption* ZoomOption() {
    static const TExportOption Option{
        .Flags = {"--zoom"},
        .Kind = TOptionKind::Number,
        .Value = "Z",
        .Least = 1,
        .Most = 8,
        .Choice = {.Caption = "Pixels a side of each font pixel", .Column = 2, .Row = 3},
        .Number = &TTargetOptions::Zoom};
    return &Option;
}

const TExportOption* PresetOption() {
    // The single word is the dialog's first item and means no preset. ChoiceItems adds the
    // captions of the format's presets after it, so preset 0 is item 1.
    static const TExportOption Option{.Flags = {"--preset"},
                                      .Kind = TOptionKind::Preset,
                                      .Words = {{.Word = "", .Caption = "My own, as set below"}},
                                      .Choice = {.Caption = "Layout of the C array", .Column = 1},
                                      .Together = "layout",
                                      .Text = &TTargetOptions::Preset};
    return &Option;
}

const TExportOption* ScanOption() {
    static const TExportOption Option{
        .Flags = {"--scan"},
        .Kind = TOptionKind::Word,
        .Words = {{.Word = "rows", .Caption = "Rows, left to right"},
                  {.Word = "pages", .Caption = "Pages: a byte a column of 8 rows"},
                  {.Word = "columns", .Caption = "Columns: a byte for each 8 rows"}},
        .Choice = {.Caption = "Scan", .Column = 1, .Row = 1},
        .Together = "layout",
        .Number = &TTargetOptions::Scan};
    return &Option;
}

const TExportOption* BitOrderOption() {
    static const TExportOption Option{
        .Flags = {"--bit-order"},
        .Kind = TOptionKind::Word,
        .Words = {{.Word = "msb", .Caption = "Most significant bit"},
                  {.Word = "lsb", .Caption = "Least significant bit"}},
        .Choice = {.Caption = "First pixel of a byte", .Column = 1, .Row = 2},
        .Together = "layout",
        .Switch = &TTargetOptions::LsbFirst};
    return &Option;
}

const TExportOption* PadOption() {
    static const TExportOption Option{
        .Flags = {"--pad"},
        .Kind = TOptionKind::Word,
        .Words = {{.Word = "row", .Caption = "At each row"},
                  {.Word = "glyph", .Caption = "At each glyph"},
                  {.Word = "none", .Caption = "Never: one stream of bits"}},
        .Choice = {.Caption = "Bytes start again", .Column = 1, .Row = 3},
        .Together = "layout",
        .Number = &TTargetOptions::Pad};
    return &Option;
}

const TExportOption* RangeOption() {
    // One value fills two fields, Number with the first code and LastCode with the last. Without a
    // caption it has no choice in the dialog. Its codes go up to 255, past LastTargetCode.
    static const TExportOption Option{.Flags = {"--range"},
                                      .Kind = TOptionKind::Codes,
                                      .Value = "FIRST-LAST",
                                      .Least = 0,
                                      .Most = 255,
                                      .Together = "layout",
                                      .Number = &TTargetOptions::FirstCode,
                                      .LastCode = &TTargetOptions::LastCode};
    return &Option;
}

const TExportOption* TablesOption() {
    // Three lists go by place here. Flags and Switches pair up one to one, and the bits of an
    // item's number are the switches: 0 is neither, 1 widths, 2 offsets, 3 both. Items must keep
    // that order, and a third flag would need eight of them.
    static const TExportOption Option{
        .Flags = {"--width-table", "--offset-table"},
        .Kind = TOptionKind::Flags,
        .Choice = {.Caption = "Tables beside the glyphs",
                   .Column = 1,
                   .Row = 4,
                   .Items = {"None", "Widths", "Offsets", "Widths and offsets"}},
        .Together = "layout",
        .Switches = {&TTargetOptions::WidthTable, &TTargetOptions::OffsetTable}};
    return &Option;
}

const std::vector<const TExportOption*>& ExportOptions() {
    // The order here counts, not that of the functions above: --gutter is defined before --columns
    // but listed after --first.
    static const std::vector<const TExportOption*> Options = {
        NameOption(),     // --name
        BaseLineOption(), // --base-line
        SpacingOption(),  // --spacing
        BitsOption(),     // --bits
        InkOption(),      // --ink
        CellOption(),     // --cell
        ColoursOption(),  // --colours
        ColumnsOption(),  // --columns
        FirstOption(),    // --first
        GutterOption(),   // --gutter
        MarginOption(),   // --margin
        ZoomOption(),     // --zoom
        PresetOption(),   // --preset
        ScanOption(),     // --scan
        BitOrderOption(), // --bit-order
        PadOption(),      // --pad
        RangeOption(),    // --range
        TablesOption(),   // --width-table, --offset-table
    };
    return Options;
}

namespace {

std::vector<std::string> PresetNames(const std::vector<TFormatPreset>& Presets) {
    std::vector<std::string> Names;
    for (const TFormatPreset& Preset : Presets)
        Names.push_back(Preset.Name);
    return Names;
}

// What the option takes, as its refusal of another value says it.
std::string Taken(const TExportOption& Option, const std::vector<TFormatPreset>& Presets) {
    switch (Option.Kind) {
    case TOptionKind::Number:
        // An entry's own words win over its range: --bits says "1 or 2", while --margin, which has
        // none, says "a whole number of pixels from 0 to 64".
        return !Option.Takes.empty()
                   ? Option.Takes
                   : "a whole number" + Option.Unit + " from " + std::to_string(Option.Least) +
                         " to " + std::to_string(Option.Most);
    case TOptionKind::Word:
        // For words, Takes is put in front of the list rather than in its place.
        return Option.Takes + WordsTaken(Option.Words);
    case TOptionKind::Preset:
        return JoinedForASentence(PresetNames(Presets), "or");
    case TOptionKind::Codes:
        return "two codes from " + std::to_string(Option.Least) + " to " +
               std::to_string(Option.Most) + " joined by a dash";
    default:
        return Option.Takes;
    }
}

} // namespace

bool TakesAValue(const TExportOption& Option) {
    return Option.Kind != TOptionKind::Flag && Option.Kind != TOptionKind::Flags;
}

std::optional<std::string> ReadExportOption(const TExportOption& Option, const std::string& Flag,
                                            const std::string& Text,
                                            const std::vector<TFormatPreset>& Presets,
                                            TTargetOptions& Options) {
    // Made before the value is looked at, so that the cases below can share it: "--zoom takes a
    // whole number from 1 to 8".
    const std::string Complaint = Flag + " takes " + Taken(Option, Presets);
    switch (Option.Kind) {
    case TOptionKind::Number:
        return ReadWholeNumber(Text, Option.Least, Option.Most, Options.*Option.Number)
                   ? std::nullopt
                   : std::optional(Complaint);
    case TOptionKind::Word: {
        // A negative result means that Text is none of the option's words.
        const int Value = ValueOfWord(Option.Words, Text);
        if (Value < 0)
            return Complaint;
        // An entry of this kind sets either Number or Switch, and the null one tells which field
        // to use: --scan goes to a number, --bit-order to a switch.
        if (Option.Number)
            Options.*Option.Number = Value;
        else
            Options.*Option.Switch = Value != 0;
        return std::nullopt;
    }
    case TOptionKind::Flag:
        Options.*Option.Switch = true;
        return std::nullopt;
    case TOptionKind::Flags: {
        // Flag must be one of the entry's own flags, as its place picks the switch:
        // "--offset-table" is at place 1, so it sets OffsetTable. Only that switch is touched, so
        // the two flags can be given one after the other.
        const auto Found = std::find(Option.Flags.begin(), Option.Flags.end(), Flag);
        Options.*Option.Switches[static_cast<std::size_t>(Found - Option.Flags.begin())] = true;
        return std::nullopt;
    }
    case TOptionKind::Levels:
        if (const auto Ink = InkLevelsNamed(Text)) {
            Options.*Option.Levels = *Ink;
            return std::nullopt;
        }
        return Complaint;
    case TOptionKind::Text:
        // Any text is stored as it stands; the rules for a C name (CNames.h) are not applied here.
        Options.*Option.Text = Text;
        return std::nullopt;
    case TOptionKind::Preset: {
        // Only the presets passed in count, so the same name may be accepted for one format and
        // refused for another.
        const std::vector<std::string> Names = PresetNames(Presets);
        if (std::find(Names.begin(), Names.end(), Text) == Names.end())
            return Complaint;
        Options.*Option.Text = Text;
        return std::nullopt;
    }
    case TOptionKind::Codes: {
        // The text is split at its first dash: "32-126" becomes "32" and "126".
        const std::size_t Dash = Text.find('-');
        // Without a dash, the complaint shows what one looks like.
        if (Dash == std::string::npos)
            return Complaint + ": " + std::to_string(FirstTargetCode) + "-" +
                   std::to_string(LastTargetCode);
        // Both codes are read into locals first, so a bad second code does not leave Options with
        // only the first one changed.
        int First = 0, Last = 0;
        if (!ReadWholeNumber(Text.substr(0, Dash), Option.Least, Option.Most, First) ||
            !ReadWholeNumber(Text.substr(Dash + 1), Option.Least, Option.Most, Last))
            return Complaint;
        Options.*Option.Number = First;
        Options.*Option.LastCode = Last;
        return std::nullopt;
    }
    // No entry of this table has these kinds; they end in the complaint below.
    case TOptionKind::Bounds:
    case TOptionKind::Size:
        break;
    }
    return Complaint;
}

std::string UsageValueOf(const TExportOption& Option, const std::vector<TFormatPreset>& Presets) {
    // Preset names are known only per format, so they are joined from Presets, with a bar before
    // each name but the first.
    if (Option.Kind == TOptionKind::Preset) {
        std::string Names;
        for (const TFormatPreset& Preset : Presets)
            Names += (Names.empty() ? "" : "|") + Preset.Name;
        return Names;
    }
    return Option.Value.empty() ? WordsInUsage(Option.Words) : Option.Value;
}

int NumberOf(const TExportOption& Option, const TTargetOptions& Options) {
    // A switch converts to 0 or 1, so one int serves both sorts of field. The option must set
    // Number or Switch, since a null member pointer cannot be followed; this holds for --bits, the
    // option that --ink needs.
    return Option.Number ? Options.*Option.Number : Options.*Option.Switch;
}

std::vector<std::string> ChoiceItems(const TExportOption& Option, int Rows,
                                     const std::vector<TFormatPreset>& Presets) {
    // A list of items written in the entry is used as it is, before any is made from words or
    // numbers.
    if (!Option.Choice.Items.empty())
        return Option.Choice.Items;
    std::vector<std::string> Items;
    if (Option.Kind == TOptionKind::Levels)
        return InkChoiceCaptions();
    for (const TOptionWord& Word : Option.Words)
        Items.push_back(Word.Caption);
    // The presets follow the word already added, which gives the shift by one that ChosenItem and
    // ChooseItem count on.
    if (Option.Kind == TOptionKind::Preset)
        for (const TFormatPreset& Preset : Presets)
            Items.push_back(Preset.Caption);
    // The test for no items keeps --bits to the captions of its words; without it, the numbers 1
    // and 2 would be listed a second time.
    if (Option.Kind == TOptionKind::Number && Items.empty()) {
        // A font of 16 rows offers 0 to 15. Rows is raised to 1 at least, so a font without rows
        // still offers the item 0.
        const int Most = Option.Choice.OfTheFontsRows ? std::max(Rows, 1) - 1 : Option.Most;
        for (int Number = Option.Least; Number <= Most; ++Number)
            Items.push_back(std::to_string(Number));
    }
    return Items;
}

int ChosenItem(const TExportOption& Option, const TTargetOptions& Options,
               const std::vector<TFormatPreset>& Presets) {
    switch (Option.Kind) {
    case TOptionKind::Number:
        // Without words the item is the distance from Least: a zoom of 3 is item 2. A base line
        // left at -1 comes out as -1, which is no item of the list, and ChooseItem turns -1 back
        // into -1.
        return Option.Words.empty() ? Options.*Option.Number - Option.Least
                                    : PlaceOfValue(Option.Words, Options.*Option.Number);
    case TOptionKind::Word:
        return PlaceOfValue(Option.Words, NumberOf(Option, Options));
    case TOptionKind::Flag:
        return Options.*Option.Switch ? 1 : 0;
    case TOptionKind::Flags: {
        int Item = 0;
        // Each switch gives the bit of its place: with only OffsetTable on, the item is 1 << 1 =
        // 2, "Offsets".
        for (std::size_t Part = 0; Part < Option.Switches.size(); ++Part)
            Item |= (Options.*Option.Switches[Part] ? 1 : 0) << Part;
        return Item;
    }
    case TOptionKind::Levels: {
        const std::vector<TInkChoice>& Choices = InkChoices();
        // The four levels must all agree with a rule. A set the command line allows but the dialog
        // does not list, such as grey and white, shows as item 0.
        const auto Found = std::find_if(Choices.begin(), Choices.end(), [&](const TInkChoice& Ink) {
            return Ink.Ink == Options.*Option.Levels;
        });
        return Found == Choices.end() ? 0 : static_cast<int>(Found - Choices.begin());
    }
    case TOptionKind::Preset:
        // Item 0 is the one for no preset, hence the 1 added. An empty name, or one that is not
        // among Presets, gives 0.
        for (std::size_t Index = 0; Index < Presets.size(); ++Index)
            if (Presets[Index].Name == Options.*Option.Text)
                return static_cast<int>(Index) + 1;
        return 0;
    default:
        return 0;
    }
}

void ChooseItem(const TExportOption& Option, int Item, const std::vector<TFormatPreset>& Presets,
                TTargetOptions& Options) {
    // Item is expected to be a place in the list ChoiceItems makes for the same option and
    // presets. A negative one is raised to 0 for looking up words and ink rules; Item itself stays
    // as given for the sums below.
    const auto At = static_cast<std::size_t>(std::max(Item, 0));
    switch (Option.Kind) {
    case TOptionKind::Number:
        // The reverse of ChosenItem: item 2 of --zoom gives 1 + 2 = 3, while item 1 of --bits goes
        // through its word and gives 1.
        Options.*Option.Number =
            Option.Words.empty() ? Option.Least + Item : Option.Words[At].Value;
        break;
    case TOptionKind::Word: {
        // A word with a negative Value is worth its place in the list, so such words cannot be
        // reordered without changing what is stored.
        const int Value = Option.Words[At].Value >= 0 ? Option.Words[At].Value : Item;
        if (Option.Number)
            Options.*Option.Number = Value;
        else
            Options.*Option.Switch = Value != 0;
        break;
    }
    case TOptionKind::Flag:
        Options.*Option.Switch = Item == 1;
        break;
    case TOptionKind::Flags:
        // Sets every switch from its bit, on or off: item 1 turns widths on and offsets off.
        // Reading the flags, in contrast, only turns switches on.
        for (std::size_t Part = 0; Part < Option.Switches.size(); ++Part)
            Options.*Option.Switches[Part] = (Item >> Part) & 1;
        break;
    case TOptionKind::Levels:
        Options.*Option.Levels = InkChoices()[At].Ink;
        break;
    case TOptionKind::Preset:
        // Item 0 empties the name, which leaves the layout to the separate fields. The others are
        // shifted by one, so item 1 is Presets[0].
        Options.*Option.Text = Item == 0 ? std::string() : Presets[At - 1].Name;
        break;
    default:
        break;
    }
}

std::optional<std::array<bool, 4>> InkLevelsNamed(const std::string& Names) {
    // All four levels start as no ink, and the names only add to them, so their order and any
    // repeats make no difference.
    std::array<bool, 4> Ink{};
    std::stringstream Stream(Names);
    bool Any = false;
    // Splits at the commas. A comma at the very end adds no empty name, so "white," reads as
    // "white".
    for (std::string Name; std::getline(Stream, Name, ',');) {
        // Ink is indexed by brightness but LevelNames by pixel code, so the search passes through
        // CodeOfBrightness. One unknown name refuses the whole text, even after good ones.
        bool Known = false;
        // Empty is never ink: a target's ground.
        for (int Brightness = 1; Brightness < 4; ++Brightness)
            if (LevelNames[CodeOfBrightness[Brightness]] == Name)
                Ink[Brightness] = Known = true;
        if (!Known)
            return std::nullopt;
        Any = true;
    }
    // Empty text never enters the loop; Any turns that into nothing rather than a rule under which
    // no level is ink.
    return Any ? std::optional(Ink) : std::nullopt;
}

// The place of a rule is its item in the dialog. The first must stay equal to the initial value of
// TTargetOptions::Ink, both because it is offered as the default and because ChosenItem falls back
// to it.
const std::vector<TInkChoice>& InkChoices() {
    // By brightness: empty, grey, silver, white.
    static const std::vector<TInkChoice> Choices = {
        {"Silver and white", {false, false, true, true}},
        {"White only", {false, false, false, true}},
        {"Grey, silver and white", {false, true, true, true}},
    };
    return Choices;
}

// Keeps the order of InkChoices, since ChooseItem uses the place of a caption to find its rule.
std::vector<std::string> InkChoiceCaptions() {
    std::vector<std::string> Captions;
    for (const TInkChoice& Choice : InkChoices())
        Captions.push_back(Choice.Caption);
    return Captions;
}
