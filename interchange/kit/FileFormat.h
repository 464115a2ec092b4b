#pragma once

// One form a font comes in or goes out in: a row of the table of formats (FileFormats.h). Each
// format's own file makes its row, with its reader and its writer; the window's dialogs and
// drops, ff1's import, export and help, and the manual pages read the rows, so a format is known
// everywhere once it has its row.

#include "font/FontRecord.h"
#include "interchange/kit/ImportedFont.h"
#include "interchange/kit/TargetGlyphs.h"

#include <optional>
#include <string>
#include <vector>

// What a format holds: a font whole, which reads back as it was written, or a font made for a
// place where it is used, which is written only.
enum class TFormatUse { Font, Target };

struct TFileFormat {
    // The name ff1 export --format takes: "bdf".
    std::string Name;
    // What lists of formats call it: "BDF", "Adafruit GFX".
    std::string Kind;
    // What a file dialog calls its files: "BDF font".
    std::string Caption;
    // The extensions of its files with their dots, in small letters; the first is the one given
    // to a file written without one.
    std::vector<std::string> Extensions;
    // Whether its files hold the slots as they are, so that nothing is mapped or left out.
    bool ReadsWhole = false;
    TFormatUse Use = TFormatUse::Font;
    // The bits a pixel it can store, the one it stores unless told first.
    std::vector<int> Bits = {2};
    // A target takes the rows below the baseline and the letter spacing; some also take a C name
    // (NAME) and, at one bit a pixel, which levels are ink.
    bool TakesName = false;
    bool TakesInk = false;
    // Whether it can put every glyph in a cell of the widest glyph's width (ff1 export --cell), and
    // draw its glyphs in the font's own colours (--colours font).
    bool TakesCell = false;
    bool TakesColours = false;
    // A target takes the glyphs of codes FirstCode to 126 and, unless it keeps each glyph in its
    // whole cell, the rows below the baseline and the letter spacing.
    int FirstCode = FirstTargetCode;
    bool TakesLine = true;
    // Whether a font it writes whole stands on a base line it is told, as a target's glyphs do
    // (ff1 export --base-line).
    bool TakesBaseLine = false;
    // Whether it lays its bytes out as asked (ff1 export --preset, --scan, --bit-order, --pad,
    // --width-table, --offset-table, --range).
    bool TakesLayout = false;
    // The bits a pixel of the fonts it reads (above 2, levels go by brightness at bounds that
    // ff1 import --levels sets; at 1, ink takes the level --ink names), and whether its files hold
    // strikes or outlines of sizes to choose from (--size).
    std::vector<int> ReadBits = {2};
    bool ReadsSizes = false;
    // What a user of the file must know, which the window says where it is written.
    std::string Note = {};
    // What ff1 import's and ff1 export's help say of it, a paragraph each; empty where it is not
    // read or not written.
    std::string ReadHelp = {};
    std::string WriteHelp = {};
    // Reads the named file into the 128 slots, with what did not come in. Raises EFOpenError
    // when the file cannot be opened and EFontError, naming the file and the reason, when it
    // holds no font of the format that FF_1 can hold. nullptr for a format that is not read.
    TImported (*Read)(const std::string& FileName, const TImportOptions& Options) = nullptr;
    // Why the format cannot take Font with Options: the sentence its writer refuses with, which
    // names the field and its limit and, where a choice would fit, that choice; nothing when it
    // can. The Export dialog shows it before anything is written. nullptr for a format that takes
    // every font.
    std::optional<std::string> (*Refusal)(const Ttipofont1& Font,
                                          const TTargetOptions& Options) = nullptr;
    // Writes Font as the named file, beside it first and then over it, so that a failure leaves
    // the file that was there as it was. Raises EFontError for a font or options the format
    // cannot take, before anything is written, and as ReplaceFile does. nullptr for a format that
    // is not written.
    void (*Write)(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) = nullptr;
};

// Whether a format reads fonts of more than 2 bits a pixel, whose levels go by brightness bounds,
// and of one, whose ink takes a level.
bool ReadsDeeperPixels(const TFileFormat& Format);
bool ReadsOneBitPixels(const TFileFormat& Format);

// Why Format cannot take Font with Options (its row's Refusal), or nothing.
std::optional<std::string> RefusalOf(const TFileFormat& Format, const Ttipofont1& Font,
                                     const TTargetOptions& Options);
