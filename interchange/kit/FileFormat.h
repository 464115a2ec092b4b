#pragma once

// One form a font comes in or goes out in: a row of the table of formats (FileFormats.h). Each
// format's own file makes its row, with its reader and its writer and the options each takes; the
// window's dialogs and drops, ff1's import, export and help, and the manual pages read the rows,
// so a format is known everywhere once it has its row.

#include "font/FontRecord.h"
#include "interchange/kit/ExportOptions.h"
#include "interchange/kit/ImportOptions.h"
#include "interchange/kit/ImportedFont.h"

#include <optional>
#include <string>
#include <vector>

// What a format holds: a font whole, which reads back as it was written, or a font made for a
// place where it is used, which is written for it (and read, where the place's files are also
// what users make fonts in, as pictures of glyphs are).
enum class TFormatUse { Font, Target };

// An option whose default is a format's own rather than the table's, with that default.
struct TOptionDefault {
    const TExportOption* Option;
    int Value;
};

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
    // A target takes the glyphs of codes FirstCode to 126 (a C array those of its range).
    int FirstCode = FirstTargetCode;
    // The options its writer takes (ExportOptions.h), the presets --preset chooses among, and the
    // options its reader takes (ImportOptions.h).
    std::vector<const TExportOption*> Options = {};
    // The options of a number whose default is the format's own (a sheet's gutter of none, where
    // a BMFont's page keeps a pixel), which ff1 and the Export dialog start it from.
    std::vector<TOptionDefault> Defaults = {};
    std::vector<TFormatPreset> Presets = {};
    std::vector<const TImportOption*> ReadOptions = {};
    // What a user of the file must know, which the window says where it is written.
    std::string Note = {};
    // What ff1 import's and ff1 export's help say of it, a paragraph each; empty where it is not
    // read or not written.
    std::string ReadHelp = {};
    std::string WriteHelp = {};
    // The widest glyph the device that shows the target draws whole, and why it stops there; 0
    // where a glyph of any width shows. The design check tells of every glyph wider.
    int DeviceWidth = 0;
    std::string DeviceWidthWhy = {};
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
    // How the Export dialog's choices settle for the format, where one choice decides others (a
    // preset its layout, a layout the bits a pixel): sets those in Options, and adds to Fixed the
    // options the user cannot then choose. nullptr for a format whose choices stand apart.
    void (*Settle)(TTargetOptions& Options, std::vector<const TExportOption*>& Fixed) = nullptr;
    // Writes Font as the named file, beside it first and then over it, so that a failure leaves
    // the file that was there as it was. Raises EFontError for a font or options the format
    // cannot take, before anything is written, and as ReplaceFile does. nullptr for a format that
    // is not written.
    void (*Write)(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) = nullptr;
};

// Whether the format's writer takes the option, and its reader the option of reading.
bool Takes(const TFileFormat& Format, const TExportOption& Option);
bool Takes(const TFileFormat& Format, const TImportOption& Option);

// The default of a number's option for the format: its own (its first depth for --bits), else the
// table's.
int DefaultOf(const TFileFormat& Format, const TExportOption& Option);
// The options as the format starts them: the table's defaults and the format's own.
TTargetOptions DefaultOptionsOf(const TFileFormat& Format);

// Why Format cannot take Font with Options (its row's Refusal), or nothing.
std::optional<std::string> RefusalOf(const TFileFormat& Format, const Ttipofont1& Font,
                                     const TTargetOptions& Options);
