#pragma once

// The layouts of common display libraries' own fonts, by name: each library's layout of the C
// array, its cell and codes, and the declarations its C names.

#include "interchange/formats/carray/CArrayLayout.h"
#include "interchange/kit/ExportOptions.h"

#include <string>
#include <vector>

struct TCArrayGlyphs;

// A preset: the library's layout, its cell and codes, and the declarations its C names.
struct TCArrayPreset {
    std::string Name;
    std::string Library;
    TCArrayLayout Layout;
    // Every glyph in a cell of the widest glyph's width.
    bool FixedCell = true;
    int FirstCode = 32;
    int LastCode = 126;
    // The most rows the library's loop draws, or 0 for any.
    int MostRows = 0;
    // The glyphs in the library's own declarations.
    std::string (*Text)(const TCArrayGlyphs& Glyphs) = nullptr;
};

const std::vector<TCArrayPreset>& CArrayPresets();
const TCArrayPreset* CArrayPresetNamed(const std::string& Name);

// The presets as the C array's row offers them: their names and libraries.
std::vector<TFormatPreset> CArrayPresetChoices();
