#pragma once

// Fonts in files of any form the programs read and write: FF_1, BDF and the text form, told
// apart by the file name's extension or named by the caller.

#include "font/FontRecord.h"

#include <optional>
#include <string>

enum class TFontFormat { Ff1, Bdf, Text };

// The form that a file name's extension names (.ff1, .bdf or .txt, in any case).
std::optional<TFontFormat> FormatOfName(const std::string& FileName);

// The extension of a form's files, with its dot.
std::string ExtensionOf(TFontFormat Format);

// A file name's extension, with its dot, in small letters, as the forms are told apart by it.
std::string LoweredExtensionOf(const std::string& FileName);

// Reads a font in any of the forms. Raises EFOpenError when the file cannot be opened and
// EFontError naming the file (and for BDF and text the line) and the reason when it holds no font
// of that form that FF_1 can hold.
Ttipofont1 ReadFontFile(const std::string& FileName, TFontFormat Format);

// Writes Font as the named file in a form, beside it first and then over it, so that a failure
// leaves the file that was there as it was; a BDF file names the font Family. Raises as SaveFont
// does.
void WriteFontFile(const std::string& FileName, const Ttipofont1& Font, TFontFormat Format,
                   const std::string& Family);
