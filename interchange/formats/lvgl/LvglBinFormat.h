#pragma once

// A font as LVGL's binary font (.bin), which LVGL 8's lv_font_load and LVGL 9's
// lv_binfont_create read at run time, from an SD card or a file system: the tables head, cmap,
// loca and glyf of the converter's binary form, at 2 bits a pixel by brightness, uncompressed,
// one character map for the codes 32 to 126 held.

#include "interchange/kit/FileFormat.h"

#include <string>

// Raises EFontError, naming the field, for a font the form's fields cannot hold.
std::string LvglBinBytes(const Ttipofont1& Font, int BaseLine, int Spacing);

const TFileFormat& LvglBinFileFormat();
