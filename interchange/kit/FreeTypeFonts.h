#pragma once

// Fonts that FreeType reads, brought into the 128 slots: BDF and PCF (plain or compressed), the
// bitmap strikes of OpenType and TrueType files and of Windows .fnt and .fon files, and outline
// fonts drawn in grey at a chosen size. A bitmap font's strike is chosen by its pixel size.

#include "interchange/kit/ImportedFont.h"

#include <string>

// What a font's codes 1 to 31 hold: what its encoding says (control characters, or in X11's fonts
// the DEC special graphics; an IBM PC code page's symbols), or code page 850's symbols whatever
// the encoding says, as BDF fonts of earlier Tessolvane versions wrote them under ISO 10646.
enum class TLowCodes { ByEncoding, CodePageSymbols };

// Reads the named file, as every row of such a format does. Raises EFOpenError when the file
// cannot be opened, and EFontError naming the file and the reason when FreeType finds no font in
// it or no strike of the size asked for.
TImported ReadWithFreeType(const std::string& FileName, const TImportOptions& Options);
// Reads a font from its bytes; Name names it in messages.
TImported ReadBytesWithFreeType(std::string Bytes, const std::string& Name,
                                const TImportOptions& Options,
                                TLowCodes LowCodes = TLowCodes::ByEncoding);
