#pragma once

// The table of formats: every form a font is read from or written to, one row each (FileFormat.h),
// in the order lists show them. Whoever offers formats (a file dialog, a drop, ff1's help) takes
// the rows it needs from here and never names a format of its own.

#include "interchange/formats/ff1/Ff1Format.h"
#include "interchange/kit/FileFormat.h"

#include <functional>
#include <string>
#include <vector>

using TFormats = std::vector<const TFileFormat*>;

// Every row; FF_1, the editor's own (Ff1FileFormat), is the first.
const TFormats& FileFormats();

// The rows that read, that write, that write a font whole or for a target.
TFormats ReadFormats();
TFormats FontFormats();
TFormats TargetFormats();
// The rows of Formats but one.
TFormats FormatsBut(const TFormats& Formats, const TFileFormat& Left);
// The rows of Formats whose writer takes the option, and whose reader the option of reading.
TFormats FormatsTaking(const TFormats& Formats, const TExportOption& Option);
TFormats FormatsTaking(const TFormats& Formats, const TImportOption& Option);
// The presets the rows of Formats offer, in their order.
std::vector<TFormatPreset> PresetsOf(const TFormats& Formats);

// The row of Formats that a file name's extension names (in any case), or nullptr.
const TFileFormat* FormatOfFile(const std::string& FileName, const TFormats& Formats);
// The file name with the extension of To for the one of From it ends with (the longest that
// fits, so "a.pcf.gz" of PCF is "a.ff1" of FF_1), in the same folder.
std::string RenamedFor(const std::string& FileName, const TFileFormat& From, const TFileFormat& To);
// The row named so (ff1 export --format NAME), or nullptr.
const TFileFormat* FormatNamed(const std::string& Name, const TFormats& Formats);
// Where a row stands in Formats, or -1.
int IndexOf(const TFileFormat& Format, const TFormats& Formats);

// A file dialog's kinds of file, one for each row ("BDF font (*.bdf)|*.bdf|..."), or one for all of
// them together ("BDF or text font (*.bdf, *.txt)|*.bdf;*.txt").
std::string FilterOf(const TFormats& Formats);
std::string JointFilterOf(const TFormats& Formats);
// The rows' kinds joined for a sentence, last by Conjunction: "BDF or text"; with their
// extensions: "BDF (.bdf), text (.txt)".
std::string KindsOf(const TFormats& Formats, const std::string& Conjunction);
std::string KindsWithExtensionsOf(const TFormats& Formats, const std::string& Conjunction);

// Reads or writes the named file in the format its extension names among those that read or
// write. Raises EFontError, naming the file and the kinds of file there are, for a name of none
// of them, and as the format's reader or writer does.
TImported ImportFontFile(const std::string& FileName, const TImportOptions& Options = {});
Ttipofont1 ReadFontFile(const std::string& FileName);
void WriteFontFile(const std::string& FileName, const Ttipofont1& Font,
                   const TTargetOptions& Options = {});
