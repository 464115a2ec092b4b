#pragma once

// Fonts written for the places grey bitmap fonts are used: C source for LVGL, a C header for
// Adafruit GFX and an OpenType bitmap font. None of them is read back: a font exported there
// keeps its unsaved edits.

#include "interchange/TargetGlyphs.h"

#include <optional>
#include <string>

enum class TTargetFormat { Lvgl, Gfx, Otb };

// The format a name names: lvgl, gfx or otb.
std::optional<TTargetFormat> TargetFormatNamed(const std::string& Name);
// The format an output file's extension names: .c, .h or .otb, in any case.
std::optional<TTargetFormat> TargetFormatOfName(const std::string& FileName);
std::string ExtensionOf(TTargetFormat Format);

// Which levels count as ink from names joined by commas ("silver,white"); nothing for a name that
// is no level, or none at all.
std::optional<std::array<bool, 4>> InkLevelsNamed(const std::string& Names);

// Writes Font for a target as the named file, beside it first and then over it. Returns how many
// glyphs of control characters were left out. Raises EFontError for a font the target cannot
// hold or options that do not fit it, and as ReplaceFile does.
int WriteTargetFile(const std::string& FileName, const Ttipofont1& Font, TTargetFormat Format,
                    const TTargetOptions& Options);
