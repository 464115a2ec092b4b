#pragma once

// The drawing of FontFromTypeface.h in a shared module of its own, for a program that links no
// window toolkit (ff1): the toolkit that draws typefaces is loaded with the module, only when a
// typeface is drawn. The module is the same code the editor links, so both draw the same glyphs.

#include "font/FontRecord.h"

#include <string>

// What the module offers: FontFromTypeface, which fills Font, or says in Problem why it cannot,
// instead of raising it. Nothing raised crosses out of the module, whose C++ runtime need not be
// the program's.
struct TTypefaceModule {
    bool (*DrawFont)(const std::string& Family, int PixelSize, Ttipofont1& Font,
                     std::string& Problem);
};

// The module's file, found through the program's run path, and its one export, which returns what
// it offers.
constexpr const char* TypefaceModuleFile = "tessolvane-typeface.so";
constexpr const char* TypefaceModuleSymbol = "TessolvaneTypefaceModule";
extern "C" const TTypefaceModule* TessolvaneTypefaceModule();

// FontFromTypeface, drawn by the module, which the first call loads. Raises Exception when the
// module cannot be loaded, or as FontFromTypeface does.
Ttipofont1 FontFromTypefaceModule(const std::string& Family, int PixelSize);
