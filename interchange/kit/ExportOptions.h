#pragma once

// The table of the options a font is written with, each declared once, in the order of ff1
// export's usage lines: its flag, the kind and the range or words of its value, the words of its
// value in the usage line, its sentence of ff1's help, its choice in the Export dialog, and the
// field of TTargetOptions its value goes into, whose initial value is its default. A format's row
// names the options it takes (FileFormat.h). ff1 export reads, checks and refuses the options and
// writes its usage lines and help from here, and the Export dialog makes and enables its choices
// from here: a new option is an entry of this table and its field, and its use in the writers.

#include "interchange/kit/OptionKinds.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The codes every target takes unless told: 32 to 126, which code page 850, ASCII and Unicode
// agree on.
constexpr int FirstTargetCode = 32;
constexpr int LastTargetCode = 126;

// The values a font is written with, each an option's (and the family, which the writer is
// given): until an option is given, its default.
struct TTargetOptions {
    // The C name of the font; empty: made from the output file's name.
    std::string Name = {};
    // The glyph rows below the baseline; -1: below the lowest inked row of "H".
    int BaseLine = -1;
    // The empty columns after each glyph: a glyph advances by its width and these.
    int Spacing = 0;
    // The bits a pixel, for a format that stores more than one depth: 2, or 1 by the ink rule.
    int Bits = 2;
    // For one bit a pixel: which brightness levels (0 to 3) count as ink.
    std::array<bool, 4> Ink = {false, false, true, true};
    // Every glyph in a cell of the widest glyph's width, for a format that takes it.
    bool FixedCell = false;
    // A picture of the glyphs in the font's own colours with full alpha, rather than white with
    // alpha by brightness.
    bool OwnColours = false;
    // The pixels between the glyphs of a picture: empty between those of a page of glyphs, of a
    // colour of their own between the cells of a sheet.
    int Gutter = 1;
    // A grid of glyphs' columns; the first code of a sheet, whose cells run from it to 126; the
    // picture pixels a side of each font pixel of a sheet, and around its grid.
    int Columns = 16;
    int SheetFirstCode = FirstTargetCode;
    int Zoom = 1;
    int Margin = 0;
    // A C array's layout: a preset's by its name, else the one given (the scan: rows, pages or
    // columns; the first pixel in the least significant bit of a byte, else in the most; where
    // bytes start again: at each row, at each glyph or never; the tables beside the glyphs); and
    // the codes it holds (-1: the preset's, else 32 to 126).
    std::string Preset = {};
    int Scan = 0;
    bool LsbFirst = false;
    int Pad = 0;
    bool WidthTable = false;
    bool OffsetTable = false;
    int FirstCode = -1;
    int LastCode = -1;
    // The family a BDF font or a BMFont face names inside its file; empty: the file's name.
    std::string Family = {};
};

// A preset a format offers (--preset): its name and what the Export dialog calls it.
struct TFormatPreset {
    std::string Name;
    std::string Caption;
};

// The choice of the Export dialog that sets an option: its caption and its place among the
// dialog's choices (a column, and a row in it; the format is the first row of the first column).
// Its items are the option's words, or Items where the words give none (the Flags of one choice),
// or for a number Least to Most; those of the base line are the font's rows.
struct TDialogChoice {
    std::string Caption = {};
    int Column = 0;
    int Row = 0;
    std::vector<std::string> Items = {};
    bool OfTheFontsRows = false;
};

struct TExportOption {
    // The flag ff1 export takes; for Flags, one flag a part of the choice.
    std::vector<std::string> Flags;
    TOptionKind Kind;
    // The word that stands for the value in the usage line ("N", "LEVELS"); empty: the words.
    std::string Value = {};
    // A number's range (each code's, for Codes) and what it counts, as "a whole number of rows".
    int Least = 0;
    int Most = 0;
    std::string Unit = {};
    std::vector<TOptionWord> Words = {};
    // What a refusal of a value says the option takes, where its kind does not say it.
    std::string Takes = {};
    // What ff1's help says of it, and where (OptionKinds.h).
    THelpPlace HelpPlace = THelpPlace::WithItsFormats;
    std::string Help = {};
    // Its choice in the Export dialog; none without a caption.
    TDialogChoice Choice = {};
    // The options that go together (a C array's layout), which a refusal names together.
    std::string Together = {};
    // An option that counts only where another has one value (--ink at --bits 1), what that is
    // for ("one bit a pixel"); ff1 checks it once the others stand.
    const TExportOption* (*Needs)() = nullptr;
    int NeedsValue = 0;
    std::string NeedsWhat = {};
    // Where the value goes: a number, or the value of a word; a switch, for a flag or a choice of
    // two words; a switch a flag of Flags; a text (Text, Preset); levels; a range's last code.
    int TTargetOptions::*Number = nullptr;
    bool TTargetOptions::*Switch = nullptr;
    std::vector<bool TTargetOptions::*> Switches = {};
    std::string TTargetOptions::*Text = nullptr;
    std::array<bool, 4> TTargetOptions::*Levels = nullptr;
    int TTargetOptions::*LastCode = nullptr;
};

// The table, in the order of the usage lines.
const std::vector<const TExportOption*>& ExportOptions();

const TExportOption* NameOption();
const TExportOption* BaseLineOption();
const TExportOption* SpacingOption();
const TExportOption* BitsOption();
const TExportOption* InkOption();
const TExportOption* CellOption();
const TExportOption* ColoursOption();
const TExportOption* GutterOption();
const TExportOption* ColumnsOption();
const TExportOption* FirstOption();
const TExportOption* MarginOption();
const TExportOption* ZoomOption();
const TExportOption* PresetOption();
const TExportOption* ScanOption();
const TExportOption* BitOrderOption();
const TExportOption* PadOption();
const TExportOption* RangeOption();
const TExportOption* TablesOption();

// Whether the option is followed by a value on the command line (a flag is not).
bool TakesAValue(const TExportOption& Option);

// Reads Text, the value given to Option, into Options; Presets are the presets --preset takes.
// An empty name is no name. Returns the complaint when Text is no value of the option, what
// follows its flag in "--spacing takes a whole number from 0 to 16".
std::optional<std::string> ReadExportOption(const TExportOption& Option, const std::string& Flag,
                                            const std::string& Text,
                                            const std::vector<TFormatPreset>& Presets,
                                            TTargetOptions& Options);

// The words of the value in a usage line: "N", "rows|pages|columns"; for a preset, Presets'.
std::string UsageValueOf(const TExportOption& Option, const std::vector<TFormatPreset>& Presets);

// The number an option's value is, for the option another needs (--bits for --ink).
int NumberOf(const TExportOption& Option, const TTargetOptions& Options);

// The items of the option's choice in the Export dialog, for a font of Rows rows; which of them
// Options hold; and the value of one of them put into Options.
std::vector<std::string> ChoiceItems(const TExportOption& Option, int Rows,
                                     const std::vector<TFormatPreset>& Presets);
int ChosenItem(const TExportOption& Option, const TTargetOptions& Options,
               const std::vector<TFormatPreset>& Presets);
void ChooseItem(const TExportOption& Option, int Item, const std::vector<TFormatPreset>& Presets,
                TTargetOptions& Options);

// Which levels count as ink from names joined by commas ("silver,white"); nothing for a name that
// is no level, or none at all.
std::optional<std::array<bool, 4>> InkLevelsNamed(const std::string& Names);

// The ink rules a user chooses from, the default first, with their captions.
struct TInkChoice {
    std::string Caption;
    std::array<bool, 4> Ink;
};
const std::vector<TInkChoice>& InkChoices();
std::vector<std::string> InkChoiceCaptions();
